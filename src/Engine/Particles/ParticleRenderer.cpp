/*
 * Turns the emitter's live particles into mesh rectangles, blending size and colour by age;
 * without an emitter the mesh gets nothing.
 */
#include "Engine/Particles/ParticleRenderer.h"

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

VELTRA_REGISTER(ParticleRenderer)

void ParticleRenderer::OnPopulateMesh(MeshBuilder& mesh)
{
    const Ref<ParticleEmitter> emitter = Owner()->GetComponent<ParticleEmitter>();
    if (!emitter)
        return;

    const Rect uv = Picture ? Picture->UvRect() : Rect{0, 0, 1, 1};
    for (const Particle& particle : emitter->Particles()) {
        const float life = Clamp01(particle.Age / particle.Lifetime);
        // A size of 32 with an `EndScale` of 0.5 is 24 at half its life.
        const float size = particle.Size * Lerp(1.0f, EndScale, life);
        // Centred on the origin, so that the turn below goes around the particle's middle.
        mesh.AddRect({-size / 2, -size / 2, size, size}, Color32(Lerp(StartColor, EndColor, life)), uv);

        const float angle = particle.Angle * RadiansPerDegree;
        const Vector2 right(std::cos(angle), std::sin(angle));
        const Vector2 up(-right.y, right.x);
        // The last four vertices are those of the rectangle just added. Each still holds its
        // offset from the centre, which is turned and then moved: at 90 degrees, (12, 12) becomes
        // (-12, 12).
        for (Vertex& corner : mesh.Vertices().last(4))
            corner.Position = Vector3(particle.Position + right * corner.Position.x + up * corner.Position.y, 0);
    }
}

std::shared_ptr<Texture> ParticleRenderer::MainTexture() const
{
    return Picture ? Picture->GetTexture() : nullptr;
}

} // namespace Veltra
