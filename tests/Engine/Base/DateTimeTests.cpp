/*
 * Checks DateTime's conversions between UTC, local time and Unix time, and its parsing of date
 * text. The fixture pins the process's time zone around each test, so that the expected local
 * times do not depend on the machine.
 */
#include "Engine/Base/DateTime.h"

#include "Engine/Base/Errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Veltra {
namespace {

class DateTimeTest : public testing::Test {
    void SetUp() override
    {
        // POSIX counts the offset westwards, so EAST-8 lies eight hours ahead of UTC.
        setenv("TZ", "EAST-8", 1);
        tzset();
    }

    void TearDown() override
    {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(DateTimeTest, ConvertsBetweenZonesAndUnixTime)
{
    const DateTime utc = DateTime::FromUnixMilliseconds(-1);
    EXPECT_EQ(utc.ToString("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_EQ(utc.ToUnixSeconds(), -1);
    EXPECT_EQ(utc.ToLocal().ToString(), "1970-01-01 07:59:59");
    EXPECT_EQ(utc.ToLocal().ToUnixMilliseconds(), -1);
    // A default DateTime is midnight of 1970-01-01 in local time, hence eight hours before the
    // Unix epoch.
    EXPECT_EQ(DateTime().ToUnixSeconds(), -8 * 3600);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), OutOfRangeError);
}

TEST_F(DateTimeTest, ParsesOnlyRealDates)
{
    // Text with an offset comes out in local time: 07:08:09 at -01:30 is 08:38:09 UTC, which is
    // 16:38:09 here.
    const std::pair<const char*, const char*> cases[] = {
        {"2024/2/29", "2024-02-29 00:00:00.000"},
        {" 2024-03-05 07:08:09.5 ", "2024-03-05 07:08:09.500"},
        {"2024-03-05T20:00Z", "2024-03-06 04:00:00.000"},
        {"2024-03-05T07:08:09-01:30", "2024-03-05 16:38:09.000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text).value().ToString("yyyy-MM-dd HH:mm:ss.fff"), expected);
    // The last text is a real UTC time, but eight hours more would take it into the year 10000.
    for (const char* text : {"", "2023-02-29", "2024-03-05 24:00", "2024-03-05 07", "2024-03-05x", "9999-12-31T23:00Z"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

} // namespace
} // namespace Veltra
