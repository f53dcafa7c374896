/*
 * Follows table data from its bytes to typed rows. The first tests pin the binary layout of a
 * bundle, byte by byte, including malformed input. The fixture then loads bundles or single assets
 * by label, where a resolver maps a name such as Config.Item to its class and the rows end up in
 * the singleton Item::I(). Load failures are reported in the log instead of being thrown, so most
 * checks count log lines next to the state of the tables.
 */
#include "Config/TableBaseCfg.h"
#include "Config/TableCfgSystem.h"
#include "Engine/Base/Brotli.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Host/Application.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/TestContent.h"

#include <gmock/gmock.h>

namespace Config {

using namespace Veltra::FrameConfig;

// The order in VELTRA_FIELDS is the order in the bytes. A record starts with its number of fields,
// so 01 07 00 00 00 sets Id to 7 and leaves the rest at their defaults.
struct ItemRow {
    int32_t Id = 0;
    std::string Name;
    std::vector<float> Odds;
    int64_t Price = 0;
    bool IsRare = false;
    VELTRA_FIELDS(ItemRow, (), Id, Name, Odds, Price, IsRare)
};
struct ItemData : ITableConfigData<ItemRow, int32_t> {};
class Item : public TableBaseCfg<Item, ItemData, ItemRow, int32_t> {};

// Has no I() at all, whereas Stranger below has one that yields no table; the two fail at
// different steps of the registration.
struct Plain {};
struct Stranger {
    static int I() { return 0; }
};

} // namespace Config

namespace Veltra::FrameConfig {
namespace {

using Config::Item;
using testing::HasSubstr;

// Turns pairs of hex digits into bytes. Empty parts are dropped, so extra spaces may be used to
// group the fields.
std::string bytes(std::string_view hex)
{
    std::string result;
    for (const std::string& pair : Strings::Split(hex, ' ', Strings::EmptyParts::Drop))
        result += static_cast<char>(std::stoi(pair, nullptr, 16));
    return result;
}

// The rows 7 and 3, each with its id alone.
const std::string TwoItems = bytes("01  02 00 00 00  07 00 00 00 01 07 00 00 00  03 00 00 00 01 03 00 00 00");

TEST(ConfigBytesBundle, ReadsBothTextFormsAndShortRecords)
{
    const ConfigBytesEntry item{"Item", "\xAA\xBB\xCC"};
    // A negative text length marks UTF-8: FB FF FF FF is -5, the complement of 4 bytes, and the
    // next number is the length in UTF-16 units. A positive length counts UTF-16 units of two
    // bytes instead.
    const std::string utf8 = "02  FB FF FF FF 04 00 00 00 49 74 65 6D  03 00 00 00 AA BB CC";
    // The first byte is the number of fields that follow: 01 leaves the data null, while 00 and FF
    // give an empty entry. A length of -1 means null and 0 means empty, and the extra byte 99
    // after the last entry is ignored.
    const std::pair<std::string, ConfigBytesEntry> cases[] = {
        {"02  04 00 00 00 49 00 74 00 65 00 6D 00  03 00 00 00 AA BB CC", item},
        {utf8 + " 99", item},
        {"02  FF FF FF FF  00 00 00 00", {std::nullopt, ""}},
        {"02  00 00 00 00  FF FF FF FF", {"", std::nullopt}},
        {"01  02 00 00 00 3D D8 00 DE", {"😀", std::nullopt}},
        {"00", {}},
        {"FF", {}},
    };
    // The prefix is a bundle with one field, a list of one entry.
    for (const auto& [hex, entry] : cases)
        EXPECT_EQ(ConfigBytesBundle::Deserialize(bytes("01 01 00 00 00 " + hex))->entries, std::vector{entry}) << hex;
    EXPECT_EQ(ConfigBytesBundle{{item}}.Serialize(), bytes("01 01 00 00 00 " + utf8));
}

TEST(ConfigBytesBundle, RefusesCountsAndLengthsThatDoNotFit)
{
    // Covers missing input, too many fields, counts below -1, and lengths larger than the bytes
    // that are left. 01 FF FF FF 7F 00, for example, claims 2147483647 entries with a single byte
    // to read them from.
    for (const char* hex :
         {"", "02", "01 FE FF FF FF", "01 FF FF FF 7F 00", "01 01 00 00 00 03", "01 01 00 00 00 01 FF FF FF 7F",
          "01 01 00 00 00 01 00 00 00 80 01 00 00 00", "01 01 00 00 00 01 FE FF FF FF 07 00 00 00 41",
          "01 01 00 00 00 02 00 00 00 00 FE FF FF FF", "01 01 00 00 00 02 00 00 00 00 02 00 00 00 AA"})
        EXPECT_THROW(ConfigBytesBundle::Deserialize(bytes(hex)), FormatError) << hex;
}

class TableCfgSystemTest : public EngineTest {
protected:
    static TableCfgSystem& tables() { return TableCfgSystem::I(); }

