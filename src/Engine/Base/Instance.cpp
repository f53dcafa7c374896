#include "Engine/Base/Instance.h"

namespace Veltra {
namespace {

// The language has no cast between classes that are known only as `type_info`, but its runtime has: it is how a
// `catch` clause is matched. Asking it serves every class, with no list of bases to declare and keep true.
bool castToBase(const std::type_info& type, const std::type_info& base, void*& address)
{
    return base.__do_catch(&type, &address, 1);
}

} // namespace

bool DerivesFrom(const std::type_info& type, const std::type_info& base)
{
    void* none = nullptr;
    return castToBase(type, base, none);
}

bool Instance::operator==(const Instance& other) const
{
    return _address == other._address && *_type == *other._type;
}

void* Instance::addressAs(const std::type_info& type, bool isConst) const
{
    void* address = const_cast<void*>(_address);
    return address && (isConst || !_isConst) && castToBase(*_type, type, address) ? address : nullptr;
}

} // namespace Veltra
