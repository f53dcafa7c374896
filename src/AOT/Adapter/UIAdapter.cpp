/*
 * Converts screen areas from pixels to UI units and insets a rectangle to the area that its mode
 * allows. ApplyByMode does the fitting; enabling and rectangle changes reach it through
 * followScreen, which passes them on only when the screen's size or the units per pixel have
 * changed. The conversion reads the root's CanvasScaler afresh on each call and falls back to the
 * design size, matched by height, when there is none.
 */
#include "AOT/Adapter/UIAdapter.h"

#include "AOT/Adapter/UIRootCtrl.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::AOT {

using namespace Core::UI;

namespace {

constexpr float TallestAspect = 2.5f;
/// An inset up to this is rounding, not a notch.
constexpr float InsetTolerance = 2;

Ref<CanvasScaler> rootScaler()
{
    const Ref<UIRootCtrl> root = UIRootCtrl::I();
    return root ? root->GetCanvasScaler() : nullptr;
}

// For a reference of 1000 x 2000 and a screen of 500 x 1250 pixels, the rates are 2 and 1.6.
// Matching the height picks 1.6, which makes the screen 800 x 2000 units.
float unitsPerPixel(Vector2 screenPixels)
{
    const Vector2 rates = UIAdapter::GetStandardResolution() / screenPixels;
    return UIAdapter::GetIsMatchHeight() ? rates.y : rates.x;
}

} // namespace

VELTRA_REGISTER(UIAdapter)

Vector2 UIAdapter::GetStandardResolution()
{
    const Ref<CanvasScaler> scaler = rootScaler();
    return scaler ? scaler->ReferenceResolution() : ScreenFit::DesignSize;
}

bool UIAdapter::GetIsMatchHeight()
{
    const Ref<CanvasScaler> scaler = rootScaler();
    return !scaler || scaler->MatchWidthOrHeight() >= 0.5f;
}

Vector2 UIAdapter::ScreenSize()
{
    return Screen::Size();
}

Rect UIAdapter::GetScreenRect()
{
    return ScaleScreenStatic(Screen::Area());
}

Rect UIAdapter::ScaleScreenStatic(const Rect& rect)
{
    // An empty rectangle would lead to a division by zero in unitsPerPixel.
    if (rect.IsEmpty())
        return rect;
    const float rate = unitsPerPixel(rect.Size());
    return {rect.x * rate, rect.y * rate, rect.width * rate, rect.height * rate};
}

Rect UIAdapter::SafeAreaRect() const
{
    const float rate = unitsPerPixel(ScreenSize());
    const Rect safe = Screen::SafeArea();
    return {0, safe.y * rate, ScreenSize().x * rate, safe.height * rate};
}

void UIAdapter::OnWake()
{
    if (!GetTransform()->HasRect()) {
        VLOG_ERROR("[UIAdapter] 缺少矩形变换组件: " + Name());
        SetEnabled(false);
        return;
    }
    // Drops the starting size, so that enabling the component does not apply the insets by itself;
    // the first fit is left to a call of ApplyByMode.
    _screenSize.TakeChange();
}

void UIAdapter::followScreen()
{
    // Returns before the watch is read, so a change that comes while the component is inactive is
    // still there for OnEnable to take.
    if (_isChanging || !IsActiveAndEnabled())
        return;
    // A resize reaches the rectangle before the root has chosen the side to match, and again when that side changes.
    const bool isRescaled = _appliedRate && *_appliedRate != unitsPerPixel(ScreenSize());
    if (_screenSize.TakeChange() || isRescaled)
        ApplyByMode();
}

void UIAdapter::ApplyByMode()
{
    Transform& rectTrans = *GetTransform();
    if (!rectTrans.HasRect() || !ScreenFit::HasScreen())
        return;

    const Rect screen = ScreenRect();
    const Rect area = areaOfMode();
    _appliedRate = unitsPerPixel(ScreenSize());
    // Setting anchors and offsets changes the rectangle, which can call OnRectChanged in the
    // middle of this; the flag stops that from starting another fit.
    _isChanging = true;
    rectTrans.SetAnchors({0, 0}, {1, 1});
    // Offsets count from the parent's corners. On a screen 2000 units high, an area from 50 to
    // 1900 gives a lower offset of 50 and an upper one of -100.
    rectTrans.SetOffsets(area.Min() - screen.Min(), area.Max() - screen.Max());
    _isChanging = false;
}

Rect UIAdapter::areaOfMode() const
{
    if (_mode == Mode::FullScreen)
        return ScreenRect();
    const Rect safeArea = SafeAreaRect();
    // An empty safe area would collapse the rectangle, so both the safe-area and the fixed-margin
    // modes fall back to the trimmed screen.
    if (_mode == Mode::ScreenRatio || safeArea.IsEmpty())
        return trimmedScreen();
    return _mode == Mode::SafeArea ? safeArea : withFixedMargins(safeArea);
}

Rect UIAdapter::trimmedScreen() const
{
    const Rect screen = ScreenRect();
    const float excess = screen.height - TallestAspect * screen.width;
    // A screen of 1000 x 2600 has an excess of 100 and gets margins of 50. At 1000 x 2700 half the
    // excess is 100, which the default limit cuts to 62, so the area stays taller than 2.5 to 1.
    // The lower bound of 0 leaves shorter screens whole.
    const float margin = std::max(0.0f, std::min(excess / 2, _maxVerticalMargin));
    return {0, margin, screen.width, screen.height - 2 * margin};
}

Rect UIAdapter::withFixedMargins(Rect safeArea) const
{
    const Rect screen = ScreenRect();
    Vector2 min = safeArea.Min();
    Vector2 max = safeArea.Max();
    // With the default offset of 90, a safe area that ends at 1900 of 2000 is moved to 1910. An
    // edge within the tolerance keeps its place and gets no margin.
    if (std::abs(max.y - screen.Max().y) > InsetTolerance)
        max.y = screen.Max().y - _topOffset;
    if (std::abs(min.y - screen.y) > InsetTolerance)
        min.y = _bottomOffset;
    return Rect::FromCorners(min, max);
}

} // namespace Veltra::AOT
