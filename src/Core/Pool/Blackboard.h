#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Base/Delegate.h"
#include "Engine/Base/OrderedMap.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace Veltra::Core {

/// The store of a `StateMachine`: values under text keys, which may expire and may be watched. Any thread may use it.
/// Callbacks and filters run on the calling thread, outside the lock, so they may use it too.
class Blackboard {
public:
    using Callback = Action<const AnyValue&>;
    using Filter = Delegate<bool(const std::string&, const AnyValue&)>;

    /// Stores the value, for `timeSpan` on the wall clock or for good, and then calls the key's callbacks with it.
    void SetBlackboard(const std::string& key, AnyValue value,
                       std::optional<std::chrono::milliseconds> timeSpan = std::nullopt);

    /// `T`'s default when the key is absent, has expired or holds another type.
    template <class T>
    T GetBlackboardValue(const std::string& key) const
    {
        return unexpired(key).GetOr<T>();
    }

    /// Nothing else removes an entry.
    void ClearExpiredBlackboardEntries();

    void AddBlackboardCallback(const std::string& key, Callback callback);
    void RemoveBlackboardCallback(const std::string& key, const Callback& callback);

    /// A "key: value" line for each entry that `filter` accepts, the expired ones too.
    std::string DumpBlackboard(const Filter& filter = nullptr) const;

private:
    struct Entry {
        AnyValue Value;
        std::optional<int64_t> ExpiryMilliseconds;

        bool HasExpired() const;
    };

    AnyValue unexpired(const std::string& key) const;

    // Recursive, because a value or callback that is dropped under it may use the blackboard as it dies.
    mutable std::recursive_mutex _lock;
    OrderedMap<std::string, DelegateList<const AnyValue&>> _blackboardCallbacks;
    OrderedMap<std::string, Entry> _blackboard;
};

} // namespace Veltra::Core
