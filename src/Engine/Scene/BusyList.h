#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RunState.h"

#include <algorithm>
#include <vector>

namespace Veltra {

/// As a static object, the components of one kind that have work in every frame right now, so that the idle ones
/// cost nothing. A `FrameSystem` calls `Advance`.
template <class T>
class BusyList {
public:
    /// Adding one that is listed changes nothing.
    void Add(const Ref<T>& component)
    {
        if (std::ranges::find(*_listed, component) == _listed->end())
            _listed->push_back(component);
    }

    /// Calls `advance` on each, and then drops those that are destroyed or no longer busy. One that is added
    /// meanwhile has its first turn in the next frame.
    void Advance(void (T::*advance)(), bool (T::*isBusy)() const)
    {
        std::vector<Ref<T>>* listed = _listed.IfMade();
        if (!listed)
            return;
        for (size_t i = 0, count = listed->size(); i < count; ++i)
            if (T* component = (*listed)[i].Get())
                RunGuarded([&] { (component->*advance)(); });
        std::erase_if(*listed, [&](const Ref<T>& component) { return !component || !(*component.*isBusy)(); });
    }

private:
    RunState<std::vector<Ref<T>>> _listed;
};

} // namespace Veltra
