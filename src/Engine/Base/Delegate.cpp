#include "Engine/Base/Delegate.h"

#include "Engine/Base/Errors.h"

namespace Veltra::Detail {

bool DelegateTarget::TryPin(std::shared_ptr<const void>& pin) const
{
    if (!_isWatched)
        return true;
    pin = _memory.lock();
    return pin && !(_object && _object->IsDestroyed());
}

bool DelegateTarget::operator==(const DelegateTarget& other) const
{
    // A new object may lie at the address of a dead one. But a delegate made in a constructor or destructor is not
    // watched, and must still equal one made in between.
    const bool isAnotherObject =
        _isWatched && other._isWatched && (_memory.owner_before(other._memory) || other._memory.owner_before(_memory));
    return _address == other._address && !isAnotherObject;
}

void ThrowEmptyDelegate()
{
    throw NullReferenceError("The callback is empty.");
}

} // namespace Veltra::Detail
