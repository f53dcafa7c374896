#pragma once

#include "Core/Manager/Singleton.h"
#include "Engine/Scene/Template.h"
#include "HOT/Fly/FlyBuilder.h"

#include <unordered_map>

namespace Veltra::HOT {

/// Flies batches of items, such as coins to their counter. Runs may overlap, and nothing cancels one; an exception
/// from a callback ends its run and is logged.
class FlySystem : public Core::Singleton<FlySystem> {
public:
    /// `parent`, under a canvas, hosts the particles and the batches that name no parent.
    void Init(Ref<SceneObject> parent) { _rectRootParent = std::move(parent); }
    const Ref<SceneObject>& RectRootParent() const { return _rectRootParent; }

    /// Replaces the known templates by those at these addresses. A failed load ends it; the earlier ones stay.
    Task<> InitObjPool(std::vector<std::string> addressArr, int32_t batchSize = 1, int32_t waitFrames = 1);

    /// None, with an error line, for an address that was not preloaded.
    Ref<SceneObject> GetItem(const std::string& address) const;

    FlyBuilder Create() const { return {}; }
    void ExecuteFly(const FlyBuilder& builder);

    /// One puff: each emitter in it sends out its first burst.
    static void EmitFlyInParticle(const Ref<ParticleEmitter>& particle);
    /// Lets its particles run out first.
    static void DestroyFlyInParticle(const Ref<ParticleEmitter>& particle);

private:
    Task<> loadTemplate(std::string address);
    Task<> RunFlyTask(FlyBatch batch);
    Ref<ParticleEmitter> makeFlyInParticle(const std::string& address, Vector3 position) const;

    Ref<SceneObject> _rectRootParent;
    std::unordered_map<std::string, std::shared_ptr<Template>> _templates;
};

} // namespace Veltra::HOT
