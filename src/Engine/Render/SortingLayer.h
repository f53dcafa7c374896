#pragma once

#include <cstdint>
#include <string_view>

/// The sorting layers, from bottom to top. A higher layer covers a lower one whatever their sorting orders.
namespace Veltra::SortingLayer {

inline constexpr std::string_view Names[] = {"Default", "UI", "Top"};

/// The layer's position in `Names`. An unknown name counts as "Default".
constexpr int32_t ValueOf(std::string_view name)
{
    int32_t value = 0;
    for (const std::string_view known : Names) {
        if (known == name)
            return value;
        ++value;
    }
    return 0;
}

} // namespace Veltra::SortingLayer
