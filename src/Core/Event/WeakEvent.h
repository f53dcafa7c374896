#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Log.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Veltra::Core {

/// A listener list that calls the newest listener first and logs a listener's failure instead of passing it on.
/// Despite the name, it drops no listener by itself. Main thread only.
template <class... Args>
class WeakEvent {
public:
    using Listener = Action<Args...>;

    /// The same listener may be added several times. An empty one is ignored.
    void Add(Listener action)
    {
        if (action)
            _actions.push_back({std::move(action), _addedCount++});
    }

    /// Takes out the newest listener that equals `action`.
    void Remove(const Listener& action)
    {
        const auto found =
            std::find_if(_actions.rbegin(), _actions.rend(), [&](const Entry& entry) { return entry.Call == action; });
        if (found != _actions.rend())
            _actions.erase(std::next(found).base());
    }

    /// For a listener to take itself out, before it does anything that could raise the event again.
    void RemoveRunning()
    {
        std::erase_if(_actions, [this](const Entry& entry) { return entry.Serial == _runningSerial; });
    }

    void Clear() { _actions.clear(); }

    /// Listeners may change the list, but not destroy it. One that is removed before its turn is not called, and
    /// neither is one that is added meanwhile.
    void Invoke(Args... args) const
    {
        for (const Entry* entry = newestBefore(_addedCount); entry;) {
            const int64_t serial = entry->Serial;
            _runningSerial = serial;
            try {
                entry->Call(args...);
            } catch (...) {
                Log::Error("[WeakEvent] 触发事件异常：" + ErrorMessage(std::current_exception()));
            }
            entry = newestBefore(serial);
        }
    }

    int32_t ActiveCount() const { return static_cast<int32_t>(_actions.size()); }
    /// How many listeners were ever added.
    int32_t TotalRegisterCount() const { return static_cast<int32_t>(_addedCount); }

private:
    struct Entry {
        Listener Call;
        /// Marks a walk's place: positions shift when a listener removes an older one.
        int64_t Serial;
    };

    const Entry* newestBefore(int64_t serial) const
    {
        const auto next = std::ranges::lower_bound(_actions, serial, {}, &Entry::Serial);
        return next == _actions.begin() ? nullptr : &*std::prev(next);
    }

    std::vector<Entry> _actions;
    int64_t _addedCount = 0;
    mutable int64_t _runningSerial = -1;
};

} // namespace Veltra::Core
