/*
 * Compares the real screen with the designed one and sizes backgrounds to cover it. `CoverCanvas`
 * brings the root canvas up to date, reads its area, then centres the background on the screen
 * rather than on its parent. The other functions tell callers when a layout is possible and when
 * it must be redone.
 */
#include "Core/UI/ScreenFit.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Canvas.h"

#include <utility>

namespace Veltra::Core::UI::ScreenFit {
namespace {

Vector2 coveringSize(Vector2 canvasSize, Vector2 imageSize)
{
    // The larger ratio covers both sides: an image of 1000 x 2000 on a canvas of 1200 x 3000 gives
    // 1.2 and 1.5, so 1500 x 3000. The 1 prevents shrinking, and rounding up avoids a gap at the
    // edge.
    const float scale = std::max({canvasSize.x / imageSize.x, canvasSize.y / imageSize.y, 1.0f});
    return glm::ceil(imageSize * scale);
}

/// As an anchored position, from the middle of the parent's rectangle.
Vector2 screenCenterIn(const Ref<SceneObject>& parent)
{
    const Vector2 center = Screen::Size() / 2.0f;
    const Ref<Canvas> canvas = parent ? Canvas::Of(*parent) : nullptr;
    if (!canvas)
        return center;
    const Transform& frame = *parent->GetTransform();
    // Local coordinates start at the frame's origin, anchored ones here at the middle of its
    // rectangle, hence the subtraction.
    return ScreenSpace::ToLocal(frame, center, canvas->WorldCamera().Get()) - frame.GetRect().Center();
}

} // namespace

bool HasScreen()
{
    // The engine reports a side of 0 as 1.
    return Screen::Width() > 1 && Screen::Height() > 1;
}

bool IsNarrowScreen(Vector2 design)
{
    // For a design of 1080 x 2360, about 2.19, a screen of 1080 x 2400 is narrow and one of 1080 x
    // 1920 is not.
    return Screen::Size().y / Screen::Size().x >= design.y / design.x;
}

void CoverCanvas(Transform& background, Vector2 imageSize, bool justFullScreen)
{
    const Ref<Canvas> canvas = Canvas::Of(*background.Owner());
    if (!canvas || !background.HasRect() || !HasScreen())
        return;
    const Ref<Canvas> root = canvas->RootCanvas();
    // Fitted before its rectangle is read, or the area could still be that of the former screen
    // size.
    root->Fit();
    const Rect area = root->GetTransform()->GetRect();
    if (area.IsEmpty())
        return;

    const Vector2 center(0.5f);
    // With both anchors on one point, the size delta is the size itself.
    background.SetAnchors(center, center);
    background.SetPivot(center);
    background.SetAnchoredPosition(screenCenterIn(background.Owner()->Parent()));
    background.SetSizeDelta(justFullScreen ? area.Size() : coveringSize(area.Size(), imageSize));
}

bool SizeWatch::TakeChange()
{
    // Without a screen the stored size stays untouched, so a window that is minimised and restored
    // to the same size reports no change.
    return HasScreen() && std::exchange(_lastScreenSize, Screen::Size()) != Screen::Size();
}

} // namespace Veltra::Core::UI::ScreenFit
