/*
 * Parses text into JsonValue trees, edits and compares them, and writes them out again. The checks
 * compare exact text, so key order and number forms count, and errors are compared down to line
 * and column. Parsing and writing share one depth limit.
 */
#include "Engine/Base/Errors.h"
#include "Engine/Json/JsonValue.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Veltra {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(JsonValue, TextSurvivesARoundTripWithItsOrderAndItsNumbers)
{
    const std::string text = R"({"z":[1,-9223372036854775808,18446744073709551615,0.1,2.0,1e+100],)"
                             R"("a":{"":null,"中":"é\"\\\n\u0001😀"},"m":[true,[],{}]})";
    EXPECT_EQ(JsonValue::Parse(text).ToJson(), text);
    // The three bytes in front are a UTF-8 byte order mark, which the parser has to skip, as it
    // does the added indentation.
    EXPECT_EQ(JsonValue::Parse("\xEF\xBB\xBF" + JsonValue::Parse(text).ToJson(JsonLayout::Indented)).ToJson(), text);
}

TEST(JsonValue, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue)
{
    JsonValue json = JsonValue::Parse(R"({"a":1,"b":2,"a":3,"c":4,"b":5,"d":6})");
    EXPECT_EQ(json.ToJson(), R"({"a":3,"b":5,"c":4,"d":6})");

    // Setting a key that exists keeps its place, and a new key goes to the end.
    json.Set("b", 0.1f);
    json.Set("e", "x");
    EXPECT_TRUE(json.Remove("a"));
    EXPECT_EQ(json.ToJson(), R"({"b":0.1,"c":4,"d":6,"e":"x"})");
    EXPECT_TRUE(json["a"].IsNull());
    // Equality ignores the order of keys and treats 6 and 6.0 as the same.
    EXPECT_EQ(json, JsonValue::Object({{"e", "x"}, {"d", 6.0}, {"c", 4}, {"b", 0.1}}));
    // As doubles these two would round to the same number, so whole numbers must be compared as
    // such.
    EXPECT_NE(JsonValue(INT64_MAX), JsonValue(INT64_MAX - 1));
}

TEST(JsonValue, BadTextGivesAPositionAndQuotesNothing)
{
    // The explicit length of 8 keeps the zero byte in the text. In the last case the brackets
    // inside the quoted text do not count: eight characters open one level, so column 136 opens
    // level 129.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "JSON ends too early at line 1, column 1"},
        {R"({"token":"secret)", "JSON ends too early at line 1, column 17"},
        {"{\n  \"token\": secret}", "malformed JSON at line 2, column 12"},
        {"{} secret", "malformed JSON at line 1, column 4"},
        {"\"\xFF\"", "malformed JSON at line 1, column 2"},
        {std::string("1\0secret", 8), "malformed JSON at line 1, column 2"},
        {"[1e999]", "malformed JSON at line 1, column 6"},
        {R"(["[\"[",)" + std::string(100000, '['), "JSON nested too deeply at line 1, column 136"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { JsonValue::Parse(c.text); }, ThrowsMessage<FormatError>(StrEq(c.message)));
}

TEST(JsonValue, WritesOnlyWhatCanBeReadBack)
{
    EXPECT_EQ(JsonValue("a\xFF").ToJson(), "\"a\uFFFD\"");
    EXPECT_THROW(JsonValue(NAN).ToJson(), FormatError);

    JsonValue deepest = JsonValue::Parse(std::string(JsonValue::MaxDepth, '[') + std::string(JsonValue::MaxDepth, ']'));
    EXPECT_NO_THROW(deepest.ToJson());
    // One level more than MaxDepth could be written but not parsed again, so writing refuses it
    // too.
    EXPECT_THROW(JsonValue::Array({deepest}).ToJson(), FormatError);
}

} // namespace
} // namespace Veltra
