#pragma once

#include "Core/Manager/Singleton.h"
#include "Engine/Async/Task.h"
#include "Engine/Render/Sprite.h"

#include <unordered_map>

namespace Veltra::Core {

/// Downloads pictures, each once for as long as it stays cached. A failure is logged, answered as null and not cached.
///
/// The pictures are web content, which no signature covers: only a PNG or a JPEG of at most `MaxPictureBytes` and
/// `MaxPicturePixels` is decoded, as `ImageFile::DecodePngOrJpeg` says, and on a worker thread.
class RemoteImageLoader : public Singleton<RemoteImageLoader> {
public:
    /// A legal page is text on a plain ground, which packs well: the sample's are about 50 KiB as JPEGs, and a page
    /// of a few screens at 1440 pixels across stays within a few MiB even as a PNG. This leaves room for such pages and
    /// still keeps what a hostile server can make the game hold small.
    static constexpr size_t MaxPictureBytes = 8 * 1024 * 1024;
    /// 64 MiB once decoded: a page 2048 pixels across may be 8192 high, and the sample's are 760 by 800.
    static constexpr size_t MaxPicturePixels = 4096 * 4096;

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
