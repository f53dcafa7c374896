/*
 * Tests key-value storage that adds a server tag and a user id to its keys, can let values expire,
 * and saves to disk after a delay. A provider object shared with the tests supplies the scope and
 * save settings, and changing its fields takes effect on the next call. Values pass through the
 * preference store below, which tests read directly to see the physical keys and stored text. A
 * registry entry lists the keys of each scope, and clearing works from that list.
 */
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/PreferenceStore.h"
#include "Support/EngineTest.h"

#include <cmath>

namespace Veltra::Core {
namespace {

using Store = LocalStorageSystem;

struct Scope : ILocalStorageProvider {
    std::string User;
    // With the user id left empty, physical keys have the form "T7_" plus the key.
    std::string Server = "T7";
    bool AutoSave = true;
    float Delay = 0.5f;

    std::string GetUserId() override { return User; }
    std::string GetServerTag() override { return Server; }
    bool IsAutoSaveEnabled() override { return AutoSave; }
    float GetAutoSaveDelay() override { return Delay; }
};

struct Score {
    float best = 0;
    std::string name;
    VELTRA_FIELDS(Score, (), best, name)
};

class LocalStorage : public EngineTest {
protected:
    // Expiry times are in whole seconds, while the clock counts milliseconds. This comes to
    // 1736946000, the number in the stored texts below.
    static constexpr int64_t InAnHour = StartMilliseconds / 1000 + 3600;

    LocalStorage() { Store::InitProvider(scope); }

    // Searches the whole preference file, so a short text could also match inside another key or
    // value. A missing file counts as not containing it.
    static bool isOnDisk(std::string_view text)
    {
        const std::string path = PreferenceStore::FilePath();
        return Files::Exists(path) && Strings::Contains(Files::Read(path), text);
    }

