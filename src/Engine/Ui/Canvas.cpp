/*
 * Fits root canvases to the screen or their camera and feeds their graphics to the draw list.
 * Enabled canvases register in a shared list, which is fitted early in the frame and again in
 * `UpdateAll`, before layout listeners run and dirty meshes are rebuilt. Mode, camera and scale
 * are looked up on the root, so nested canvases follow it without storing copies.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/PlacedGraphic.h"

namespace Veltra {
namespace {

/// How far in front of its camera a canvas stands.
constexpr float PlaneDistance = 100;

struct Canvases {
    std::vector<Canvas*> Enabled;
    DelegateList<> WillRender;
    // Scratch list that `Draw` clears and refills, kept here so that its memory is reused.
    std::vector<PlacedGraphic> Drawn;
    bool IsUpdating = false;
};

RunState<Canvases> canvases;

void fitRoots()
{
    // By index, since a new size reaches components that may enable or disable canvases.
    for (size_t i = 0; i < canvases->Enabled.size(); ++i)
        canvases->Enabled[i]->Fit();
}

void raiseWillRender()
{
    // Listeners are guarded one by one, so that a failing one does not keep the others from their
    // layout.
    if (const auto listeners = canvases->WillRender.Snapshot())
        for (const Action<>& listener : *listeners)
            RunGuarded(listener);
}

// Placed just after the display's resize step, so that later work in the frame finds canvases of
// the new size.
const FrameSystem earlyFit{FramePhase::Input, fitRoots, Display::ResizeOrder + 1};
const FrameSystem lateUpdate{FramePhase::Layout, Canvas::UpdateAll, 100};

} // namespace

VELTRA_REGISTER(Canvas)

Ref<Canvas> Canvas::Of(const SceneObject& object)
{
    return object.GetComponentInParent<Canvas>();
}

DelegateList<>& Canvas::WillRender()
{
    return canvases->WillRender;
}

void Canvas::UpdateAll()
{
    // A listener that calls `UpdateAll` itself would otherwise start the update again from within.
    if (std::exchange(canvases->IsUpdating, true))
        return;
    fitRoots();
    raiseWillRender();
    // A listener may have changed a camera's viewport.
    fitRoots();
    Graphic::rebuildDirtyMeshes();
    canvases->IsUpdating = false;
}

Ref<Canvas> Canvas::ParentCanvas() const
{
    // The search starts at the parent, since from its own object it would find this canvas.
    const Ref<SceneObject> parent = Owner()->Parent();
    return parent ? Of(*parent) : nullptr;
}

Ref<Canvas> Canvas::RootCanvas() const
{
    Ref<Canvas> root = Owner()->GetComponent<Canvas>();
    while (const Ref<Canvas> above = root->ParentCanvas())
        root = above;
    return root;
}

CanvasMode Canvas::Mode() const
{
    // Derived from the camera rather than from `m_Mode`, so a root set to `Camera` that has none
    // reports `Overlay`.
    return WorldCamera() ? CanvasMode::Camera : CanvasMode::Overlay;
}

void Canvas::SetMode(CanvasMode mode)
{
    // On a nested canvas this is stored but has no effect while it stays nested, as the root's
    // mode is the one that is read.
    m_Mode = mode;
    Fit();
}

Ref<Camera> Canvas::WorldCamera() const
{
    const Ref<Canvas> root = RootCanvas();
    return root->m_Mode == CanvasMode::Camera ? root->m_WorldCamera.Get() : nullptr;
}

void Canvas::SetWorldCamera(Ref<Camera> camera)
{
    m_WorldCamera = std::move(camera);
    Fit();
}

float Canvas::ScaleFactor() const
{
    return RootCanvas()->_fitting.ScaleFactor;
}

void Canvas::Fit()
{
    if (!IsActiveAndEnabled() || !IsRoot())
        return;
    const Fitting wanted = wantedFitting();
    Transform& transform = *GetTransform();
    // The revision reveals changes made to the transform from outside, which are then overwritten
    // by the fitting.
    if (wanted == _fitting && transform.Revision() == _fittedRevision)
        return;

    // The new fitting is stored before the graphics are marked, so `ScaleFactor` already gives the
    // new scale to whatever they run.
    const bool isRescaled = std::exchange(_fitting, wanted).ScaleFactor != wanted.ScaleFactor;
    if (isRescaled)
        for (const Ref<Graphic>& graphic : Owner()->GetComponentsInChildren<Graphic>())
            graphic->SetAllDirty();

    transform.SetPivot(Vector2(0.5f));
    transform.SetLocalScale(Vector3(wanted.WorldScale));
    transform.SetPosition(wanted.Center);
    transform.SetSize(wanted.Size);
    // Read after the setters above; otherwise their own changes would look like outside ones and
    // force a new fit every time.
    _fittedRevision = transform.Revision();
}

bool Canvas::IsDrawnBy(const Camera* camera) const
{
    // A nested canvas that does not override sorting is left to the canvas above it. An overlay
    // has no camera and so matches only null.
    return (m_OverrideSorting || IsRoot()) && WorldCamera().Get() == camera;
}

void Canvas::Draw(DrawList& list)
{
    std::vector<PlacedGraphic>& graphics = canvases->Drawn;
    graphics.clear();
    AppendGraphicsOf(*this, graphics);
    // The inherited alpha multiplies the graphic's own: a tint of 0.8 under 0.5 is drawn at 0.4.
    for (const PlacedGraphic& placed : graphics) {
        const Graphic& graphic = *placed.Target;
        list.Add(graphic.Mesh(), *graphic.GetTransform(),
                 {.MainTexture = graphic.MainTexture(),
                  .Surface = graphic.GetMaterial().get(),
                  .Clip = placed.Clip,
                  .Tint = graphic.Tint().WithAlpha(graphic.Tint().a * placed.Alpha),
                  .Channels = placed.Channels,
                  .IsPixelAligned = graphic.IsPixelAligned()});
    }
}

void Canvas::OnEnable()
{
    canvases->Enabled.push_back(this);
    // Fitted at once, so that the size is right before the next frame's pass.
    Fit();
}

void Canvas::OnDisable()
{
    // The list holds plain pointers, so a canvas must leave it before it is destroyed.
    std::erase(canvases->Enabled, this);
}

Canvas::Fitting Canvas::wantedFitting() const
{
    const Camera* camera = WorldCamera().Get();
    const Rect pixels = ScreenSpace::ViewArea(camera);
    const Ref<CanvasScaler> scaler = Owner()->GetComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels.Size()) : 1;
    // For a view of 1920 x 1080 pixels and a scale of 2, the size is 960 x 540 units. An overlay
    // then gets a world scale of 2; a camera with 0.01 units per pixel gives 0.02, so the canvas
    // spans 19.2 world units, the width of the view.
    return {.ScaleFactor = scale,
            .WorldScale = camera ? scale * camera->UnitsPerPixel() : scale,
            .Size = pixels.Size() / scale,
            .Center =
                camera ? camera->ScreenToWorldPoint({pixels.Center(), PlaneDistance}) : Vector3(pixels.Center(), 0)};
}

} // namespace Veltra