    static void loadBundle(const std::string& file)
    {
        TestContent::AddFile("Bundle.bytes", file, {"Tables"});
        Await(tables().LoadAllConfigsFromBundleByLabelAsync("Tables", ResolverOf<Item>()));
    }

    /// What `pack` says of an app with this one table.
    std::string packItems(const std::string& rows)
    {
        WriteFile("game/addresses.json", R"([{"files": "Tables/*", "bundle": "All", "labels": ["Tables"]}])");
        WriteFile(
            "game/Tables/Item.json",
            R"({"columns": {"Id": "int32", "Name": "string", "Odds": "float[]", "Price": "int64", "IsRare": "bool"},
                      "rows": [)" +
                rows + "]}");
        ChildProcess pack({ChildProcess::BuiltProgram("pack"), "--content", TempFolder() + "/game", "--cdn",
                           TempFolder() + "/cdn", "--app", TempFolder() + "/app"});
        // An empty result means success, which is why a good table is expected to equal the empty
        // string.
        return pack.WaitForExit() == 0 ? "" : pack.Output();
    }

    // Of the four entries the third alone is usable. The null data that follows under the same
    // name must not wipe its rows.
    const std::string plainBundle =
        ConfigBytesBundle{{{"Unknown", ""}, {"", TwoItems}, {"Item", TwoItems}, {"Item", std::nullopt}}}.Serialize();
};

TEST_F(TableCfgSystemTest, PackedTableSourcesLoadAsTypedRows)
{
    // Both rows have the id 1, so the second is refused. The next two sources fail on a number in
    // a text column and on a row with one cell for five columns.
    EXPECT_THAT(packItems(R"([1, "a", [], 0, true], [1, "b", [], 0, true])"),
                HasSubstr("Item.json: row 2: an earlier"));
    EXPECT_THAT(packItems(R"([1, 2, [], 0, true])"), HasSubstr("row 1"));
    EXPECT_THAT(packItems("[1]"), HasSubstr("one cell for each column"));
    // 5000000000 does not fit into 32 bits, so it shows that Price keeps its full width on the
    // way.
    ASSERT_EQ(packItems(R"([9, "宝石", [0.25, 4], 5000000000, true], [2, "", [], -1, false])"), "");
    Application::SetStreamingAssetsFolder(TempFolder() + "/app");

    Await(tables().LoadAllConfigsFromBundleByLabelAsync("Tables", ResolverOf<Item>()));
    EXPECT_TRUE(tables().IsAllConfigsInitialized());
    EXPECT_EQ(Logged("[TableCfgMgr] Bundle sizes: compressed="), 1);
    ASSERT_EQ(tables().GetConfig<Item>(), &Item::I());
    const auto gem = Item::I().GetData(9);
    EXPECT_EQ(std::tie(gem->Name, gem->Odds, gem->Price, gem->IsRare),
              std::tuple("宝石", std::vector{0.25f, 4.0f}, 5'000'000'000, true));
    // The row with id 2 is last, so the list keeps the order of the source and is not sorted by
    // id.
    EXPECT_EQ(Item::I().GetDataList().back()->Id, 2);
    EXPECT_FALSE(Item::I().GetData(1));

    // Checked after some time has passed, so handles may be released with a delay.
    RunFor(3.1f);
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
}

TEST_F(TableCfgSystemTest, PlainBundleLoadsAfterBrotliHasFailedAndSkipsWhatItCannotUse)
{
    // The bytes are tried as Brotli first. That failure is logged once, and the same bytes are
    // then read as a plain bundle.
    loadBundle(plainBundle);
    EXPECT_TRUE(tables().IsAllConfigsInitialized());
    EXPECT_EQ(Item::I().GetCount(), 2);
    EXPECT_EQ(Logged("[TableCfgMgr] Error decompressing bundle: "), 1);
    EXPECT_EQ(Logged("[TableCfgMgr] Config data type 'Config.UnknownData' not found"), 1);
    // One line for Brotli and one for the unknown type; the entries without a name or without data
    // are skipped silently.
    EXPECT_EQ(Logged("[TableCfgMgr]"), 2);
}

TEST_F(TableCfgSystemTest, EmptyAndDamagedBundlesRegisterNothing)
{
    const std::string stream = Brotli::Compress(plainBundle);
    // In turn: a null bundle, one without fields, an empty list, a null list, a stream cut by one
    // byte, a valid stream of other text, and an empty file.
    for (const std::string& file :
         {bytes("FF"), bytes("00"), bytes("01 00 00 00 00"), bytes("01 FF FF FF FF"),
          stream.substr(0, stream.size() - 1), Brotli::Compress("no record"), std::string()}) {
        loadBundle(file);
        EXPECT_EQ(TakeLogged("[TableCfgMgr] Bundle is empty or invalid"), 1);
        EXPECT_FALSE(tables().IsAllConfigsInitialized() || tables().HasConfig("Item"));
    }
}

TEST_F(TableCfgSystemTest, LoadsOneAssetForEachTableAndReportsFailuresInTheLog)
{
    TestContent::AddFile("Tables/Item.bytes", TwoItems, {"Tables"});
    Await(tables().LoadAllConfigsByLabelAsync("Tables", ResolverOf<Item>()));
    EXPECT_TRUE(tables().IsAllConfigsInitialized() && Item::I().HasKey(7));

    // A load that finds nothing also resets the flag which the successful load before it had set.
    Await(tables().LoadAllConfigsByLabelAsync("Other", ResolverOf<Item>()));
    EXPECT_EQ(Logged("[TableCfgMgr] No config assets found with label: Other"), 1);
    EXPECT_FALSE(tables().IsAllConfigsInitialized());

    Await(tables().LoadAllConfigsByLabelAsync(
        "Tables", [](const std::string&) -> std::optional<TableType> { throw Error("no types today"); }));
    EXPECT_EQ(Logged("[TableCfgMgr] Error loading configs: no types today\n"), 1);
    EXPECT_FALSE(tables().IsAllConfigsInitialized());
}

TEST_F(TableCfgSystemTest, ClassesThatAreNoTablesAreSkipped)
{
    const std::pair<std::optional<TableType>, const char*> cases[] = {
        {std::nullopt, "Config type 'Config.X' not found"},
        {TableType::Of<Config::Plain>(), "Config type 'Config.X' does not have 'I' property"},
        {TableType::Of<Config::Stranger>(), "Failed to get instance of 'Config.X'"},
    };
    for (const auto& c : cases) {
        const auto resolver = [&](const std::string& name) { return name == "Config.X" ? c.first : TableType{}; };
        tables().DeserializeSingleCfg("X", TwoItems, resolver).Result();
        EXPECT_EQ(Logged(c.second), 1);
        EXPECT_FALSE(tables().HasConfig("X"));
    }
}

TEST_F(TableCfgSystemTest, TableUnderTwoNamesIsRegisteredAlthoughItsDataFailed)
{
    // The single byte promises one field that never comes, so reading fails. The table is still
    // registered, under the name asked for and under its own.
    tables().DeserializeSingleCfg("item", "\x01", [](const std::string&) { return TableType::Of<Item>(); }).Result();
    EXPECT_EQ(Logged("[Item] 加载配置失败："), 1);
    EXPECT_TRUE(tables().HasConfig("item") && tables().HasConfig("Item"));

    tables().ClearConfig("item");
    EXPECT_TRUE(!tables().HasConfig("item") && tables().HasConfig("Item"));
    tables().ClearAllConfigs();
    // Both names lead to one object, so it is cleared once through each of them.
    EXPECT_EQ(Logged("[Item] 配置已清空"), 2);
    EXPECT_EQ(tables().GetConfig<Item>(), nullptr);
    EXPECT_EQ(Logged("[TableCfgMgr] Config 'Item' not found"), 1);
}

TEST_F(TableCfgSystemTest, TableKeepsItsRowsThroughBadDataAndLosesThemOnClear)
{
    Item& items = Item::I();
    EXPECT_TRUE(!items.GetData(7) && !items.HasKey(7) && items.GetCount() == 0);
    EXPECT_EQ(TakeLogged("[Item] 配置未加载"), 1);

    items.Deserialize(TwoItems);
    const auto seven = items.GetDataList().front();
    // The full data has 23 bytes, and 20 end inside the second row's id. Neither this nor the null
    // table may replace the rows already loaded.
    items.Deserialize(TwoItems.substr(0, 20));
    items.Deserialize("\xFF");
    EXPECT_EQ(Logged("[Item] 反序列化失败：得到 null", LogLevel::Error), 1);
    EXPECT_EQ(items.GetData(7), seven);

    items.Clear();
    EXPECT_TRUE(!items.IsInitialized() && !items.GetData(7) && items.GetDataDic().empty());
    // GetData and GetDataDic have stayed silent on the cleared table; GetDataList is the call that
    // warns.
    EXPECT_EQ(Logged("配置未加载"), 0);
    EXPECT_TRUE(items.GetDataList().empty());
    EXPECT_EQ(Logged("配置未加载"), 1);
    // A row handed out earlier outlives Clear, because the caller shares its ownership.
    EXPECT_EQ(seven->Id, 7);

    items.Deserialize(bytes("01 FF FF FF FF"));
    EXPECT_EQ(Logged("[Item] Items 为空"), 1);
}

} // namespace
} // namespace Veltra::FrameConfig
