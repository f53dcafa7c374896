#pragma once

#include "Core/Manager/Singleton.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Render/Sprite.h"

#include <unordered_map>

namespace Veltra::Core {

/// Downloads pictures, each once for as long as it stays cached. A failure is logged, answered as null and not cached.
///
/// The pictures are web content, which no signature covers: only a PNG or a JPEG of at most `MaxPictureBytes` and
/// `MaxPicturePixels` is decoded, as `ImageFile::DecodePngOrJpeg` says, and on a worker thread. A decode that nobody
/// waits for any more, because each request for it was cancelled or the app quits, stops; it starts again when a
/// request comes while the download is still under way, and else brings nothing to cache.
class RemoteImageLoader : public Singleton<RemoteImageLoader> {
public:
    /// A legal page is text on a plain ground, which packs well: the sample's are about 50 KiB as JPEGs, and a page
    /// of a few screens at 1440 pixels across stays within a few MiB even as a PNG. This leaves room for such pages and
    /// still keeps what a hostile server can make the game hold small.
    static constexpr size_t MaxPictureBytes = 8 * 1024 * 1024;
    /// 64 MiB once decoded: a page 2048 pixels across may be 8192 high, and the sample's are 760 by 800.
    static constexpr size_t MaxPicturePixels = 4096 * 4096;

    /// Requests for a URL that is being downloaded share that download. Once `token` is cancelled, this request ends
    /// as cancelled and no longer counts as waiting for the download.
    Task<std::shared_ptr<Texture>> LoadTextureAsync(std::string url, CancellationToken token = {});

    /// A new sprite over the whole texture.
    Task<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string url, CancellationToken token = {});

    /// A released texture goes with its last sprite. A running download is still cached when it ends.
    void Release(const std::string& url) { _textureCache.erase(url); }
    void ReleaseAll() { _textureCache.clear(); }

protected:
    void Initialize() override;

private:
    /// Whether anyone waits for a download, and the cancellation of its decode once nobody does.
    struct Demand {
        int32_t Waiting = 0;
        bool IsQuitting = false;
        CancellationSource Unwanted;

        bool IsWanted() const { return Waiting > 0 && !IsQuitting; }
    };
    struct PendingRequest {
        Task<std::shared_ptr<Texture>> Download;
        std::shared_ptr<Demand> Demand;
    };
    /// Counts a request among those that wait for a download while it lives.
    class Waiter;

    PendingRequest startDownload(const std::string& url);
    static Task<std::shared_ptr<Texture>> DownloadTextureAsync(std::string url, std::shared_ptr<Demand> demand);
    void stopDecodes();

    std::unordered_map<std::string, std::shared_ptr<Texture>> _textureCache;
    std::unordered_map<std::string, PendingRequest> _pendingRequests;
};

} // namespace Veltra::Core
