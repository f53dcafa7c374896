#include "Core/Timer/TimeTools.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Time.h"

#include <algorithm>
#include <atomic>

namespace Veltra::Core {
namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t Year = 365 * Day;

struct ServerClock {
    std::atomic<int64_t> Offset = 0;
    std::atomic<int32_t> Zone = 0;
};
RunState<ServerClock> serverClock;

std::string inUnits(int64_t seconds, TimeFormat format, bool isLetter)
{
    constexpr struct {
        int64_t Seconds;
        const char* Chinese;
        const char* Letter;
    } Units[] = {{Year, "年", "y"}, {Day, "天", "d"}, {Hour, "时", "h"}, {Minute, "分", "m"}, {1, "秒", "s"}};

    if (seconds <= 0)
        return "0秒";
    size_t unitsLeft = format == TimeFormat::Single ? 1 : format == TimeFormat::Double ? 2 : std::size(Units);
    std::string text;
    for (const auto& unit : Units) {
        if (unitsLeft == 0 || seconds < unit.Seconds)
            continue;
        text += ToText(seconds / unit.Seconds) + (isLetter ? unit.Letter : unit.Chinese);
        seconds %= unit.Seconds;
        --unitsLeft;
    }
    return text;
}

std::string withDate(std::string text, int64_t timestamp)
{
    constexpr std::pair<const char*, const char*> Placeholders[] = {
        {"{YYYY}", "yyyy"}, {"{YY}", "yy"}, {"{MM}", "MM"}, {"{DD}", "dd"}};
    for (const auto& [placeholder, datePattern] : Placeholders) {
        // Asked first, because a plain duration may be too long to be a date.
        if (Strings::Contains(text, placeholder))
            text = Strings::Replace(text, placeholder, DateTime::FromUnixSeconds(timestamp).ToString(datePattern));
    }
    return text;
}

std::string withDuration(std::string text, int64_t seconds)
{
    const std::pair<char, int64_t> values[] = {{'d', seconds / Day},
                                               {'h', seconds / Hour},
                                               {'H', seconds % Day / Hour},
                                               {'m', seconds % Hour / Minute},
                                               {'s', seconds % Minute}};
    for (const auto& [letter, value] : values) {
        text = Strings::Replace(text, std::string{'{', letter, letter, '}'}, ToText(value, "D2"));
        text = Strings::Replace(text, std::string{'{', letter, '}'}, ToText(value));
    }
    return text;
}

} // namespace

TimeTools::FormatBuilder& TimeTools::FormatBuilder::SetAbove(TimeFormat format)
{
    _above = format;
    return *this;
}

TimeTools::FormatBuilder& TimeTools::FormatBuilder::SetBelow(std::string pattern)
{
    _below = std::move(pattern);
    return *this;
}

TimeTools::FormatBuilder& TimeTools::FormatBuilder::SetThreshold(int64_t seconds)
{
    _threshold = seconds;
    return *this;
}

TimeTools::FormatBuilder& TimeTools::FormatBuilder::SetLetter(bool isLetter)
{
    _isLetter = isLetter;
    return *this;
}

std::string TimeTools::FormatBuilder::Build() const
{
    return _above && _seconds >= _threshold ? inUnits(_seconds, *_above, _isLetter) : FormatDuration(_seconds, _below);
}

int64_t TimeTools::GetLocalTimestampMillisecond()
{
    return Time::WallMilliseconds();
}

int64_t TimeTools::GetLocalTimestampSecond()
{
    return GetLocalTimestampMillisecond() / 1000;
}

void TimeTools::SyncServerTime(int64_t serverTime, int32_t timeZone)
{
    serverClock->Offset = serverTime - GetLocalTimestampMillisecond();
    serverClock->Zone = timeZone;
}

int64_t TimeTools::TimeOffset()
{
    return serverClock->Offset;
}

int32_t TimeTools::TimeZone()
{
    return serverClock->Zone;
}

int64_t TimeTools::GetServerTimestampMillisecond()
{
    return GetLocalTimestampMillisecond() + TimeOffset();
}

int64_t TimeTools::GetServerTimestampSecond()
{
    return GetServerTimestampMillisecond() / 1000;
}

int64_t TimeTools::GetTimestampAfterSeconds(int32_t seconds)
{
    return GetServerTimestampSecond() + seconds;
}

int64_t TimeTools::GetTimestampAfterMinutes(int32_t minutes)
{
    return GetServerTimestampSecond() + minutes * Minute;
}

int64_t TimeTools::GetTimestampAfterHours(int32_t hours)
{
    return GetServerTimestampSecond() + hours * Hour;
}

int64_t TimeTools::GetTimestampAfterDays(int32_t days)
{
    return GetServerTimestampSecond() + days * Day;
}

int64_t TimeTools::DateTimeToTimestamp(const DateTime& dateTime)
{
    return dateTime.ToUnixSeconds();
}

DateTime TimeTools::TimestampToDateTime(int64_t unixTimestampSeconds)
{
    return DateTime::FromUnixSeconds(unixTimestampSeconds).WithZone(DateTime::Zone::Unspecified);
}

std::string TimeTools::FormatDuration(int64_t seconds, TimeFormat format)
{
    return inUnits(seconds, format, false);
}

std::string TimeTools::FormatDuration(int64_t seconds, std::string_view pattern)
{
    seconds = std::max<int64_t>(seconds, 0);
    return withDuration(withDate(std::string(pattern), seconds), seconds);
}

} // namespace Veltra::Core
