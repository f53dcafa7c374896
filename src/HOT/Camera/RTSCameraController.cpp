/*
 * Moves a camera towards a target position and zoom, which touches, glides and calls such as
 * `FocusOn` set. Each late update first limits the zoom, then reads the touches, lets a released
 * drag glide, and finally keeps the target on the map and springs the camera after it. The order
 * matters: the gestures read the zoom limit, and the last step must see the target's final place
 * for the frame.
 */
#include "HOT/Camera/RTSCameraController.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::HOT {
namespace {

RunState<Ref<RTSCameraController>> instance;

// Spares a square root; limits compared with it are squares too, so 0.0001 stands for a length of
// 0.01.
float squared(Vector3 vector)
{
    return glm::dot(vector, vector);
}

/// One frame of a critically damped spring, solved exactly so that no frame is too long for it.
template <class T>
T springTowards(T current, T target, T& velocity, float smoothTime)
{
    const float seconds = Time::Delta();
    // The floor keeps a smooth time of 0 from dividing by zero; it then arrives almost at once.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    // From rest with a smooth time of 0.2, the stiffness is 10; after 0.1 s the offset has shrunk
    // to (1 + 1) * e^-1, about 74%.
    return target + (offset + drift) * decay;
}

} // namespace

VELTRA_REGISTER(AllowCameraDrag)
VELTRA_REGISTER(RTSCameraController)

int32_t TouchInputProvider::TouchCount()
{
    return static_cast<int32_t>(Input::Touches().size());
}

Touch TouchInputProvider::GetTouch(int32_t index)
{
    if (index < 0 || index >= TouchCount())
        throw OutOfRangeError("There is no such touch.");
    return Input::Touches()[index];
}

Ref<RTSCameraController> RTSCameraController::I()
{
    return instance->Get();
}

void RTSCameraController::SetCamera(Ref<Camera> cam)
{
    m_MainCam = std::move(cam);
    if (!m_MainCam)
        return;
    // The targets start where the camera already is, so that attaching it does not move it. Its
    // depth is kept for all later moves.
    _targetPos = m_MainCam->GetTransform()->Position();
    _initialZ = _targetPos.z;
    _targetZoom = m_MainCam->OrthographicSize();
}

void RTSCameraController::SetFocusSmoothTime(std::optional<float> moveTime, std::optional<float> zoomTime)
{
    // An omitted time keeps its value and a negative one becomes 0. The next `FocusOn` picks them
    // up; one under way keeps its own.
    m_FocusSmoothTime = std::max(0.0f, moveTime.value_or(m_FocusSmoothTime));
    m_FocusZoomSmoothTime = std::max(0.0f, zoomTime.value_or(m_FocusZoomSmoothTime));
}

void RTSCameraController::SetMapLimits(Vector2 totalWorldSize)
{
    _mapWorldSize = totalWorldSize;
    _isMapBoundariesSet = true;
}

void RTSCameraController::FocusOn(Vector3 worldPos, float focusZoomSize)
{
    _currentMoveSmoothTime = m_FocusSmoothTime;
    _currentZoomSmoothTime = m_FocusZoomSmoothTime;
    aimAt(worldPos, clampZoom(focusZoomSize, m_MaxZoom));
}

void RTSCameraController::WarpTo(Vector3 newWorldPos, float newZoomSize)
{
    aimAt(newWorldPos, clampZoom(newZoomSize, m_MaxZoom));
    // `aimAt` clears only the movement speeds; a leftover zoom speed would push the camera off its
    // new size.
    _zoomVelocity = 0;
    if (m_MainCam) {
        m_MainCam->GetTransform()->SetPosition(_targetPos);
        m_MainCam->SetOrthographicSize(_targetZoom);
    }
}

float RTSCameraController::GetCurrentZoom() const
{
    return m_MainCam ? m_MainCam->OrthographicSize() : m_MinZoom;
}

