#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Veltra {

/// Shows a sprite in the world, with its pivot on the object and sized by its pixels per unit.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;
    std::shared_ptr<Texture> MainTexture() const override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::White();

    VELTRA_COMPONENT(SpriteRenderer, Renderer, m_Sprite, m_Color)
};

} // namespace Veltra
