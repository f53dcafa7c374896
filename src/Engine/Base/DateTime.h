#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra {

/// A calendar date and a time of day, to the millisecond, in the years 1 to 9999; making one outside
/// them throws `OutOfRangeError`. Comparisons look at the reading alone, not at the zone.
class DateTime {
public:
    /// Whose clock the reading is of. An `Unspecified` one converts as the device's.
    enum class Zone { Unspecified, Utc, Local };

    struct Parts {
        int Year = 1970;
        int Month = 1;
        int Day = 1;
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
        int Millisecond = 0;
    };

    /// The start of 1970.
    DateTime() = default;
    /// Throws `OutOfRangeError` when there is no such date or time.
    explicit DateTime(const Parts& parts, Zone zone = Zone::Unspecified);

    /// The engine's wall clock, in the device's time zone.
    static DateTime Now();
    /// That instant in UTC.
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads "2024-03-05" or "2024/3/5", optionally followed by a blank or "T" and "07:08",
    /// "07:08:09" or "07:08:09.500". With "Z" or an offset such as "+08:00" after that, the result is
    /// that instant in local time.
    static std::optional<DateTime> Parse(std::string_view text);

    Parts ToParts() const;
    Zone GetZone() const { return _zone; }
    /// The same reading, marked as that zone's.
    DateTime WithZone(Zone zone) const;
    DateTime ToLocal() const;
    int64_t ToUnixMilliseconds() const;
    /// Rounded down.
    int64_t ToUnixSeconds() const;

    /// In `pattern`, runs of these letters stand for parts, zero-padded to the run's length: y year
    /// (up to two letters: within the century), M month, d day, H hour, h hour from 1 to 12, m minute,
    /// s second, f fraction of a second. The default is "yyyy-MM-dd HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    bool operator==(const DateTime& other) const { return _reading == other._reading; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _reading <=> other._reading; }

private:
    DateTime(int64_t reading, Zone zone);

    int64_t _reading = 0; ///< Milliseconds since this zone's clock showed the start of 1970.
    Zone _zone = Zone::Unspecified;
};

} // namespace Veltra
