#include "Core/UI/Agreement/RemoteImageLoader.h"

#include "Engine/Async/Threads.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Host/Application.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Render/ImageFile.h"

namespace Veltra::Core {
namespace {

void logRefusal(const std::string& url, const std::string& reason)
{
    // The decoder's words may quote the picture's own bytes.
    Log::Error("[RemoteImageLoader] 解析图片失败: " + OutsideText(url) + ", error: " + OutsideText(reason));
}

} // namespace

class RemoteImageLoader::Waiter {
public:
    explicit Waiter(std::shared_ptr<Demand> demand) : _demand(std::move(demand)) { ++_demand->Waiting; }
    Waiter(const Waiter&) = delete;
    ~Waiter()
    {
        if (--_demand->Waiting == 0)
            _demand->Unwanted.Cancel();
    }

private:
    std::shared_ptr<Demand> _demand;
};

void RemoteImageLoader::Initialize()
{
    // Shutdown waits for the work on the worker threads, where nobody waits for a page any more. An instance that has
    // been disposed of still stops its own decodes then.
    Application::Quitting().Add({this, &RemoteImageLoader::stopDecodes});
}

Task<std::shared_ptr<Texture>> RemoteImageLoader::LoadTextureAsync(std::string url, CancellationToken token)
{
    if (url.empty())
        co_return nullptr;
    if (const auto cached = _textureCache.find(url); cached != _textureCache.end())
        co_return cached->second;

    auto pending = _pendingRequests.find(url);
    const PendingRequest request = pending != _pendingRequests.end() ? pending->second : startDownload(url);
    const Waiter waiting(request.Demand);
    co_return co_await WithCancellation(request.Download, std::move(token));
}

Task<std::shared_ptr<Sprite>> RemoteImageLoader::LoadSpriteAsync(std::string url, CancellationToken token)
{
    const auto texture = co_await LoadTextureAsync(std::move(url), std::move(token));
    co_return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

RemoteImageLoader::PendingRequest RemoteImageLoader::startDownload(const std::string& url)
{
    const auto demand = std::make_shared<Demand>();
    const auto download = DownloadTextureAsync(url, demand);
    _pendingRequests.emplace(url, PendingRequest{download, demand});
    download.WhenDone({this, [this, url, download] {
                           _pendingRequests.erase(url);
                           if (download.IsSucceeded() && download.Result())
                               _textureCache[url] = download.Result();
                       }});
    return {download, demand};
}

void RemoteImageLoader::stopDecodes()
{
    for (const auto& [url, request] : _pendingRequests) {
        request.Demand->IsQuitting = true;
        request.Demand->Unwanted.Cancel();
    }
}

Task<std::shared_ptr<Texture>> RemoteImageLoader::DownloadTextureAsync(std::string url, std::shared_ptr<Demand> demand)
{
    // The request ends as soon as the body outgrows the cap, so a huge file is never held whole.
    WebRequest request({.Url = url, .MaxBodyBytes = MaxPictureBytes});
    WebResponse response = co_await request.Send();
    if (!response.IsSuccess()) {
        Log::Error("[RemoteImageLoader] 下载图片失败: " + OutsideText(url) + ", error: " + response.ErrorText);
        co_return nullptr;
    }
    std::shared_ptr<const std::string> body;
    // A decode that nobody waits for stops, and starts over if somebody waits again before the download has ended.
    while (demand->IsWanted()) {
        if (demand->Unwanted.IsCancelled())
            demand->Unwanted = CancellationSource();
        const CancellationToken unwanted = demand->Unwanted.Token();
        try {
            if (!body)
                body = std::make_shared<const std::string>(std::move(response.Body));
            // Even within the caps a page may take the decoder a good part of a second, in which the frames go on.
            DecodedPicture picture = co_await RunInBackground([body, unwanted] {
                return ImageFile::DecodePngOrJpeg(*body, MaxPictureBytes, MaxPicturePixels, unwanted);
            });
            co_return std::make_shared<Texture>(picture.Width, picture.Height, std::move(picture.Bytes));
        } catch (const CancelledError&) {
            continue;
        } catch (const std::bad_alloc&) {
            logRefusal(url, "there is not enough memory to decode it");
        } catch (const std::exception& error) {
            logRefusal(url, error.what());
        }
        break;
    }
    co_return nullptr;
}

} // namespace Veltra::Core
