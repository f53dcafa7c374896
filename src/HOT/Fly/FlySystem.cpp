/*
 * Runs batches of flying items from launch to recycling, and keeps the templates for the particle
 * that puffs at the target. `ExecuteFly` checks the batch and starts `RunFlyTask`, which waits out
 * the delays, spawns, lets the strategy fly the items, and then completes and recycles. Particle
 * templates must have been loaded through `InitObjPool` before a run asks for one. Each run has
 * its own batch, and the runs share only the root parent and the templates.
 */
#include "HOT/Fly/FlySystem.h"

#include "Core/Asset/AssetLink.h"
#include "Core/Async/AsyncUtils.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Particles/ParticleRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra::HOT {
namespace {

using Core::AssetLink;

Task<> waitIfAny(float seconds)
{
    return seconds > 0 ? Delay(seconds) : Task<>::Completed();
}

void callForEach(const Action<Ref<SceneObject>>& callback, const FlyItems& items)
{
    for (const Ref<SceneObject>& item : items)
        callback.CallIfSet(item);
}

} // namespace

Task<> FlySystem::InitObjPool(std::vector<std::string> addressArr, int32_t batchSize, int32_t waitFrames)
{
    // Emptied before the loading starts, so until an address has loaded again `GetItem` does not
    // find it.
    _templates.clear();
    return Core::AsyncUtils::ForEachAsyncWithFrames(std::move(addressArr), {this, &FlySystem::loadTemplate}, batchSize,
                                                    waitFrames);
}

Task<> FlySystem::loadTemplate(std::string address)
{
    // Only a successful load is entered, so the map holds no null templates.
    if (auto loaded = co_await AssetLink::LoadAsync<Template>(address, AssetLink::PersistentHost()))
        _templates[address] = std::move(loaded);
    else
        VLOG_ERROR("飞行预制加载失败 assetPath:" + address);
}

Ref<SceneObject> FlySystem::GetItem(const std::string& address) const
{
    // This is the template's own root and not a copy. Copy it before changing anything, as
    // `makeFlyInParticle` does.
    if (const auto found = _templates.find(address); found != _templates.end())
        return found->second->Root();
    Log::Error("[FlySystem] 请预加载 = " + address);
    return nullptr;
}

void FlySystem::ExecuteFly(const FlyBuilder& builder)
{
    FlyBatch batch = builder.Build();
    // Thrown straight to the caller, before the run begins. `FlyBuilder::Start` meets both
    // conditions beforehand.
    if (!batch.Strategy || !batch.Spawner)
        throw ArgumentError("A batch needs a strategy and a spawner; use FlyBuilder::Start.");
    if (!batch.Parent)
        batch.Parent = _rectRootParent;
    RunFlyTask(std::move(batch)).Forget();
}

// Takes the batch by value: the coroutine's own copy keeps context, strategy and spawner alive
// across every wait.
Task<> FlySystem::RunFlyTask(FlyBatch batch)
{
    FlyContext& context = *batch.Context;
    co_await waitIfAny(context.StartDelay);
    context.OnFlyStart.CallIfSet();

    const FlyItems items = batch.Spawner->Spawn(batch.Parent, batch.Start, context.OriginScale);
    callForEach(context.OnItemInit, items);
    callForEach(context.OnItemFly, items);
    co_await waitIfAny(context.PreFlyDelay);

    // Kept in the context, where the strategy finds it at each arrival. It may be null, which the
    // emit and destroy functions accept.
    if (!context.FlyInParticleAddress.empty())
        context.FlyInParticle = makeFlyInParticle(context.FlyInParticleAddress, batch.End);
    // An empty batch skips the flight but still goes through the end delay and `OnAllComplete`.
    if (!items.empty())
        co_await batch.Strategy->Execute(items, batch.Start, batch.End, batch.Context);
    DestroyFlyInParticle(context.FlyInParticle);

    co_await waitIfAny(context.EndDelay);
    context.OnAllComplete.CallIfSet();
    if (items.empty())
        co_return;
    // Tweens still running on an item are stopped before it goes back; otherwise they would go on
    // changing an object that the spawner may hand out again.
    for (const Ref<SceneObject>& item : items)
        if (item)
            Tweens::KillAll(item->GetTransform());
    // The list may contain items that have died on the way, so a spawner must expect dead
    // references.
    batch.Spawner->Recycle(items);
}

// Gives null, and so a batch without puffs, when the template is unknown, has no emitter on its
// root, or no root parent was set.
Ref<ParticleEmitter> FlySystem::makeFlyInParticle(const std::string& address, Vector3 position) const
{
    const Ref<SceneObject> original = GetItem(address);
    if (!original || !original->GetComponent<ParticleEmitter>() || !_rectRootParent)
        return nullptr;

    // Set up before it enters the scene, where it would start to play.
    const auto copy = original->CopyDetached();
    const Ref<Canvas> canvas = Canvas::Of(*_rectRootParent);
    for (const auto& transform : copy->GetComponentsInChildren<Transform>(Search::IncludeInactive))
        transform->Owner()->SetLayer(_rectRootParent->Layer());
    // Keeps the copy quiet on entering the scene; the first arrival that is allowed feedback
    // starts it.
    for (const auto& emitter : copy->GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive))
        emitter->PlayOnWake = false;
    for (const auto& renderer : copy->GetComponentsInChildren<ParticleRenderer>(Search::IncludeInactive)) {
        // One step above the canvas puts the puff in front of it: a canvas at order 5 gives 6.
        renderer->SetSortingLayerName(canvas ? canvas->SortingLayerName() : "Default");
        renderer->SetSortingOrder(canvas ? canvas->SortingOrder() + 1 : 0);
    }
    copy->SetActive(true);
    copy->Attach(_rectRootParent);
    // Set after attaching, so that the world position holds under the new parent.
    copy->GetTransform()->SetPosition(position);
    return copy->GetComponent<ParticleEmitter>();
}

void FlySystem::EmitFlyInParticle(const Ref<ParticleEmitter>& particle)
{
    if (!particle)
        return;
    if (!particle->IsPlaying())
        particle->Play();
    // A first burst of 12 gives 12 particles per arrival, and emitters without bursts add nothing.
    // Arrivals close together add up, as the emitter is not restarted while it plays.
    for (const auto& emitter : particle->Owner()->GetComponentsInChildren<ParticleEmitter>())
        if (!emitter->Bursts.empty())
            emitter->Emit(emitter->Bursts.front().Count);
}

void FlySystem::DestroyFlyInParticle(const Ref<ParticleEmitter>& particle)
{
    if (!particle)
        return;
    particle->Stop();
    // The delay is the longest lifetime of the root emitter, counted from the moment it stops
    // emitting.
    particle->Owner()->Destroy(particle->Lifetime.Max);
}

} // namespace Veltra::HOT
