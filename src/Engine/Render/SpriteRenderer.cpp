/*
 * Turns the sprite into a single tinted rectangle; without a sprite the mesh stays empty.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra {

VELTRA_REGISTER(SpriteRenderer)

void SpriteRenderer::OnPopulateMesh(MeshBuilder& mesh)
{
    if (!m_Sprite)
        return;
    const SpriteShape& shape = m_Sprite->Shape();
    const Vector2 size = m_Sprite->GetRect().Size() / shape.PixelsPerUnit;
    // 200x100 pixels at 100 per unit with pivot (0.5, 0) span (-1, 0) to (1, 1).
    mesh.AddRect(Rect::FromCorners(-shape.Pivot * size, (1.0f - shape.Pivot) * size), m_Color, m_Sprite->UvRect());
}

std::shared_ptr<Texture> SpriteRenderer::MainTexture() const
{
    return m_Sprite ? m_Sprite->GetTexture() : nullptr;
}

} // namespace Veltra
