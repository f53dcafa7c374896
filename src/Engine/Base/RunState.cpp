#include "Engine/Base/RunState.h"

#include <mutex>
#include <vector>

namespace Veltra::Detail {
namespace {

struct Made {
    std::recursive_mutex Lock;
    std::vector<RunStateSlot*> Slots;
};

// Never destroyed: a program that exits without a shutdown may still have threads that use their state.
Made& made()
{
    static Made& all = *new Made;
    return all;
}

} // namespace

void* RunStateSlot::create(void* (*make)(), void (*destroy)(void*))
{
    const std::lock_guard guard(made().Lock);
    if (!_value) {
        _value = make();
        _destroy = destroy;
        made().Slots.push_back(this);
    }
    return _value;
}

void RunStates::DropAll()
{
    std::unique_lock guard(made().Lock);
    while (!made().Slots.empty()) {
        RunStateSlot* slot = made().Slots.back();
        made().Slots.pop_back();
        void* value = slot->_value.exchange(nullptr);
        const auto destroy = slot->_destroy;
        // Unlocked, because a destructor may join a thread that is about to make a state.
        guard.unlock();
        destroy(value);
        guard.lock();
    }
}

} // namespace Veltra::Detail
