#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/Component.h"

namespace Veltra {

class Camera;
class Canvas;

/// The base of all that a canvas draws: a mesh over the object's rectangle, with a texture and a material.
///
/// The mesh is rebuilt at the end of a frame in which it became dirty, and only then. Enabling, a new colour, a new
/// size or pivot, a new parent and a new canvas scale make it dirty; moving, tinting and changing the material do not.
class Graphic : public Component {
public:
    /// Raised by `SetLayoutDirty`, for layout groups to hear.
    static DelegateList<Graphic&>& LayoutChanged();

    /// Goes into the vertices.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);

    /// Multiplies the finished mesh as it is drawn: for button states and fades. White at first, and never saved.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// Its own material, else `Material::Default()`. Setting none goes back to that.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    /// Asked at every draw. None draws the material's texture, or plain white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// Whether its pivot is drawn on the nearest corner between screen pixels, which keeps glyphs crisp.
    virtual bool IsPixelAligned() const { return false; }

    /// Whether pointers can hit it.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    /// How far the hit area lies inside the rectangle: left, bottom, right, top. Negative values widen it.
    Vector4 RaycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(Vector4 padding) { m_RaycastPadding = padding; }

    /// Whether the screen point lies on its shape, by default the padded rectangle. `camera` is null for an overlay.
    /// Knows nothing of clips, groups or `RaycastTarget`.
    virtual bool HitTest(Vector2 screenPoint, const Camera* camera) const;

    /// The nearest canvas on its object or above, or none.
    Ref<Canvas> GetCanvas() const;

    /// The size that its content asks of a layout, in UI units.
    virtual float PreferredWidth() { return 0.0f; }
    virtual float PreferredHeight() { return 0.0f; }

    /// Asks for a new mesh. May be called while meshes are being rebuilt, and is then served in the same frame.
    virtual void SetVerticesDirty();

    /// Tells that the preferred size has changed.
    void SetLayoutDirty();

    void SetAllDirty();

    /// The mesh as it was last built, modifiers included, in the object's own space.
    const MeshBuilder& Mesh() const { return _mesh; }

    /// Rebuilds the mesh now if it is dirty.
    void UpdateMesh();

protected:
    /// Fills the empty `mesh`, by default with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(MeshBuilder& mesh);

    /// An override of any of these calls the base.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void OnParentChanged() override;
    void OnFieldsChanged() override;

private:
    friend class Canvas;

    static void rebuildDirtyMeshes();

    Color m_Color = Color::White();
    std::shared_ptr<Material> m_Material;
    bool m_RaycastTarget = true;
    Vector4 m_RaycastPadding;

    Color _tint = Color::White();
    MeshBuilder _mesh;
    bool _isDirty = true;
    bool _isQueued = false;

    VELTRA_COMPONENT(Graphic, Component, m_Color, m_Material, m_RaycastTarget, m_RaycastPadding)
};

} // namespace Veltra
