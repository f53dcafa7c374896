/*
 * Compares two values by box, then by content if the types match, then by the object they refer
 * to.
 */
#include "Engine/Base/AnyValue.h"

namespace Veltra {

bool AnyValue::equals(const AnyValue& other) const
{
    // Two nones end here, so equal types below mean two boxes.
    if (_box == other._box)
        return true;
    if (Type() == other.Type())
        return _box->EqualsSameType(*other._box);
    const Instance target = instance();
    return target && target == other.instance();
}

void AnyValue::refuseAs(const std::type_info& wanted) const
{
    throw InvalidCastError(
        Format("Cannot read {0} as {1}.", _box ? FullTypeName(Type()) : "none", FullTypeName(wanted)));
}

} // namespace Veltra
