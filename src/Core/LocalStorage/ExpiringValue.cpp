/*
 * Converts between a stored text of the form "stamp|payload" and its two parts, and compares the
 * stamp with the wall clock.
 */
#include "Core/LocalStorage/ExpiringValue.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Time.h"

namespace Veltra::Core {

std::optional<ExpiringValue> ExpiringValue::Parse(std::string_view stored)
{
    const size_t bar = stored.find('|');
    if (bar == std::string_view::npos)
        return std::nullopt;
    const std::optional<int64_t> stamp = Strings::Parse<int64_t>(stored.substr(0, bar));
    if (!stamp)
        return std::nullopt;
    // Only the first bar separates, so "5|a|b" gives stamp 5 and payload "a|b".
    return ExpiringValue{*stamp, std::string(stored.substr(bar + 1))};
}

std::string ExpiringValue::ToString() const
{
    return Format("{0}|{1}", Stamp, Payload);
}

bool ExpiringValue::IsExpired() const
{
    return Stamp > 0 && Time::WallMilliseconds() / 1000 >= Stamp;
}

} // namespace Veltra::Core
