#pragma once

#include "Engine/Host/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Detail {

/// The engine's own bookkeeping of the scene: who is at the top, who runs each frame, what is to be destroyed.
/// Everyone else uses `Scene`.
class World {
public:
    static World& I();

    std::vector<std::shared_ptr<SceneObject>> Roots;

    void NoteChange() { ++_revision; }
    uint64_t Revision() const { return _revision; }

    void FollowLiveness(Component& component);
    void Unlist(Component& component, Component::Tick tick);
    void RunComponents(FramePhase phase);

    void SendPause(bool isPaused);
    void SendFocus(bool hasFocus);
    void SendQuit();

    void DestroyLater(Action<> destroy, float delay);
    void DestroyWhatIsDue();
    void DestroyEverything();

    /// Keeps the memory of what was destroyed until `FreeTheDestroyed`, when none of its code can be running.
    void Bury(Object& object, const std::optional<CancellationSource>& destruction);
    void CancelTokensOfTheBuried();
    void FreeTheDestroyed() { _buried.clear(); }

private:
    struct Doomed {
        Action<> Destroy;
        double Moment;
    };

    struct TickList {
        /// A component that leaves is nulled, and the gaps are closed before the next walk.
        std::vector<Component*> Components;
        bool HasGaps = false;
    };

    void admitNewcomers();
    void runTick(Component::Tick tick, void (Component::*callback)());

    template <class Send>
    void sendToActive(Send send);

    std::array<TickList, Component::TickCount> _ticks;
    std::vector<Ref<Component>> _newcomers;
    std::vector<Doomed> _doomed;
    std::vector<std::shared_ptr<Object>> _buried;
    std::vector<CancellationSource> _tokensToCancel;
    uint64_t _revision = 1;
};

} // namespace Veltra::Detail
