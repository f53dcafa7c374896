/*
 * Converts between calendar parts, text, Unix time and one count of milliseconds. The count is
 * what the zone's clock shows, so a local reading already includes its offset from UTC. ToLocal
 * and ToUnixMilliseconds get that offset from the C library, while parts and text come from the
 * reading alone. A reading is checked when a value is made from it, so ToLocal throws if the
 * offset carries it past either end of the range.
 */
#include "Engine/Base/DateTime.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Veltra {
namespace {

using namespace std::chrono;

// The first second of year 1 and the last of year 9999, counted from 1970.
constexpr int64_t FirstSecond = -62'135'596'800;
constexpr int64_t LastSecond = 253'402'300'799;

int64_t wholeSeconds(int64_t reading)
{
    // Rounds down before 1970 too: -1 ms lies in second -1, where plain division would give 0.
    return floor<seconds>(milliseconds(reading)).count();
}

void checkRange(int64_t second)
{
    if (second < FirstSecond || second > LastSecond)
        throw OutOfRangeError("The date lies outside the years 1 to 9999");
}

std::optional<int64_t> readingOf(const DateTime::Parts& parts)
{
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    if (!within(parts.Year, 1, 9999) || !within(parts.Month, 1, 12) || !within(parts.Day, 1, 31) ||
        !within(parts.Hour, 0, 23) || !within(parts.Minute, 0, 59) || !within(parts.Second, 0, 59) ||
        !within(parts.Millisecond, 0, 999))
        return std::nullopt;
    const year_month_day date = year(parts.Year) / parts.Month / parts.Day;
    // Refuses days that the month lacks, such as 30 February.
    if (!date.ok())
        return std::nullopt;
    const auto timeOfDay =
        hours(parts.Hour) + minutes(parts.Minute) + seconds(parts.Second) + milliseconds(parts.Millisecond);
    return (sys_days(date).time_since_epoch() + timeOfDay).count();
}

std::string padded(int value, size_t width)
{
    const std::string digits = std::to_string(value);
    // A number longer than the width is kept whole, and the minimum stops the subtraction from
    // wrapping around.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string textOfRun(char letter, size_t length, const DateTime::Parts& parts)
{
    switch (letter) {
    case 'y':
        // With "yy", 2005 gives 5 and so "05".
        return padded(length <= 2 ? parts.Year % 100 : parts.Year, length);
    case 'M':
        return padded(parts.Month, length);
    case 'd':
        return padded(parts.Day, length);
    case 'H':
        return padded(parts.Hour, length);
    case 'h':
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        return padded((parts.Hour + 11) % 12 + 1, length);
    case 'm':
        return padded(parts.Minute, length);
    case 's':
        return padded(parts.Second, length);
    case 'f':
        // Digits are cut, not rounded: 45 ms is "045", so "ff" gives "04" and "ffff" gives "0450".
        return (padded(parts.Millisecond, 3) + std::string(length, '0')).substr(0, length);
    default:
        // Any other character stands for itself, as the separators do.
        return std::string(length, letter);
    }
}

/// Consumes a date's text from the left. Each step answers whether it found what it looked for.
struct Scanner {
    std::string_view Rest;

    bool Skip(std::string_view anyOf)
    {
        if (Rest.empty() || anyOf.find(Rest.front()) == std::string_view::npos)
            return false;
        Rest.remove_prefix(1);
        return true;
    }

    std::string_view Digits()
    {
        const std::string_view digits = Rest.substr(0, Rest.find_first_not_of("0123456789"));
        Rest.remove_prefix(digits.size());
        return digits;
    }

    bool Number(int& value)
    {
        const auto parsed = Strings::Parse<int>(Digits());
        value = parsed.value_or(0);
        return parsed.has_value();
    }

    bool Date(DateTime::Parts& parts)
    {
        return Number(parts.Year) && Skip("-/") && Number(parts.Month) && Skip("-/") && Number(parts.Day);
    }

    bool TimeOfDay(DateTime::Parts& parts)
    {
        // Seconds may be left out, but a second colon must be followed by them.
        if (!Number(parts.Hour) || !Skip(":") || !Number(parts.Minute) || (Skip(":") && !Number(parts.Second)))
            return false;
        if (!Skip("."))
            return true;
        const std::string fraction(Digits());
        // Padding and cutting to three digits reads ".5" as 500 and ".12345" as 123. It also gives
        // stoi something to read when there are no digits, a case refused on the next line.
        parts.Millisecond = std::stoi((fraction + "000").substr(0, 3));
        return !fraction.empty();
    }

    bool Offset(minutes& offset)
    {
        if (Skip("Z"))
            return true;
        // The sign is looked at before Skip consumes it, and applies to hours and minutes alike:
        // "-05:30" is -330 minutes.
        const int sign = Rest.starts_with('-') ? -1 : 1;
        int hour = 0;
        int minute = 0;
        if (!Skip("+-") || !Number(hour) || !Skip(":") || !Number(minute) || hour > 14 || minute > 59)
            return false;
        offset = sign * (hours(hour) + minutes(minute));
        return true;
    }
};

} // namespace

DateTime::DateTime(int64_t reading, Zone zone) : _reading(reading), _zone(zone)
{
    checkRange(wholeSeconds(reading));
}

DateTime::DateTime(const Parts& parts, Zone zone) : _zone(zone)
{
    const auto reading = readingOf(parts);
    if (!reading)
        throw OutOfRangeError("There is no such date or time");
    _reading = *reading;
}

DateTime DateTime::Now()
{
    return FromUnixMilliseconds(Time::WallMilliseconds()).ToLocal();
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds)
{
    return {milliseconds, Zone::Utc};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds)
{
    // Checked before the multiplication, which could overflow for a huge count.
    checkRange(seconds);
    return FromUnixMilliseconds(seconds * 1000);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Scanner scanner{Strings::Trim(text)};
    Parts parts;
    if (!scanner.Date(parts) || (scanner.Skip(" T") && !scanner.TimeOfDay(parts)))
        return std::nullopt;

    // Whatever follows the date or time has to be an offset, and nothing may follow that.
    const bool hasOffset = !scanner.Rest.empty();
    minutes offset(0);
    const auto reading = readingOf(parts);
    if (!reading || (hasOffset && !scanner.Offset(offset)) || !scanner.Rest.empty())
        return std::nullopt;
    if (!hasOffset)
        return DateTime(*reading, Zone::Unspecified);
    try {
        // A clock ahead of UTC shows a later time, so the offset is subtracted: 07:08+08:00 is
        // 23:08 UTC on the day before.
        return FromUnixMilliseconds(*reading - milliseconds(offset).count()).ToLocal();
    } catch (const OutOfRangeError&) {
        // Near either end of the range, the offset or the local zone can push a valid date outside
        // it.
        return std::nullopt;
    }
}

DateTime::Parts DateTime::ToParts() const
{
    const sys_time<milliseconds> moment{milliseconds(_reading)};
    // Rounding down keeps the time of day positive before 1970: a reading of -1 is 23:59:59.999 on
    // 31 December 1969.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = static_cast<int>(time.hours().count()),
            .Minute = static_cast<int>(time.minutes().count()),
            .Second = static_cast<int>(time.seconds().count()),
            .Millisecond = static_cast<int>(time.subseconds().count())};
}

