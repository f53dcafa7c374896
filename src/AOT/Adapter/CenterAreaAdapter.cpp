/*
 * Works out the free vertical room in the root canvas's own coordinates, then scales and moves the
 * object to fit it. OnWake must succeed first, as it finds the canvas and centres the anchors and
 * pivot that Refresh relies on. After that, each late update asks the size watch whether a Refresh
 * is due.
 */
#include "AOT/Adapter/CenterAreaAdapter.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra::AOT {
namespace {

constexpr size_t LowerLeft = 0;
constexpr size_t UpperLeft = 1;

} // namespace

VELTRA_REGISTER(CenterAreaAdapter)

void CenterAreaAdapter::OnWake()
{
    Transform& rectTrans = *GetTransform();
    const Ref<Canvas> canvas = Canvas::Of(*Owner());
    if (!rectTrans.HasRect() || !canvas) {
        VLOG_ERROR("[CenterAreaAdapter] 初始化失败: " + Name());
        SetEnabled(false);
        return;
    }
    _canvasRect = canvas->GetTransform();

    const Vector2 center(0.5f);
    // With anchors and pivot at the centre, the anchored position set in Refresh is an offset from
    // the parent's centre.
    rectTrans.SetAnchors(center, center);
    rectTrans.SetPivot(center);
    rectTrans.SetSizeDelta(_designSize);
}

void CenterAreaAdapter::OnStart()
{
    // The watch reports the first size as a change, so this does the first fit.
    OnLateUpdate();
}

// Late, so that the root canvas has taken the new size.
void CenterAreaAdapter::OnLateUpdate()
{
    if (_screenSize.TakeChange())
        Refresh();
}

// Only the screen's size is watched, so call this after moving either element.
void CenterAreaAdapter::Refresh()
{
    if (!_canvasRect || !Core::UI::ScreenFit::HasScreen())
        return;

    const float halfHeight = _canvasRect->Size().y / 2;
    const float top = _topElement ? canvasYOf(*_topElement, LowerLeft) : halfHeight;
    const float bottom = _bottomElement ? canvasYOf(*_bottomElement, UpperLeft) : -halfHeight;
    const float available = top - bottom;
    const float centerY = (top + bottom) / 2;

    // With edges at 600 and -500, the room is 1100 and the centre 50; a design height of 1355
    // gives a scale of 0.81. Elements that overlap make the room negative, and the clamp then
    // yields _minScale.
    _currentScale = glm::clamp(available / _designSize.y, _minScale, _maxScale);
    GetTransform()->SetLocalScale({_currentScale, _currentScale, 1});
    GetTransform()->SetAnchoredPosition({0, centerY});
    VLOG_INFO(
        Format("[CenterAreaAdapter] 可用: {0:F0}, 缩放: {1:F2}, 中心Y: {2:F0}", available, _currentScale, centerY));
}

float CenterAreaAdapter::canvasYOf(const Transform& element, size_t corner) const
{
    return _canvasRect->InverseTransformPoint(element.WorldCorners()[corner]).y;
}

} // namespace Veltra::AOT
