/*
 * Turns records, enums, containers and dynamic values into JSON and back, and compares the exact
 * text or the exact error message. Item, Chest and Look list their fields with VELTRA_FIELDS, and
 * that list gives both the order of writing and the names that reading looks up. Options then add
 * strictness, a place prefix and callbacks for values that have no form of their own. Converters
 * sit in a registry outside the calls, so the test that registers them also takes them out.
 */
#include "Engine/Base/AnyValue.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Json/Json.h"
#include "Engine/Json/JsonConverters.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The gap between 0 and 5 makes a written number differ from the position in the list, so mixing
// up the two shows.
enum class Rarity : uint8_t { Common, Epic = 5 };
VELTRA_ENUM(Rarity, Common, Epic)

struct Item {
    int32_t id = 0;
    Rarity rarity = Rarity::Common;
    VELTRA_FIELDS(Item, (), id, rarity)
};

// The defaults of weight and name differ from zero and empty, which lets a test tell a field left
// alone from one that was overwritten.
struct Chest : Item {
    float weight = 1;
    uint64_t seed = 0;
    std::string name = "chest";
    std::optional<std::string> note;
    std::vector<Item> items;
    OrderedMap<std::string, bool> flags;
    std::shared_ptr<Chest> inner;
    VELTRA_FIELDS(Chest, (Item), weight, seed, name, note, items, flags, inner)
};

struct Look {
    Vector3 scale{1, 1, 1};
    Color tint;
    Rarity rarity = Rarity::Common;
    std::vector<Ref<Object>> targets;
    VELTRA_FIELDS(Look, (), scale, tint, rarity, targets)
};

TEST(Json, RecordsGoOutInFieldOrderAndComeBack)
{
    // The base's fields come first, and inner is left null. The seed is the largest 64-bit number,
    // which a double could not hold exactly.
    Chest chest{{7, Rarity::Epic}, 0.1f, UINT64_MAX, "", "", {{-1}}, {{"z", true}, {"a", false}}};
    const std::string text = R"({"id":7,"rarity":5,"weight":0.1,"seed":18446744073709551615,"name":"","note":"",)"
                             R"("items":[{"id":-1,"rarity":0}],"flags":{"z":true,"a":false},"inner":null})";
    // The weight has to come out in the short form of a float; widened to a double it would read
    // 0.10000000149011612.
    EXPECT_EQ(Json::Write(chest), text);
    EXPECT_EQ(Json::Write(Json::Read<Chest>(text)), text);
}

TEST(Json, UnknownKeysAreIgnoredAndNoneStaysApartFromEmpty)
{
    // "ID" does not match id because case counts, so id stays 0. A null empties name rather than
    // leaving "chest", while {} builds a new inner record with its own defaults.
    const auto chest = Json::Read<Chest>(R"({"ID":3,"extra":[1],"name":null,"note":null,"items":null,"inner":{}})");
    EXPECT_EQ(chest.id, 0);
    EXPECT_EQ(chest.weight, 1);
    EXPECT_EQ(chest.name, "");
    EXPECT_FALSE(chest.note);
    ASSERT_TRUE(chest.inner);
    EXPECT_EQ(chest.inner->name, "chest");

    // Blank text counts as null: an optional takes it as no value, and a plain record refuses it.
    EXPECT_FALSE(Json::Read<std::optional<Item>>("null"));
    EXPECT_FALSE(Json::Read<std::optional<Item>>(" "));
    EXPECT_THROW(Json::Read<Item>(" "), FormatError);
}

TEST(Json, AMismatchNamesItsPlaceAndNotItsValue)
{
    // The path is built from field names, indices and map keys, as in inner.items[1].id.
    // 2147483648 is one more than an int32_t holds. The word "secret" stands in several inputs and
    // must be in no message.
    const std::pair<const char*, const char*> cases[] = {
        {R"("secret")", "expected an object, found a text"},
        {R"({"inner":{"items":[{},{"id":2147483648}]}})", "inner.items[1].id: the number does not fit in 32 bits"},
        {R"({"id":1.5})", "id: expected a whole number within 64 bits, found a number"},
        {R"({"id":null})", "id: expected a whole number within 64 bits, found null"},
        {R"({"seed":-1})", "seed: expected a whole number that is not negative, found a number"},
        {R"({"weight":1e60})", "weight: the number does not fit in 32 bits"},
        {R"({"rarity":"secret"})", "rarity: Rarity has no such value"},
        {R"({"flags":{"a":"secret"}})", "flags.a: expected a boolean, found a text"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Json::Read<Chest>(text); }, ThrowsMessage<FormatError>(StrEq(message)));
}