DateTime DateTime::WithZone(Zone zone) const
{
    return {_reading, zone};
}

DateTime DateTime::ToLocal() const
{
    // An unspecified reading counts as the device's own, so only the mark changes.
    if (_zone != Zone::Utc)
        return WithZone(Zone::Local);
    const std::time_t instant = wholeSeconds(_reading);
    std::tm local{};
    localtime_r(&instant, &local);
    // The offset is the one in force at that instant, daylight saving included.
    return {_reading + local.tm_gmtoff * 1000, Zone::Local};
}

int64_t DateTime::ToUnixMilliseconds() const
{
    if (_zone == Zone::Utc)
        return _reading;
    const std::time_t reading = wholeSeconds(_reading);
    std::tm local{};
    // This only splits the reading into calendar fields, which mktime then takes as local time. In
    // a zone at +08:00 its result is 28,800 seconds less than the reading, and that difference is
    // applied to the milliseconds.
    gmtime_r(&reading, &local);
    // Lets mktime find out whether daylight saving applies. The 0 left by gmtime_r would claim
    // standard time and put summer readings off.
    local.tm_isdst = -1;
    return _reading + (std::mktime(&local) - reading) * 1000;
}

int64_t DateTime::ToUnixSeconds() const
{
    return wholeSeconds(ToUnixMilliseconds());
}

std::string DateTime::ToString(std::string_view pattern) const
{
    if (pattern.empty())
        pattern = "yyyy-MM-dd HH:mm:ss";
    const Parts parts = ToParts();
    std::string text;
    while (!pattern.empty()) {
        // Takes a run of one repeated character: "HH:mm" splits into "HH", ":" and "mm". The
        // minimum covers the last run, where the search finds nothing.
        const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += textOfRun(pattern.front(), length, parts);
        pattern.remove_prefix(length);
    }
    return text;
}

} // namespace Veltra
