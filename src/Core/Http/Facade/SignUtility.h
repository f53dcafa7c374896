#pragma once

#include "Core/Http/HttpTypes.h"

namespace Veltra::Core {

/// The order in which the log server signs keys: texts by UTF-16 unit, then the numeric keys by value.
struct KSortComparer {
    /// Below 0, 0 or above 0, as `a` comes before, with or after `b`.
    static int32_t Compare(std::string_view a, std::string_view b);
};

class SignUtility {
public:
    /// The SHA-1, in lower-case hexadecimal, of "key=value&...&secret" with the keys in `KSortComparer` order.
    static std::string CreateSign(const HttpParameters& parameters, std::string_view secret);
};

} // namespace Veltra::Core
