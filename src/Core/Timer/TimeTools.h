#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra::Core {

/// How many units a duration shows: one, up to two, or all.
enum class TimeFormat : int32_t { Single, Double, Full };
VELTRA_ENUM(TimeFormat, Single, Double, Full)

/// The device's clock, the server's clock and durations as text. Timestamps count from 1970 in UTC.
class TimeTools {
public:
    static constexpr const char* FMT_MM_SS = "{mm}:{ss}";
    static constexpr const char* FMT_HH_MM = "{hh}:{mm}";
    static constexpr const char* FMT_HH_MM_SS = "{hh}:{mm}:{ss}";
    static constexpr const char* FMT_DD_HH_MM_SS_CN = "{dd}天{HH}时{mm}分{ss}秒";
    static constexpr const char* FMT_DD_MM_YYYY = "{DD}/{MM}/{YYYY}";

    /// Writes a duration in units from a threshold on (an hour unless set), and by a template below it.
    class FormatBuilder {
    public:
        explicit FormatBuilder(int64_t seconds) : _seconds(seconds) {}

        /// Without it, the template serves for every duration.
        FormatBuilder& SetAbove(TimeFormat format);
        /// Without it, the text below the threshold is empty.
        FormatBuilder& SetBelow(std::string pattern);
        FormatBuilder& SetThreshold(int64_t seconds);
        /// The units y, d, h, m and s in place of the Chinese ones.
        FormatBuilder& SetLetter(bool isLetter);
        std::string Build() const;

    private:
        std::string _below;
        bool _isLetter = false;
        int64_t _threshold = 3600;
        std::optional<TimeFormat> _above;
        int64_t _seconds;
    };

    static int64_t GetLocalTimestampMillisecond();
    static int64_t GetLocalTimestampSecond();

    /// Sets the server clock, which then runs, and jumps, with the device's. Until this call the two are equal.
    static void SyncServerTime(int64_t serverTime, int32_t timeZone);
    /// Server time minus local time, in milliseconds.
    static int64_t TimeOffset();
    /// As given to `SyncServerTime`; nothing here uses it.
    static int32_t TimeZone();

    static int64_t GetServerTimestampMillisecond();
    static int64_t GetServerTimestampSecond();

    /// The server's second that far from now.
    static int64_t GetTimestampAfterSeconds(int32_t seconds);
    static int64_t GetTimestampAfterMinutes(int32_t minutes);
    static int64_t GetTimestampAfterHours(int32_t hours);
    static int64_t GetTimestampAfterDays(int32_t days);

    /// In seconds. A date that is not marked as UTC counts as local.
    static int64_t DateTimeToTimestamp(const DateTime& dateTime);
    /// The reading in UTC, marked with no zone.
    static DateTime TimestampToDateTime(int64_t unixTimestampSeconds);

    /// The largest units that are not zero, as in "1时3秒"; "0秒" for no time or less. A year has 365 days.
    static std::string FormatDuration(int64_t seconds, TimeFormat format);

    /// Fills {d} days, {h} hours in all, {H} hours of the day, {m} minutes and {s} seconds, each with at least two
    /// digits when its letter is doubled. {YYYY}, {YY}, {MM} and {DD} take `seconds` for a timestamp. Negative
    /// seconds count as 0.
    static std::string FormatDuration(int64_t seconds, std::string_view pattern);

    static FormatBuilder FormatDuration(int64_t seconds) { return FormatBuilder(seconds); }
};

} // namespace Veltra::Core
