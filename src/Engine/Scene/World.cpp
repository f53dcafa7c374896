/*
 * Decides which components run in each frame phase and carries out delayed destruction. A change
 * of liveness either queues a component as a newcomer or nulls its slots in the tick lists.
 * Newcomers are started and listed just before a tick walks its list, or in the layout phase.
 * Destroyed objects stay in memory, and their tokens uncancelled, until separate calls free and
 * cancel them.
 */
#include "Engine/Scene/World.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/Scene.h"

namespace Veltra::Detail {
namespace {

RunState<World> world;

} // namespace

World& World::I()
{
    return *world;
}

// Becoming live only queues the component, so no tick list grows while it is being walked. Ceasing
// to be live takes effect at once; a newcomer entry left behind is skipped later by the check in
// `admitNewcomers`.
void World::FollowLiveness(Component& component)
{
    NoteChange();
    if (component._isLive) {
        _newcomers.emplace_back(&component);
        return;
    }
    for (const Component::Tick tick : {Component::UpdateTick, Component::LateTick, Component::FixedTick})
        Unlist(component, tick);
}

void World::Unlist(Component& component, Component::Tick tick)
{
    // Reading the slot and marking it as not listed in one step makes a second call do nothing.
    const size_t slot = std::exchange(component._tickSlot[tick], Component::NotListed);
    if (slot != Component::NotListed) {
        _ticks[tick].Components[slot] = nullptr;
        _ticks[tick].HasGaps = true;
    }
}

void World::RunComponents(FramePhase phase)
{
    if (phase == FramePhase::FixedUpdate)
        runTick(Component::FixedTick, &Component::OnFixedUpdate);
    else if (phase == FramePhase::Update)
        runTick(Component::UpdateTick, &Component::OnUpdate);
    else if (phase == FramePhase::LateUpdate)
        runTick(Component::LateTick, &Component::OnLateUpdate);
    else if (phase == FramePhase::Layout)
        admitNewcomers();
}

void World::admitNewcomers()
{
    // By index: an `OnStart` may enable more components, and they start in the same go.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        if (!component || !component->_isLive)
            continue;
        // `OnStart` is sent once in a component's life; one that is enabled again is only listed
        // again.
        if (!std::exchange(component->_isStarted, true))
            component->send(&Component::OnStart);
        // Liveness is checked again for each list because `OnStart` may have disabled the
        // component.
        for (size_t tick = 0; tick < _ticks.size() && component->_isLive; ++tick) {
            // A component that was queued twice already has its slot the second time, so it is not
            // listed twice.
            if (component->_wantsTick[tick] && component->_tickSlot[tick] == Component::NotListed) {
                component->_tickSlot[tick] = _ticks[tick].Components.size();
                _ticks[tick].Components.push_back(component);
            }
        }
    }
    _newcomers.clear();
}

void World::runTick(Component::Tick tick, void (Component::*callback)())
{
    admitNewcomers();
    std::vector<Component*>& components = _ticks[tick].Components;
    if (std::exchange(_ticks[tick].HasGaps, false)) {
        // Closing gaps moves components, so their slots are numbered anew: of [A, null, C], C goes
        // from slot 2 to slot 1. A stale slot would make `Unlist` null some other component.
        std::erase(components, nullptr);
        for (size_t slot = 0; slot < components.size(); ++slot)
            components[slot]->_tickSlot[tick] = slot;
    }
    // Each slot is read when the walk reaches it, so a component that an earlier callback unlisted
    // is null by then and is skipped.
    for (Component* const& component : components)
        if (component)
            component->send(callback);
}

template <class Send>
void World::sendToActive(Send send)
{
    // An earlier callback may have destroyed a component that was found, hence the check right
    // before each call.
    for (const Ref<Component>& component : Scene::FindAll<Component>())
        if (component && component->_isAwake)
            RunGuarded([&] { send(*component); });
}

void World::SendPause(bool isPaused)
{
    sendToActive([&](Component& component) { component.OnPause(isPaused); });
}

void World::SendFocus(bool hasFocus)
{
    sendToActive([&](Component& component) { component.OnFocus(hasFocus); });
}

void World::SendQuit()
{
    sendToActive([](Component& component) { component.OnQuit(); });
}

void World::DestroyLater(Action<> destroy, float delay)
{
    _doomed.push_back({std::move(destroy), Time::Now() + delay});
}

void World::DestroyWhatIsDue()
{
    // By index: an `OnDestroy` may doom more objects, and they go in the same go.
    for (size_t i = 0; i < _doomed.size(); ++i)
        if (Time::HasReached(Clock::Scaled, _doomed[i].Moment))
            RunGuarded(std::exchange(_doomed[i].Destroy, nullptr));
    // An action that has run was exchanged for null, and that is what marks its entry for removal.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Destroy; });
}

void World::DestroyEverything()
{
    // Newest first, so that the managers, which were made early, outlast what uses them.
    while (!Roots.empty())
        Roots.back()->DestroyNow();
    FreeTheDestroyed();
}

void World::Bury(Object& object, const std::optional<CancellationSource>& destruction)
{
    _buried.push_back(object.shared_from_this());
    if (destruction)
        _tokensToCancel.push_back(*destruction);
}

void World::CancelTokensOfTheBuried()
{
    // The list is taken out first, so a token added while these are being cancelled goes into a
    // fresh list and waits for the next call.
    for (const CancellationSource& source : std::exchange(_tokensToCancel, {}))
        source.Cancel();
}

} // namespace Veltra::Detail
