#pragma once

#include "Bridge/Host/PlatformHost.h"
#include "Engine/Base/Math.h"

namespace Veltra {
class Sprite;
class Texture;
} // namespace Veltra

namespace Veltra::Bridge {

class ShareModule {
public:
    /// Lays `frame` over `foreground` (see `ImageCombiner::Combine`) and writes the picture to the data folder as
    /// "share_<Unix seconds>.jpg"; the app opens no share sheet. `onComplete` hears at once whether a picture could be
    /// made. Throws `IoError`, without calling back.
    void ShareWithImage(const std::shared_ptr<Texture>& foreground, const std::shared_ptr<Texture>& frame,
                        const Rect& frontRect, const Rect& backRect, const std::string& title,
                        const Action<bool>& onComplete) const;
    void ShareWithImage(const std::shared_ptr<Sprite>& foreground, const std::shared_ptr<Texture>& frame,
                        const Rect& frontRect, const Rect& backRect, const std::string& title,
                        const Action<bool>& onComplete) const;

    // These go to the `PlatformHost`.
    void ShareAppMessage(const PlatformShareParam& param) const { PlatformHost::Current().ShareAppMessage(param); }
    void ShowShareMenu() const { PlatformHost::Current().ShowShareMenu(); }
    void OnShareAppMessage(PlatformHost::ShareProvider provider, PlatformHost::ShareDone done) const;
    void OnShareTimeline(PlatformHost::ShareProvider provider, PlatformHost::ShareDone done) const;
};

} // namespace Veltra::Bridge
