#include "Bridge/Platform/Modules/ShareModule.h"

#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Extension/ImageCombiner.h"
#include "Core/Timer/TimeTools.h"
#include "Engine/Base/Format.h"
#include "Engine/Render/ImageFile.h"

namespace Veltra::Bridge {

namespace {

constexpr int32_t JpegQuality = 75;

void storePicture(const std::shared_ptr<Texture>& picture, const Action<bool>& onComplete)
{
    if (!picture) {
        onComplete.CallIfSet(false);
        return;
    }
    const StorageModule storage = VSDKSystem::Storage();
    const std::string name = Format("share_{0}.jpg", Core::TimeTools::GetLocalTimestampSecond());
    storage.WriteFile(storage.GetPersistentDataPath() + "/" + name, ImageFile::EncodeJpeg(*picture, JpegQuality),
                      [onComplete](const std::string& path) { onComplete.CallIfSet(!path.empty()); });
}

} // namespace

void ShareModule::ShareWithImage(const std::shared_ptr<Texture>& foreground, const std::shared_ptr<Texture>& frame,
                                 const Rect& frontRect, const Rect& backRect, const std::string& /*title*/,
                                 const Action<bool>& onComplete) const
{
    storePicture(Core::ImageCombiner::Combine(foreground, frame, frontRect, backRect), onComplete);
}

void ShareModule::ShareWithImage(const std::shared_ptr<Sprite>& foreground, const std::shared_ptr<Texture>& frame,
                                 const Rect& frontRect, const Rect& backRect, const std::string& /*title*/,
                                 const Action<bool>& onComplete) const
{
    storePicture(Core::ImageCombiner::CombineFromSprite(foreground, frame, frontRect, backRect), onComplete);
}

void ShareModule::OnShareAppMessage(PlatformHost::ShareProvider provider, PlatformHost::ShareDone done) const
{
    PlatformHost::Current().OnShareAppMessage(std::move(provider), std::move(done));
}

void ShareModule::OnShareTimeline(PlatformHost::ShareProvider provider, PlatformHost::ShareDone done) const
{
    PlatformHost::Current().OnShareTimeline(std::move(provider), std::move(done));
}

} // namespace Veltra::Bridge
