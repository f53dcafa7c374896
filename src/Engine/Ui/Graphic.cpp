/*
 * Collects graphics whose mesh is out of date and rebuilds them in rounds. `SetVerticesDirty`
 * marks and queues a graphic, `rebuildDirtyMeshes` empties the queue, and `UpdateMesh` fills the
 * mesh and then runs the modifiers over it. Layout changes take another path: their listeners are
 * called at once.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/MeshModifier.h"

namespace Veltra {
namespace {

/// Building one mesh can dirty others, as when a glyph atlas grows. What is dirty even after this many rounds waits
/// for the next frame, so a graphic that always dirties itself cannot hang the game.
constexpr int MaxRebuildRounds = 8;

struct Graphics {
    std::vector<Ref<Graphic>> Queued;
    // The round under way, held apart so that `Queued` can grow while this is walked.
    std::vector<Ref<Graphic>> Rebuilding;
    DelegateList<Graphic&> LayoutChanged;
};

RunState<Graphics> graphics;

} // namespace

VELTRA_REGISTER(Graphic)

DelegateList<Graphic&>& Graphic::LayoutChanged()
{
    return graphics->LayoutChanged;
}

void Graphic::SetColor(Color color)
{
    if (std::exchange(m_Color, color) != color)
        SetVerticesDirty();
}

const std::shared_ptr<Material>& Graphic::GetMaterial() const
{
    return m_Material ? m_Material : Material::Default();
}

bool Graphic::HitTest(Vector2 screenPoint, const Camera* camera) const
{
    return ScreenSpace::Contains(*GetTransform(), screenPoint, camera, m_RaycastPadding);
}

Ref<Canvas> Graphic::GetCanvas() const
{
    return Canvas::Of(*Owner());
}

void Graphic::SetVerticesDirty()
{
    _isDirty = true;
    // An inactive graphic only remembers that it is dirty, and `OnEnable` queues it later. The
    // flag keeps it from being queued twice.
    if (IsActiveAndEnabled() && !std::exchange(_isQueued, true))
        graphics->Queued.emplace_back(this);
}

void Graphic::SetLayoutDirty()
{
    graphics->LayoutChanged(*this);
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::UpdateMesh()
{
    // Cleared before the build, so that a change made during the build marks the mesh dirty again.
    if (!std::exchange(_isDirty, false))
        return;
    _mesh.Clear();
    OnPopulateMesh(_mesh);

    // By index, since a modifier may add components.
    const SceneObject& object = *Owner();
    // Modifiers run in component order, each on the result of the one before.
    for (size_t i = 0; i < object.ComponentsInPlace().size(); ++i) {
        auto* modifier = dynamic_cast<MeshModifier*>(object.ComponentsInPlace()[i].get());
        if (modifier && modifier->IsEnabled())
            modifier->ModifyMesh(_mesh);
    }
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh)
{
    if (const Rect area = GetTransform()->GetRect(); !area.IsEmpty())
        mesh.AddRect(area, m_Color, {0, 0, 1, 1});
}

void Graphic::OnEnable()
{
    SetAllDirty();
}

void Graphic::OnDisable()
{
    SetLayoutDirty();
}

void Graphic::OnRectChanged()
{
    SetVerticesDirty();
}

void Graphic::OnParentChanged()
{
    SetVerticesDirty();
}

void Graphic::OnFieldsChanged()
{
    SetAllDirty();
}

void Graphic::rebuildDirtyMeshes()
{
    for (int round = 0; round < MaxRebuildRounds && !graphics->Queued.empty(); ++round) {
        // `Rebuilding` is empty here, so the swap also leaves an empty queue for the next round.
        std::swap(graphics->Queued, graphics->Rebuilding);
        for (const Ref<Graphic>& graphic : graphics->Rebuilding) {
            if (!graphic)
                continue;
            // Must come before the build, or a graphic that dirties itself there would not be
            // queued again.
            graphic->_isQueued = false;
            // One that was disabled while it waited stays dirty but is not built.
            if (graphic->IsActiveAndEnabled())
                RunGuarded([&] { graphic->UpdateMesh(); });
        }
        graphics->Rebuilding.clear();
    }
}

} // namespace Veltra
