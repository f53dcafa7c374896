#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshBuilder.h"

namespace Veltra {

/// Draws a mesh in the world, for every camera that sees its object's layer. Beneath a canvas it is drawn with that
/// canvas instead, by its camera or in the overlay. Canvas groups and clips do not affect it.
class Renderer : public Drawable {
public:
    /// None means the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    bool IsDrawnBy(const Camera* camera) const final;
    void Draw(DrawList& list) final;

protected:
    /// Fills the empty `mesh`, in the object's own space. Called for every draw, and never for a frame that is not
    /// drawn.
    virtual void OnPopulateMesh(MeshBuilder& mesh) = 0;

    /// None draws the material's texture, or plain white.
    virtual std::shared_ptr<Texture> MainTexture() const = 0;

private:
    std::shared_ptr<Material> m_Material;
    MeshBuilder _mesh;

    VELTRA_COMPONENT(Renderer, Drawable, m_Material)
};

} // namespace Veltra
