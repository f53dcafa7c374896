#include "Core/UI/Agreement/RemoteImageLoader.h"

#include "Engine/Async/Threads.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Render/ImageFile.h"

namespace Veltra::Core {

Task<std::shared_ptr<Texture>> RemoteImageLoader::LoadTextureAsync(std::string url)
{
    if (url.empty())
        co_return nullptr;
    if (const auto cached = _textureCache.find(url); cached != _textureCache.end())
        co_return cached->second;
    if (const auto pending = _pendingRequests.find(url); pending != _pendingRequests.end())
        co_return co_await Task(pending->second);

    const auto download = DownloadTextureAsync(url);
    _pendingRequests.emplace(url, download);
    download.WhenDone({this, [this, url, download] {
                           _pendingRequests.erase(url);
                           if (download.IsSucceeded() && download.Result())
                               _textureCache[url] = download.Result();
                       }});
    co_return co_await download;
}

Task<std::shared_ptr<Sprite>> RemoteImageLoader::LoadSpriteAsync(std::string url)
{
    const auto texture = co_await LoadTextureAsync(std::move(url));
    co_return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

Task<std::shared_ptr<Texture>> RemoteImageLoader::DownloadTextureAsync(std::string url)
{
    // The request ends as soon as the body outgrows the cap, so a huge file is never held whole.
    WebRequest request({.Url = url, .MaxBodyBytes = MaxPictureBytes});
    WebResponse response = co_await request.Send();
    if (!response.IsSuccess()) {
        Log::Error("[RemoteImageLoader] 下载图片失败: " + OutsideText(url) + ", error: " + response.ErrorText);
        co_return nullptr;
    }
    // Even within the caps a page may take the decoder a good part of a second, in which the frames go on.
    const auto decoding = RunInBackground([body = std::move(response.Body)] {
        return ImageFile::DecodePngOrJpeg(body, MaxPictureBytes, MaxPicturePixels);
    });
    try {
        DecodedPicture picture = co_await decoding;
        co_return std::make_shared<Texture>(picture.Width, picture.Height, std::move(picture.Bytes));
    } catch (const FormatError& error) {
        // The decoder's words may quote the picture's own bytes.
        Log::Error("[RemoteImageLoader] 解析图片失败: " + OutsideText(url) + ", error: " + OutsideText(error.what()));
    }
    co_return nullptr;
}

} // namespace Veltra::Core
