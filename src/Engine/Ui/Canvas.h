#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Enum.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Vertex.h"

namespace Veltra {

/// `Overlay` lies over every camera's picture, with screen pixels as world units. `Camera` fills its camera's viewport.
enum class CanvasMode { Overlay, Camera };
VELTRA_ENUM(CanvasMode, Overlay, Camera)

/// Draws the graphics on and beneath its object, in hierarchy order.
///
/// A root canvas, one with no canvas above it, keeps its transform fitted to the screen or to its camera. A nested one
/// takes mode, camera and scale from its root. It is drawn as a part of the canvas above it, unless it overrides
/// sorting: then it has its own place in the drawing order, and clips above it do not apply. Disabling a canvas hides
/// all beneath.
class Canvas : public Drawable {
public:
    /// The nearest canvas on `object` or above it, inactive and disabled ones included.
    static Ref<Canvas> Of(const SceneObject& object);

    /// Raised in every frame after the late update, before dirty meshes are rebuilt: the time for layout.
    static DelegateList<>& WillRender();

    /// Does now what the end of the frame would: fits the root canvases, raises `WillRender` and rebuilds dirty meshes.
    static void UpdateAll();

    /// The nearest canvas above its object; none for a root.
    Ref<Canvas> ParentCanvas() const;
    bool IsRoot() const { return !ParentCanvas(); }
    Ref<Canvas> RootCanvas() const;

    /// The root's. `Camera` without a camera works as `Overlay`.
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);

    /// The camera that draws the root, which is what `ScreenSpace` needs: none for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);

    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides) { m_OverrideSorting = overrides; }

    /// Screen pixels for each UI unit: what the root's `CanvasScaler` asks for, or 1.
    float ScaleFactor() const;

    /// What its graphics pass to shaders besides the basic channels. Nested canvases add to those of the canvases
    /// above.
    VertexChannels ExtraChannels() const { return _extraChannels; }
    void SetExtraChannels(VertexChannels channels) { _extraChannels = channels; }

    /// Fits the transform of a root canvas now. Every frame does this by itself.
    void Fit();

    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where a root canvas stands.
    struct Fitting {
        float ScaleFactor = 1;
        float WorldScale = 1;
        Vector2 Size;
        Vector3 Center;

        bool operator==(const Fitting&) const = default;
    };

    Fitting wantedFitting() const;

    CanvasMode m_Mode = CanvasMode::Overlay;
    Ref<Camera> m_WorldCamera;
    bool m_OverrideSorting = false;
    VertexChannels _extraChannels = VertexChannels::None;
    Fitting _fitting;
    uint32_t _fittedRevision = 0;

    VELTRA_COMPONENT(Canvas, Drawable, m_Mode, m_WorldCamera, m_OverrideSorting)
};

} // namespace Veltra
