#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra::Core {

/// How `LocalStorageSystem` stores a value with an expiry: the text "stamp|payload".
struct ExpiringValue {
    /// The stamp of a plain text that has to be wrapped because it looks like an expiring value.
    static constexpr int64_t Never = INT64_MAX;

    int64_t Stamp = 0;
    std::string Payload;

    /// None when `stored` is not of this form.
    static std::optional<ExpiringValue> Parse(std::string_view stored);

    std::string ToString() const;
    bool IsExpired() const;
};

} // namespace Veltra::Core