TEST(Json, HandWrittenFilesHaveShortFormsAndAreCheckedStrictly)
{
    std::vector<std::string> seen;
    // Strict turns an unknown key into an error, and Place is put before each path in the
    // messages. ReadOther is called for the object references in targets, which the reader cannot
    // make itself.
    const Json::ReadOptions options{.Strict = true,
                                    .Place = "look",
                                    .ReadOther = [&](TypedPointer, const JsonValue& json, const std::string& place) {
                                        // AsText throws for a value that is not text, and the
                                        // reader adds the place to that error. The last fault
                                        // below relies on this.
                                        seen.push_back(place + "=" + json.AsText());
                                    }};

    // The two numbers fill x and y, and z keeps its default of 1. In the colour, 33 is 51/255 =
    // 0.2 and 80 is 128/255 = 0.5019608.
    const auto look =
        Json::Read<Look>(R"({"scale":[2,3],"tint":"#FF003380","rarity":"Epic","targets":["A"]})", options);
    EXPECT_THAT(seen, testing::ElementsAre("look.targets[0]=A"));
    // Readable writes the enum by name instead of as 5. WriteOther supplies the text for the
    // reference, whatever the reference holds.
    EXPECT_EQ(Json::Write(look, {.Readable = true, .WriteOther = [](TypedPointer) { return "A"; }}),
              R"({"scale":[2.0,3.0,1.0],"tint":[1.0,0.0,0.2,0.5019608],"rarity":"Epic","targets":["A"]})");
    // Without WriteOther there is no way to write the reference in targets, so the whole call
    // fails.
    EXPECT_THROW(Json::Write(look), FormatError);

    const std::pair<const char*, const char*> faults[] = {
        {R"({"tnit":1})", "look.tnit: Look has no such field"},
        {R"({"scale":[1]})", "look.scale: expected 3 numbers"},
        {R"({"tint":"#12345G"})", "look.tint: expected a colour as #RRGGBB or #RRGGBBAA"},
        {R"({"rarity":"Rare"})", "look.rarity: Rarity has no value \"Rare\""},
        {R"({"targets":["A",2]})", "look.targets[1]: expected a text, found a number"},
    };
    for (const auto& [text, message] : faults)
        EXPECT_THAT([&] { Json::Read<Look>(text, options); }, ThrowsMessage<FormatError>(StrEq(message)));
}

TEST(Json, DynamicValuesAreWrittenAsWhatTheyHold)
{
    using Bag = OrderedMap<std::string, AnyValue>;
    // The big number is 2 to the power of 40, beyond 32 bits. An enum held in an AnyValue goes out
    // by name, unlike the rarity field inside the item, which stays a number.
    const Bag bag{{"none", {}},
                  {"count", 3},
                  {"big", int64_t{1} << 40},
                  {"item", Json::ToValue(Item{4})},
                  {"text", Rarity::Epic}};
    const std::string text = R"({"none":null,"count":3,"big":1099511627776,"item":{"id":4,"rarity":0},"text":"Epic"})";
    EXPECT_EQ(Json::Write(bag), text);

    const auto read = Json::Read<Bag>(text);
    // A small whole number has to come back equal to the int that went in, not merely print alike.
    EXPECT_EQ(read.At("count"), AnyValue(3));
    EXPECT_EQ(Json::Write(read), text);
}

TEST(Json, ARingOfRecordsIsAnErrorNotACrash)
{
    const auto chest = std::make_shared<Chest>();
    chest->inner = chest;
    EXPECT_THROW(Json::Write(chest), FormatError);
    // The chest owns itself here, so without this its count would never reach zero and it would
    // leak.
    chest->inner = nullptr;
}

TEST(Json, ConvertersWinOverTheBuiltInFormUntilUnregistered)
{
    const std::vector times{DateTime({2024, 3, 5, 7, 8, 9, 500})};
    JsonConverters::RegisterExporter<DateTime>([](const DateTime& time) { return time.ToParts().Year; });
    // The importer is tied to numbers. In the mixed array below, 2001 goes through it, while the
    // text still takes the built-in form.
    JsonConverters::RegisterImporter<DateTime>(JsonValue::Kind::Number,
                                               [](const JsonValue& year) { return DateTime({year.AsInt32()}); });
    EXPECT_EQ(Json::Write(times), "[2024]");
    EXPECT_EQ(Json::Read<std::vector<DateTime>>(R"([2001,"2024-03-05T07:08:09.500"])"),
              (std::vector{DateTime({2001}), times[0]}));

    // The registrations outlast this test unless removed, and would change how later tests in the
    // same process read and write a DateTime.
    JsonConverters::UnregisterExporters();
    JsonConverters::UnregisterImporters();
    EXPECT_EQ(Json::Write(times), R"(["2024-03-05T07:08:09.500"])");
    EXPECT_THROW(Json::Read<DateTime>("2001"), FormatError);
}

} // namespace
} // namespace Veltra
