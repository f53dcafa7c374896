#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra::HOT {

/// Lets touches on the UI at and below its object move the map.
class AllowCameraDrag : public Component {};

/// Drives an orthographic camera over a flat map: a finger drags it and lets it glide, two fingers zoom. Touches on
/// UI are left to the UI. Zoom is the camera's orthographic size. A second controller destroys its own object.
class RTSCameraController : public Component {
public:
    static constexpr float INERTIA_LERP_SPEED = 25;
    static constexpr float MAP_BOUNDARY_SAFE_RATIO = 0.99f;

    /// The live controller, or none.
    static Ref<RTSCameraController> I();

    const Ref<Camera>& MainCam() const { return m_MainCam; }
    /// Without a camera at its start it takes the scene's main camera.
    void SetCamera(Ref<Camera> cam);

    /// With input off, a glide or a focus still runs to its end.
    bool EnableInput() const { return m_EnableInput; }
    void SetEnableInput(bool isEnabled) { m_EnableInput = isEnabled; }

    float MinZoom() const { return m_MinZoom; }
    void SetFocusSmoothTime(std::optional<float> moveTime = {}, std::optional<float> zoomTime = {});

    /// From now on the view stays inside a map of this size around the world's origin.
    void SetMapLimits(Vector2 totalWorldSize);

    /// Eases there, or goes there at once.
    void FocusOn(Vector3 worldPos, float focusZoomSize);
    void WarpTo(Vector3 newWorldPos, float newZoomSize);

    Vector3 GetTargetPosition() const { return _targetPos; }
    float GetCurrentZoom() const;

    /// The zoom at which an area of that size fits the view with some room around it.
    float CalculateZoomForBounds(const Rect& targetBounds, float paddingMultiplier = 1.3f) const;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float clampZoom(float zoom, float largest) const { return zoom < m_MinZoom ? m_MinZoom : std::min(zoom, largest); }
    void aimAt(Vector3 worldPos, float zoom);
    void limitZoom();
    void handleOneTouch(const Touch& touch);
    void handlePinch(const Touch& first, const Touch& second);
    void beginDrag(Vector2 screenPos);
    void dragTo(Vector2 screenPos);
    bool isPointerOverUi(Vector2 screenPos);
    void glide();
    void keepTargetOnMap();
    void moveCamera();

    Ref<Camera> m_MainCam;
    bool m_EnableInput = true;
    // The smooth times are seconds.
    float m_DragSmoothTime = 0.021f;
    float m_FocusSmoothTime = 0.26f;
    float m_FocusZoomSmoothTime = 0.33f;
    float m_DragSensitivity = 1.043f;
    float m_InertiaDamping = 9.5f;
    /// World units a second, when zoomed out fully. A slower release does not glide.
    float m_MinInertiaSpeed = 40;
    float m_MinZoom = 5;
    float m_MaxZoom = 14;
    float m_MouseZoomSmoothTime = 0.05f;
    float m_TouchZoomSmoothTime = 0.025f;

    float _initialZ = 0;
    Vector2 _mapWorldSize;
    bool _isMapBoundariesSet = false;
    Vector3 _targetPos;
    float _targetZoom = 0;
    Vector3 _currentDampVelocity;
    float _zoomVelocity = 0;
    float _currentMoveSmoothTime = 0;
    float _currentZoomSmoothTime = 0;
    bool _isDragging = false;
    Vector2 _lastDragScreenPos;
    Vector3 _inertiaVelocity;
    std::vector<RaycastHit> _raycastResults;
    float _effectiveMaxZoom = 0;

    VELTRA_COMPONENT(RTSCameraController, Component, m_MainCam, m_EnableInput, m_DragSmoothTime, m_FocusSmoothTime,
                     m_FocusZoomSmoothTime, m_DragSensitivity, m_InertiaDamping, m_MinInertiaSpeed, m_MinZoom,
                     m_MaxZoom, m_MouseZoomSmoothTime, m_TouchZoomSmoothTime)
};

/// The touches as the map camera sees them.
struct TouchInputProvider {
    static int32_t TouchCount();
    /// Throws `OutOfRangeError`.
    static Touch GetTouch(int32_t index);
};

} // namespace Veltra::HOT
