#pragma once

#include "Engine/Base/Math.h"

namespace Veltra {
class Transform;
}

/// The rules by which designed screens are fitted to real ones, for the launcher's and the playable's adapters.
namespace Veltra::Core::UI::ScreenFit {

/// The size that screens are designed for, in UI units.
inline constexpr Vector2 DesignSize{1080, 2360};

/// False while the screen has no width or no height, as that of a minimised window may. Change no layout then.
bool HasScreen();

/// Whether the screen is at least as tall for its width as `design` is.
bool IsNarrowScreen(Vector2 design);

/// Centres `background` on the screen and makes it cover its root canvas: in the proportions of `imageSize` and never
/// smaller than that, or with `justFullScreen` exactly. Does nothing without a rectangle, a canvas or a screen.
void CoverCanvas(Transform& background, Vector2 imageSize, bool justFullScreen);

/// Notices a change of the screen's size.
class SizeWatch {
public:
    /// Whether there is a screen, and its size differs from the one at the last call that answered true.
    bool TakeChange();

private:
    Vector2 _lastScreenSize;
};

} // namespace Veltra::Core::UI::ScreenFit
