#pragma once

#include "Core/Manager/Singleton.h"
#include "Engine/Async/Task.h"
#include "Engine/Render/Sprite.h"

#include <unordered_map>

namespace Veltra::Core {

/// Downloads pictures, each once for as long as it stays cached. A failure is logged, answered as null and not cached.
class RemoteImageLoader : public Singleton<RemoteImageLoader> {
public:
    /// Requests for a URL that is being downloaded share that download.
    Task<std::shared_ptr<Texture>> LoadTextureAsync(std::string url);

    /// A new sprite over the whole texture.
    Task<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string url);

    /// A released texture goes with its last sprite. A running download is still cached when it ends.
    void Release(const std::string& url) { _textureCache.erase(url); }
    void ReleaseAll() { _textureCache.clear(); }

private:
    static Task<std::shared_ptr<Texture>> DownloadTextureAsync(std::string url);

    std::unordered_map<std::string, std::shared_ptr<Texture>> _textureCache;
    std::unordered_map<std::string, Task<std::shared_ptr<Texture>>> _pendingRequests;
};

} // namespace Veltra::Core
