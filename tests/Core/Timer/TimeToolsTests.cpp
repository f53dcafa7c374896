#include "Core/Timer/TimeTools.h"

#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

constexpr int64_t Day = 86400;

using ServerClock = EngineTest;

TEST_F(ServerClock, RunsWithTheDevicesAfterASync)
{
    EXPECT_EQ(TimeTools::GetServerTimestampMillisecond(), StartMilliseconds);
    TimeTools::SyncServerTime(1'000'500, 8);
    Time::AdvanceRealTime(2);
    EXPECT_EQ(TimeTools::GetServerTimestampSecond(), 1002);
    EXPECT_EQ(TimeTools::GetTimestampAfterDays(30'000), 1002 + 30'000 * Day);
}

TEST(TimeTools, FormatsDurations)
{
    const auto mixed = [](int64_t seconds) {
        return TimeTools::FormatDuration(seconds).SetAbove(TimeFormat::Double).SetBelow(TimeTools::FMT_MM_SS);
    };
    const std::pair<std::string, const char*> cases[] = {
        {TimeTools::FormatDuration(-5, TimeFormat::Full), "0秒"},
        {TimeTools::FormatDuration(3603, TimeFormat::Double), "1时3秒"},
        {TimeTools::FormatDuration(3723, TimeFormat::Single), "1时"},
        {TimeTools::FormatDuration(366 * Day + 3723, TimeFormat::Full), "1年1天1时2分3秒"},
        {TimeTools::FormatDuration(Day + 3661, TimeTools::FMT_HH_MM_SS), "25:01:01"},
        {TimeTools::FormatDuration(Day + 3661, TimeTools::FMT_DD_HH_MM_SS_CN), "01天01时01分01秒"},
        {TimeTools::FormatDuration(-1, "{d}{H}{m}{s} {x}"), "0000 {x}"},
        {TimeTools::FormatDuration(31 * Day, "{DD}/{MM}/{YYYY} {YY} {dd}"), "01/02/1970 70 31"},
        {TimeTools::FormatDuration(INT64_MAX, "{ss}"), "07"},
        {mixed(3599).Build(), "59:59"},
        {mixed(3600).SetLetter(true).Build(), "1h"},
        {mixed(90).SetThreshold(60).Build(), "1分30秒"},
        {TimeTools::FormatDuration(7200).Build(), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace Veltra::Core
