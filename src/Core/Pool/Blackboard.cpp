/*
 * Stores values under text keys, each with an optional wall-clock deadline, and passes a newly set
 * value to the callbacks of its key. A read treats an overdue entry as absent but leaves it in the
 * map. One recursive lock guards both maps; callbacks and filters work on copies taken under it,
 * after it is released.
 */
#include "Core/Pool/Blackboard.h"

#include "Engine/Base/Strings.h"
#include "Engine/Host/Time.h"

namespace Veltra::Core {

bool Blackboard::Entry::HasExpired() const
{
    // The bound is inclusive: a value set at 1000 for 50 ms has expired once the clock reads 1050.
    // Without a deadline it stays good.
    return ExpiryMilliseconds && *ExpiryMilliseconds <= Time::WallMilliseconds();
}

void Blackboard::SetBlackboard(const std::string& key, AnyValue value,
                               std::optional<std::chrono::milliseconds> timeSpan)
{
    Entry entry{value};
    // A span too long to add is as good as none.
    if (int64_t expiry = 0; timeSpan && !__builtin_add_overflow(Time::WallMilliseconds(), timeSpan->count(), &expiry))
        entry.ExpiryMilliseconds = expiry;

    DelegateList<const AnyValue&> callbacks;
    {
        const std::lock_guard guard(_lock);
        // The swap puts the previous entry into the local, so the old value dies at the end of the
        // method, outside the lock. Its old deadline goes with it.
        std::swap(_blackboard[key], entry);
        if (const auto* watching = _blackboardCallbacks.Find(key))
            callbacks = *watching;
    }
    callbacks(value);
}

void Blackboard::ClearExpiredBlackboardEntries()
{
    const std::lock_guard guard(_lock);
    // Walks a detached map whose values die after the loop, so a destructor that calls back in
    // meets the rebuilt map and not one under iteration.
    for (const auto& [key, entry] : std::exchange(_blackboard, {}))
        if (!entry.HasExpired())
            _blackboard.Set(key, entry);
}

void Blackboard::AddBlackboardCallback(const std::string& key, Callback callback)
{
    const std::lock_guard guard(_lock);
    _blackboardCallbacks[key].Add(std::move(callback));
}

void Blackboard::RemoveBlackboardCallback(const std::string& key, const Callback& callback)
{
    const std::lock_guard guard(_lock);
    auto* callbacks = _blackboardCallbacks.Find(key);
    // The list goes with its last callback, so keys that nobody watches do not pile up.
    if (callbacks && callbacks->Remove(callback) && callbacks->IsEmpty())
        _blackboardCallbacks.Remove(key);
}

std::string Blackboard::DumpBlackboard(const Filter& filter) const
{
    std::unique_lock guard(_lock);
    const auto entries = _blackboard;
    guard.unlock();

    std::vector<std::string> lines;
    for (const auto& [key, entry] : entries)
        if (!filter || filter(key, entry.Value))
            lines.push_back(Format("{0}: {1}", key, entry.Value));
    return Strings::Join(lines, "\n");
}

AnyValue Blackboard::unexpired(const std::string& key) const
{
    const std::lock_guard guard(_lock);
    const Entry* entry = _blackboard.Find(key);
    return entry && !entry->HasExpired() ? entry->Value : AnyValue();
}

} // namespace Veltra::Core