float RTSCameraController::CalculateZoomForBounds(const Rect& targetBounds, float paddingMultiplier) const
{
    if (!m_MainCam)
        return m_MinZoom;
    // Orthographic size is half the view's height, so the width is turned into a height first. An
    // area 20 wide and 8 high at aspect 2 needs max(8, 10) / 2 = 5, or 6.5 with padding 1.3.
    const float halfHeight = std::max(targetBounds.height, targetBounds.width / m_MainCam->Aspect()) / 2;
    return clampZoom(halfHeight * paddingMultiplier, m_MaxZoom);
}

void RTSCameraController::OnWake()
{
    // The first live controller stays; this one leaves `instance` untouched.
    if (I()) {
        Owner()->Destroy();
        return;
    }
    *instance = this;
    SetCamera(m_MainCam);
}

void RTSCameraController::OnStart()
{
    // Also without a camera, for one that is attached later.
    _currentMoveSmoothTime = m_DragSmoothTime;
    _currentZoomSmoothTime = m_MouseZoomSmoothTime;
    _effectiveMaxZoom = m_MaxZoom;

    SetCamera(m_MainCam ? m_MainCam : Camera::Main());
    if (!m_MainCam)
        Log::Error("[RTSCameraController] 严重错误：场景中缺少 MainCamera！");
}

void RTSCameraController::OnLateUpdate()
{
    if (!m_MainCam)
        return;
    limitZoom();
    // Ends only the drag. `_inertiaVelocity` and the targets stay for the steps below.
    if (!m_EnableInput)
        _isDragging = false;
    else if (TouchInputProvider::TouchCount() == 1)
        handleOneTouch(TouchInputProvider::GetTouch(0));
    else if (TouchInputProvider::TouchCount() == 2)
        handlePinch(TouchInputProvider::GetTouch(0), TouchInputProvider::GetTouch(1));
    glide();
    moveCamera();
}

void RTSCameraController::aimAt(Vector3 worldPos, float zoom)
{
    _targetPos = {worldPos.x, worldPos.y, _initialZ};
    _targetZoom = zoom;
    _inertiaVelocity = {};
    _currentDampVelocity = {};
}

void RTSCameraController::limitZoom()
{
    if (!_isMapBoundariesSet)
        return;
    // The largest size at which the view still fits the map both ways: a map of 40 by 20 at aspect
    // 2 gives 10, and the ratio makes it 9.9.
    const float filling = std::min(_mapWorldSize.y, _mapWorldSize.x / m_MainCam->Aspect()) / 2;
    _effectiveMaxZoom = std::min(m_MaxZoom, MAP_BOUNDARY_SAFE_RATIO * filling);
    _targetZoom = std::min(_targetZoom, _effectiveMaxZoom);
}

void RTSCameraController::handleOneTouch(const Touch& touch)
{
    switch (touch.Phase) {
    case TouchPhase::Began:
        if (isPointerOverUi(touch.Position))
            return;
        // Aiming at where the camera is now halts a glide or focus under the finger.
        aimAt(m_MainCam->GetTransform()->Position(), m_MainCam->OrthographicSize());
        _zoomVelocity = 0;
        beginDrag(touch.Position);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // Also starts a drag without a fresh press, as when one finger of a pinch is lifted. It
        // begins at the finger's present place, so the map does not jump.
        if (!_isDragging && !isPointerOverUi(touch.Position))
            beginDrag(touch.Position);
        else if (_isDragging && touch.Phase == TouchPhase::Moved)
            dragTo(touch.Position);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        _isDragging = false;
        // The threshold shrinks with the view: at half the largest zoom, 40 becomes 20 units a
        // second.
        if (glm::length(_inertiaVelocity) < m_MinInertiaSpeed * (m_MainCam->OrthographicSize() / _effectiveMaxZoom))
            _inertiaVelocity = {};
        break;
    }
}

