#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <ranges>

namespace Veltra::Core::VeltraExtension {

/// False for a destroyed object; `!object` is the test that covers both.
inline bool IsNull(const Ref<SceneObject>& object)
{
    return object.IsNone();
}

/// Returns the object to the pool of `AnyValue`, never to the pool of its own class.
void ObjectPushPool(const AnyValue& object);

/// `PoolSystem::Return`, with an error line for none.
void SceneObjectPushPool(const Ref<SceneObject>& object);
void SceneObjectPushPool(const Ref<Component>& component);

/// Arrays of different entry types are never equal.
template <std::ranges::range Left, std::ranges::range Right>
bool ArrayEquals([[maybe_unused]] const Left& left, [[maybe_unused]] const Right& right)
{
    if constexpr (std::same_as<std::ranges::range_value_t<Left>, std::ranges::range_value_t<Right>>)
        return std::ranges::equal(left, right);
    return false;
}

} // namespace Veltra::Core::VeltraExtension
