#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Veltra {

/// Draws each particle of the `ParticleEmitter` on its object as a square that changes over its life.
class ParticleRenderer : public Renderer {
public:
    /// None draws plain squares.
    std::shared_ptr<Sprite> Picture;

    Color StartColor = Color::White();
    Color EndColor = Color::White().WithAlpha(0);

    /// The share of its size that a particle has left at its end.
    float EndScale = 1;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;
    std::shared_ptr<Texture> MainTexture() const override;

private:
    VELTRA_COMPONENT(ParticleRenderer, Renderer, Picture, StartColor, EndColor, EndScale)
};

} // namespace Veltra
