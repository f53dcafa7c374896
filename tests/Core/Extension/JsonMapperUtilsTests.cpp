#include "Core/Extension/JsonMapperUtils.h"

#include "Core/Extension/DictionaryExtension.h"
#include "Engine/Base/DateTime.h"
#include "Support/EngineTest.h"

#include <sstream>

namespace Veltra::Core {
namespace {

struct Letter {
    int32_t id = 0;
    DateTime sent;
    VELTRA_FIELDS(Letter, (), id, sent)
};

using JsonMapperUtilsTest = EngineTest;

TEST_F(JsonMapperUtilsTest, RoundTripsThroughFilesWithCustomConverters)
{
    const std::string path = TempFolder() + "/letter.json";
    EXPECT_THROW(JsonMapperUtils::ToObjectFromFile<Letter>(path), FileNotFoundError);

    JsonMapperUtils::RegisterCustomConverters();
    JsonMapperUtils::ToJsonToFile(Letter{7, DateTime({2024, 3, 5, 7, 8, 9, 500})}, path);
    EXPECT_EQ(Files::Read(path), R"({"id":7,"sent":"2024-03-05 07:08:09"})");

    JsonMapperUtils::RegisterImporter<int32_t, int32_t>([](int32_t id) { return -id; });
    const auto letter = JsonMapperUtils::ToObjectFromFile<Letter>(path);
    EXPECT_EQ(letter.id, -7);
    EXPECT_EQ(letter.sent, DateTime({2024, 3, 5, 7, 8, 9}));

    std::stringstream stream;
    JsonMapperUtils::ToJson(letter, stream);
    EXPECT_EQ(JsonMapperUtils::ToWrapper([](const JsonValue& json) { return json["id"].AsInt32(); }, stream), -7);
}

TEST_F(JsonMapperUtilsTest, OnlyTheTypedTextFormsLogAFailure)
{
    const std::string json = "{secret";
    std::istringstream stream(json);
    EXPECT_THROW(JsonMapperUtils::ToObject(json), FormatError);
    EXPECT_THROW(JsonMapperUtils::ToObject<Letter>(stream), FormatError);
    EXPECT_EQ(LogText(), "");

    Letter letter;
    EXPECT_THROW(JsonMapperUtils::ToObject<Letter>(json), FormatError);
    EXPECT_THROW(JsonMapperUtils::ToObject(json, {&TypeOf<Letter>(), &letter}), FormatError);
    EXPECT_EQ(Logged("JsonMapperUtils -> T ToObject<T>(): Failed to deserialize JSON string : ", LogLevel::Error), 1);
    EXPECT_EQ(Logged("Failed to deserialize JSON string to Letter: ", LogLevel::Error), 1);
    EXPECT_EQ(Logged("secret"), 0);

    EXPECT_THROW(JsonMapperUtils::ToObjectWithLogging<Letter>(json), FormatError);
    EXPECT_EQ(Logged("JSON Deserialization failed for JSON: {secret\nError: ", LogLevel::Error), 1);
}

TEST(DictionaryExtension, WritesEachKindOfValue)
{
    const OrderedMap<std::string, AnyValue> map = {
        {"a", 1.5f}, {"b", "x\"\\y"}, {"c", nullptr}, {"d", true}, {"e", LogLevel::Info}};
    EXPECT_EQ(DictionaryExtension::ToJson(map, " "),
              "{\n \"a\": 1.5,\n \"b\": \"x\\\"\\\\y\",\n \"c\": null,\n \"d\": true,\n \"e\": \"Info\"\n}");
    EXPECT_EQ(DictionaryExtension::ToJson(DictionaryExtension::TextMap()), "{}");
}

TEST(DictionaryExtension, CallsTheSetterOnlyForAFittingValue)
{
    const DictionaryExtension::TextMap map = {{"whole", " 42 "}, {"real", "4.2"}, {"empty", ""}};
    std::string trace;
    for (const char* key : {"whole", "real", "empty", "absent"}) {
        DictionaryExtension::TryGetInt(map, key, [&](int32_t value) { trace += ToText(value); });
        DictionaryExtension::TryGetString(map, key, [&](std::string value) { trace += "[" + value + "]"; });
    }
    EXPECT_EQ(trace, "42[ 42 ][4.2][]");
}

} // namespace
} // namespace Veltra::Core
