#pragma once

#include "Engine/Base/Random.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <vector>

/// Chores on vectors and arrays.
namespace Veltra::Core::IEnumerableExtensions {

/// Not reproducible; `RandomUtils` has the draws that are.
template <std::ranges::random_access_range List>
void Shuffle(List& list)
{
    const auto first = std::ranges::begin(list);
    for (auto i = static_cast<int32_t>(std::ranges::size(list)) - 1; i > 0; --i)
        std::iter_swap(first + i, first + Random::Range(0, i + 1));
}

/// The entry type's default when there is no such index.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> TrySafeGet(const List& list, int64_t index)
{
    if (index < 0 || index >= std::ranges::ssize(list))
        return {};
    return std::ranges::begin(list)[index];
}

template <std::ranges::bidirectional_range List>
List ReversedCopy(List source)
{
    std::ranges::reverse(source);
    return source;
}

template <std::ranges::sized_range Array>
std::vector<std::ranges::range_value_t<Array>> ToList(const Array& array)
{
    return {std::ranges::begin(array), std::ranges::end(array)};
}

} // namespace Veltra::Core::IEnumerableExtensions