void RTSCameraController::handlePinch(const Touch& first, const Touch& second)
{
    _isDragging = false;
    if (isPointerOverUi(first.Position))
        return;
    _currentMoveSmoothTime = m_DragSmoothTime;
    _currentZoomSmoothTime = m_TouchZoomSmoothTime;
    // Rebuilds where the fingers were before this step. A distance growing from 200 to 400 halves
    // the target zoom; tiny distances are skipped, as their ratio would be wild or divide by zero.
    const float before = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
    const float now = glm::distance(first.Position, second.Position);
    if (before > 0.01f && now > 0.01f)
        _targetZoom = clampZoom(before / now * _targetZoom, _effectiveMaxZoom);
}

void RTSCameraController::beginDrag(Vector2 screenPos)
{
    _currentMoveSmoothTime = m_DragSmoothTime;
    _isDragging = true;
    _lastDragScreenPos = screenPos;
}

void RTSCameraController::dragTo(Vector2 screenPos)
{
    // Old minus new, because the camera goes against the finger for the map to follow it.
    const Vector2 pixels = std::exchange(_lastDragScreenPos, screenPos) - screenPos;
    const Vector3 delta(pixels * m_MainCam->UnitsPerPixel(), 0);
    _targetPos += delta * m_DragSensitivity;

    const float seconds = Time::Delta();
    // A move under 0.01 units counts as a pause and drops the throw. Otherwise the speed is
    // blended in, half of the difference in a frame of 0.02 s.
    if (squared(delta) < 0.0001f)
        _inertiaVelocity = {};
    else if (seconds > 0)
        _inertiaVelocity =
            Lerp(_inertiaVelocity, delta / seconds * m_DragSensitivity, Clamp01(seconds * INERTIA_LERP_SPEED));
}

bool RTSCameraController::isPointerOverUi(Vector2 screenPos)
{
    Raycaster::AllAt(screenPos, _raycastResults);
    // One hit outside any `AllowCameraDrag` is enough to block the map, even if others allow it.
    // No hits leave it free.
    return std::ranges::any_of(
        _raycastResults, [](const RaycastHit& hit) { return !hit.Target->GetComponentInParent<AllowCameraDrag>(); });
}

void RTSCameraController::glide()
{
    if (_isDragging || squared(_inertiaVelocity) <= 0.001f)
        return;
    // The cap keeps a long frame from flinging the target far.
    const float seconds = std::min(Time::UnscaledDelta(), 0.05f);
    _targetPos += _inertiaVelocity * seconds;
    // A frame of 0.02 s at damping 9.5 takes off 19%. The clamp stops the speed from reversing.
    _inertiaVelocity *= 1 - Clamp01(seconds * m_InertiaDamping);
}

void RTSCameraController::keepTargetOnMap()
{
    // How far the centre may stray from the origin: a map of 40 by 20 at zoom 5 and aspect 2
    // leaves 10 and 5. A view larger than the map leaves 0, which centres it.
    const Vector2 room = glm::max(Vector2(0), _mapWorldSize / 2.0f - _targetZoom * Vector2(m_MainCam->Aspect(), 1));
    for (const int axis : {0, 1}) {
        _targetPos[axis] = std::clamp(_targetPos[axis], -room[axis], room[axis]);
        // Only the blocked axis loses its speed, so a glide goes on along the edge.
        if (std::abs(_targetPos[axis]) >= room[axis] - 0.01f)
            _inertiaVelocity[axis] = 0;
    }
}

void RTSCameraController::moveCamera()
{
    if (const float zoom = m_MainCam->OrthographicSize(); std::abs(zoom - _targetZoom) > 0.001f)
        m_MainCam->SetOrthographicSize(springTowards(zoom, _targetZoom, _zoomVelocity, _currentZoomSmoothTime));
    if (_isMapBoundariesSet)
        keepTargetOnMap();

    Transform& transform = *m_MainCam->GetTransform();
    const Vector3 goal(_targetPos.x, _targetPos.y, _initialZ);
    // Within about 0.003 units the camera snaps to the goal instead of creeping after it.
    const bool hasArrived = squared(goal - transform.Position()) < 0.00001f;
    transform.SetPosition(
        hasArrived ? goal : springTowards(transform.Position(), goal, _currentDampVelocity, _currentMoveSmoothTime));
}

} // namespace Veltra::HOT
