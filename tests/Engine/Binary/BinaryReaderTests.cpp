/*
 * Checks that BinaryReader fills a record from bytes by its field list, and that it refuses data
 * that is cut short or claims too much. The default values are chosen to differ from the data, so
 * that a member that was not read shows.
 */
#include "Engine/Binary/BinaryReader.h"

#include <gtest/gtest.h>

namespace Veltra {
namespace {

using namespace std::string_view_literals;

enum class Rarity : uint8_t { Common, Rare };

struct Reward {
    int16_t Count = -5;
    VELTRA_FIELDS(Reward, (), Count)
};

struct Chest {
    bool IsOpen = false;
    Rarity Grade = Rarity::Common;
    float Weight = 0;
    std::vector<std::optional<Reward>> Rewards;
    OrderedMap<std::string, std::optional<int8_t>> Odds;
    std::optional<std::string> Note = "set";
    // The data announces six members and this is the seventh, so it keeps its 9. That is how older
    // data stays readable after a field is added at the end.
    int32_t AddedLater = 9;
    VELTRA_FIELDS(Chest, (), IsOpen, Grade, Weight, Rewards, Odds, Note, AddedLater)
};

// Numbers are little-endian: 34 12 is 0x1234. In place of a member count, FF marks a record that
// is absent, while 00 is a record whose members all keep their defaults. The sv suffix keeps the
// zero bytes.
constexpr auto ChestBytes = "\x06\x01\x01\0\0\xC0\x3F"                    // six members; open, rare, 1.5
                            "\x03\0\0\0\x01\x34\x12\xFF\x00"              // rewards: whole, none, without members
                            "\x02\0\0\0\x01\0\0\0x\0\x01\xFF\0\0\0\0\x00" // odds
                            "\xFF\xFF\xFF\xFF"sv;                         // no note

TEST(BinaryReader, ReadsARecordByItsFieldList)
{
    const Chest chest = BinaryReader(ChestBytes).Read<Chest>();
    EXPECT_TRUE(chest.IsOpen);
    EXPECT_EQ(chest.Grade, Rarity::Rare);
    EXPECT_EQ(chest.Weight, 1.5f);
    ASSERT_EQ(chest.Rewards.size(), 3u);
    EXPECT_EQ(chest.Rewards[0]->Count, 0x1234);
    EXPECT_FALSE(chest.Rewards[1]);
    EXPECT_EQ(chest.Rewards[2]->Count, -5);
    EXPECT_EQ(chest.Odds, (decltype(chest.Odds){{"x", -1}, {"", std::nullopt}}));
    EXPECT_FALSE(chest.Note);
    EXPECT_EQ(chest.AddedLater, 9);
}

TEST(BinaryReader, RefusesCutAndOversizedData)
{
    for (size_t length = 0; length < ChestBytes.size(); ++length)
        EXPECT_THROW(BinaryReader(ChestBytes.substr(0, length)).Read<Chest>(), FormatError) << length;
    // Two members are announced, but Reward lists one.
    EXPECT_THROW(BinaryReader("\x02\0\0\0\0"sv).Read<Reward>(), FormatError);
    // A count of 2,147,483,647 with no elements behind it must be refused as malformed.
    EXPECT_THROW(BinaryReader("\xFF\xFF\xFF\x7F").Read<std::vector<Chest>>(), FormatError);
    EXPECT_THROW((BinaryReader("\x03\0\0\0xyz"sv).Read<std::array<uint8_t, 2>>()), FormatError);
}

} // namespace
} // namespace Veltra
