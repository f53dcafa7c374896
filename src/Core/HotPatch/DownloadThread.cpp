#include "Core/HotPatch/DownloadThread.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Strings.h"
#include "Engine/Net/BlockingGet.h"

namespace Veltra::Core {
namespace {

struct IncomingPatch : BodySink {
    Files::Replacement File;
    Digest Md5{Digest::Kind::Md5};
    size_t Size = 0;

    explicit IncomingPatch(const std::string& path) : File(path) {}

    void Write(std::string_view bytes) override
    {
        File.Write(bytes);
        Md5.Add(bytes);
        Size += bytes.size();
    }
};

} // namespace

DownloadThread::DownloadThread(BundleModuleEnum module, HotFileInfo hotFileInfo, const std::string& downloadUrl,
                               const std::string& saveFolder)
    : mDownloadPath(downloadUrl + "/" + hotFileInfo.abName),
      mFileSavePath(Files::Combine(saveFolder, hotFileInfo.abName)), mHotFileInfo(std::move(hotFileInfo)),
      mModule(module)
{}

bool DownloadThread::StartDownload(const std::stop_token& stop) const
{
    if (!Files::StaysInsideFolder(mHotFileInfo.abName)) {
        Log::Error("[DownloadThread] Refused a file name that leaves the save folder: " +
                   OutsideText(mHotFileInfo.abName));
        return false;
    }
    for (int32_t failures = 1;; ++failures) {
        try {
            return attempt(stop);
        } catch (const std::exception& error) {
            if (stop.stop_requested())
                return false;
            Log::Error(std::string("[DownloadThread] Download AssetBundle Failure: ") + error.what());
        }
        if (failures == MAX_TRY_DOWNLOAD_COUNT)
            return false;
        Log::Error(Format("[DownloadThread] Download AssetBundle Failure, Try Count: {0}", failures));
    }
}

bool DownloadThread::attempt(const std::stop_token& stop) const
{
    Log::Error("[DownloadThread] Start Download AssetBundle: 发起请求");
    Files::CreateFolder(std::string(Files::FolderOf(mFileSavePath)));
    const auto incoming = std::make_shared<IncomingPatch>(mFileSavePath);
    const WebResponse response = BlockingGet({.Url = mDownloadPath, .Sink = incoming}, stop);
    if (!response.IsSuccess())
        throw IoError(response.ErrorText);
    if (incoming->Size == 0) {
        Log::Error("[DownloadThread] Download File Is Empty: " + OutsideText(mDownloadPath));
        return false;
    }
    if (!Strings::EqualsIgnoreCase(incoming->Md5.Finish(), mHotFileInfo.md5))
        throw FormatError("The MD5 of " + OutsideText(mHotFileInfo.abName) + " is not the one in the manifest");

    incoming->File.Commit();
    Log::Info("[DownloadThread] Download AssetBundle Success FileSavePath: " + OutsideText(mFileSavePath) +
              " AssetBundleUrl: " + OutsideText(mDownloadPath) + " " +
              Format("DownloadFileSize: {0:F2} MB ModuleEnum: {1}", static_cast<double>(incoming->Size) / 1'048'576,
                     mModule));
    return true;
}

} // namespace Veltra::Core
