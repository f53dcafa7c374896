#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Veltra {

/// An orthographic view along +z from its object's position. Cameras draw in the order of their depth, and overlay
/// canvases after them all.
class Camera : public Component {
public:
    /// Whatever lies farther than this from a camera along z, on either side, is not drawn.
    static constexpr float ViewDistance = 1000.0f;

    /// The first enabled camera whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();

    /// Half the visible height in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }

    /// The part of the screen that it draws into, in fractions of the screen.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }

    /// The viewport in screen pixels, at least one wide and high.
    Rect PixelRect() const;

    /// Width over height of the viewport.
    float Aspect() const;

    /// The world units that one screen pixel spans.
    float UnitsPerPixel() const;

    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    /// What it fills its viewport with before drawing. With alpha 0, the default, earlier cameras' pictures stay.
    Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }

    /// The object layers whose renderers it draws, outside canvases. Empty, the default, means all.
    void SetVisibleLayers(std::vector<int32_t> layers) { m_VisibleLayers = std::move(layers); }
    bool Sees(const SceneObject& object) const;

    /// In both, the screen point's z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

private:
    float m_OrthographicSize = 5.0f;
    Rect m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float m_Depth = 0.0f;
    Color m_BackgroundColor = Color::Clear();
    std::vector<int32_t> m_VisibleLayers;

    VELTRA_COMPONENT(Camera, Component, m_OrthographicSize, m_Viewport, m_Depth, m_BackgroundColor, m_VisibleLayers)
};

} // namespace Veltra