    const std::shared_ptr<Scope> scope = std::make_shared<Scope>();
};

TEST_F(LocalStorage, ANewKeyGetsTheFullScopeAndAnOldOneStaysWhereItIs)
{
    // Written past the storage system, so this key has neither tag nor user. The next one has just
    // the tag, as no user is set yet.
    PreferenceStore::SetInt("bare", 1);
    Store::SetInt("server", 1);
    scope->User = "ann";
    for (const char* key : {"bare", "server", "user"})
        Store::SetInt(key, 2);
    Store::Save();

    // A key that already exists under a narrower scope is updated there instead of being copied to
    // the user's own. Only "user" is new and gets the full scope.
    for (const char* physicalKey : {"bare", "T7_server", "T7_ann_user"})
        EXPECT_EQ(PreferenceStore::GetInt(physicalKey), 2) << physicalKey;
    EXPECT_EQ(PreferenceStore::GetString("__LocalStorage_KeyRegistry_T7_ann"), "bare|server|user");
    scope->User = "bob";
    EXPECT_EQ(Store::GetInt("user", -1), -1);
}

TEST_F(LocalStorage, ExpiringValuesHaveTheirStoredFormAndEndOnTheSecond)
{
    Store::SetInt("int", -5, InAnHour);
    Store::SetFloat("float", 0.1f, InAnHour);
    Store::SetBool("bool", true, InAnHour);
    Store::SetString("text", "中|", InAnHour);
    Store::SetString("empty", "", InAnHour);
    Store::SetObject("score", Score{2, "a"}, InAnHour);
    // The stored form is the expiry second, a bar and the payload. Text and objects are held in
    // base64, so a bar inside a text, as in "中|", cannot be mistaken for the separator.
    const std::pair<std::string, std::string> payloads[] = {
        {"int", "-5"},        {"float", "0.1"}, {"bool", "1"},
        {"text", "5LitfA=="}, {"empty", ""},    {"score", "eyJiZXN0IjoyLjAsIm5hbWUiOiJhIn0="}};
    for (const auto& [key, payload] : payloads)
        EXPECT_EQ(PreferenceStore::GetString("T7_" + key), "1736946000|" + payload);

    for (const bool isLive : {true, false}) {
        // The first round runs one millisecond before the expiry and the second exactly on it,
        // where a value already counts as expired.
        Time::UseManualClock(InAnHour * 1000 - (isLive ? 1 : 0));
        EXPECT_EQ(Store::GetInt("int", 9), isLive ? -5 : 9);
        EXPECT_EQ(Store::GetFloat("float", 9), isLive ? 0.1f : 9);
        EXPECT_EQ(Store::GetBool("bool", false), isLive);
        EXPECT_EQ(Store::GetString("text", "none"), isLive ? "中|" : "none");
        EXPECT_EQ(Store::HasKey("empty"), isLive);
        EXPECT_EQ(Store::GetObject("score", Score{9}).best, isLive ? 2 : 9);
    }
    // Reading an expired value, or asking whether it exists, removes it from the store. The
    // registry must then be empty but still present, or "absent" would come back.
    for (const auto& [key, payload] : payloads)
        EXPECT_FALSE(PreferenceStore::HasKey("T7_" + key)) << key;
    Store::Save();
    EXPECT_EQ(PreferenceStore::GetString("__LocalStorage_KeyRegistry_T7_", "absent"), "");
}

TEST_F(LocalStorage, APlainTextThatLooksExpiringReadsBackUnchanged)
{
    // These texts are stored without an expiry but are shaped like a second and a payload. Taken
    // as such, "1|2" would have ended long ago and been deleted by the first read.
    for (const char* text : {"1|2", "1|2|3", "0|", "-1|YQ==", "9223372036854775807|YQ=="}) {
        Store::SetString("k", text);
        EXPECT_EQ(Store::GetInt("k", 9), 9) << text;
        EXPECT_TRUE(Store::GetBool("k", true)) << text;
        EXPECT_TRUE(Store::HasKey("k")) << text;
        EXPECT_EQ(Store::GetString("k", ""), text);
    }
    Store::SetString("k", "a|1");
    EXPECT_EQ(PreferenceStore::GetString("T7_k"), "a|1");
}

TEST_F(LocalStorage, BadDataGivesTheDefaultAndIsKept)
{
    // This value is still an hour from its expiry, but its payload is neither a number nor base64.
    PreferenceStore::SetString("T7_k", "1736946000|2!");
    EXPECT_EQ(Store::GetInt("k", 9), 9);
    // GetBool() answers false here rather than the default of true that was passed in.
    EXPECT_FALSE(Store::GetBool("k", true));
    EXPECT_EQ(Store::GetString("k", "none"), "none");
    EXPECT_EQ(Logged("Failed to decode string: ", LogLevel::Error), 1);
    EXPECT_TRUE(Store::HasKey("k"));

    // The name is an array where the field needs a string. The error may be logged, but the stored
    // content must not appear in the log.
    Store::SetString("k", R"({"best":1,"name":["secret"]})");
    EXPECT_EQ(Store::GetObject("k", Score{9}).best, 9);
    EXPECT_EQ(Logged("Failed to deserialize object: ", LogLevel::Error), 1);
    EXPECT_EQ(Logged("secret"), 0);

    // JSON has no form for NaN, so the object cannot be written and no key may be created for it.
    Store::SetObject("nan", Score{NAN});
    EXPECT_EQ(Logged("Failed to serialize object: ", LogLevel::Error), 1);
    EXPECT_FALSE(Store::HasKey("nan"));
}

TEST_F(LocalStorage, EachWritePushesTheSaveBackInRealTime)
{
    // Stops scaled time, so that a save which waited for it would never come.
    Time::SetScale(0);
    for (int i = 0; i < 10; ++i) {
        Store::SetInt("coins", i);
        RunFor(0.3f);
    }
    // Each write comes 0.3 seconds after the last, within the delay of 0.5, so three seconds pass
    // without a save. Another 0.25 makes 0.55 since the last write, and the file then holds the 9.
    EXPECT_FALSE(isOnDisk("T7_coins"));
    RunFor(0.25f);
    EXPECT_TRUE(isOnDisk("\"T7_coins\": 9"));

    scope->Delay = 0.05f;
    // Delays below 0.1 seconds are raised to that.
    EXPECT_EQ(Store::AutoSaveDelay(), 0.1f);
    scope->AutoSave = false;
    Store::SetInt("gems", 1);
    RunFor(1);
    EXPECT_FALSE(isOnDisk("T7_gems"));
}

TEST_F(LocalStorage, ClearReachesTheKeysOfEarlierRunsAndNothingElse)
{
    Store::SetInt("paused", 1);
    // Pausing saves at once, without waiting for the delay.
    Application::SetPaused(true);
    EXPECT_TRUE(isOnDisk("\"paused\""));
    Store::SetInt("quit", 1);
    Store::SetInt("kept", 1);
    // Has the same prefix as the stored keys but is missing from the registry, so Clear() must
    // leave it alone.
    PreferenceStore::SetInt("T7_direct", 1);
    Restart();

    // After the restart no provider is set, so this call just warns. The keys must survive it for
    // the next Clear() to count them.
    Store::Clear();
    EXPECT_EQ(Logged("Not initialized! Cannot clear data.", LogLevel::Warning), 1);
    Store::InitProvider(scope);
    Store::Clear({"kept", "x", "y"});

    // The 3 is the length of the list that was passed, although "x" and "y" were never stored. The
    // double underscore in the prefix comes from the empty user id.
    EXPECT_EQ(Logged("Clear: cleared 2 keys with prefix: T7__, excluded 3 keys"), 1);
    EXPECT_FALSE(isOnDisk("paused") || isOnDisk("quit"));
    EXPECT_TRUE(isOnDisk("T7_kept") && isOnDisk("T7_direct"));
}

} // namespace
} // namespace Veltra::Core
