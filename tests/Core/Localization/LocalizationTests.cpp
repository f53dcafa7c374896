/*
 * Drives the localization singleton through a scripted provider, covering text lookup, the chosen
 * language, change listeners and the loading of plain and SDF fonts. The fixture hands its
 * provider to the system, and a test then edits the provider's tables or completes a pending font
 * by hand, so the moment a load ends is under the test's control. A load takes whatever source
 * NextFont holds at that time, which is why a completed source is swapped for a new one before
 * another load starts.
 */
#include "Core/Localization/LocalizationExtension.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Text/SdfFont.h"
#include "Support/EngineTest.h"
#include "Support/FixedWidthFont.h"
#include "Support/TestContent.h"

namespace Veltra::Core {
namespace {

using LocalizationExtension::GetLngTxt;
using FontSource = CompletionSource<std::shared_ptr<Font>>;

struct Provider : ILocalizationProvider {
    std::map<LanguageType, Table> Tables;
    FontSource NextFont;
    int Releases = 0;

    void ReleaseFont(LanguageType) override { ++Releases; }
    Task<std::shared_ptr<Font>> LoadFontAsync(LanguageType) override { return NextFont.GetTask(); }
    // Indexing a language without an entry creates an empty table, so such a language reads as
    // having no configuration rather than failing.
    Table LoadConfig(LanguageType type) override { return Tables[type]; }
    Table LoadConfigFormEditor(LanguageType) override { return std::nullopt; }
};

struct Localization : EngineTest {
    const std::shared_ptr<Provider> provider = std::make_shared<Provider>();
    LocalizationSystem& system = LocalizationSystem::I().UseLocalizationProvider(provider);
};

TEST_F(Localization, TheFirstTextOfAKeyStaysAndAMissingOneFallsBack)
{
    // No table has been loaded and no fallback is passed, so the lookup answers with its built-in
    // text and logs an error.
    EXPECT_EQ(GetLngTxt("ok"), "noConfig");
    EXPECT_EQ(Logged("语言配置表为空 ...", LogLevel::Error), 1);

    provider->Tables[LanguageType::Chinese] = {{{"ok", "好"}, {"ok", "行"}}};
    system.LoadLanguageConfig();
    // Loading again adds to what is there. "ok" keeps 好, the first of its two texts in the first
    // table, and ignores the later 是, while the new key "no" is taken in.
    provider->Tables[LanguageType::Chinese] = {{{"ok", "是"}, {"no", "不"}}};
    system.LoadLanguageConfig();

    EXPECT_EQ(GetLngTxt("ok", "fallback"), "好");
    EXPECT_EQ(GetLngTxt("no"), "不");
    // Keys are case-sensitive, so "OK" does not find "ok".
    EXPECT_EQ(GetLngTxt("OK", "fallback"), "fallback");
    EXPECT_EQ(Logged(" key:OK Can't find data!", LogLevel::Error), 1);
}

TEST_F(Localization, TheChoiceOutlastsTheRunAndUnknownMeansChinese)
{
    provider->Tables[LanguageType::French] = {{{"ok", "D'accord"}}};
    system.SwitchLanguage(LanguageType::French);
    EXPECT_EQ(GetLngTxt("ok"), "D'accord");
    Restart();

    EXPECT_EQ(LocalizationSystem::I().GetLanguageType(), LanguageType::French);
    LocalizationSystem::I().SetLanguageType(LanguageType::Unknown);
    EXPECT_EQ(LocalizationSystem::I().GetLanguageType(), LanguageType::Chinese);
    EXPECT_EQ(LocalizationExtension::GetLngDesc(static_cast<LanguageType>(-1)), nullptr);
    // The provider was given to the system before the restart and not again since, so loading has
    // nothing to ask and throws.
    EXPECT_THROW(LocalizationSystem::I().LoadLanguageConfig(), InvalidOperationError);
}

TEST_F(Localization, ListenersMayChangeTheListWhileItIsNotified)
{
    std::string heard;
    const Action<> removed = [&] { heard += "removed "; };
    const Action<> added = [&] { heard += "added "; };
    const Action<> first = [&] {
        heard += "first ";
        // Both changes happen in the middle of a round: "removed" is dropped before its turn
        // comes, and "added" is first heard in the following round.
        system.RemoveLanguageChangeListener(removed);
        system.AddLanguageChangeListener(added);
    };
    system.AddFontChangeListener([&] { heard += "font "; });
    // Adding "first" twice registers it once; otherwise it would be heard twice in each round.
    for (const Action<>& listener : {first, first, removed})
        system.AddLanguageChangeListener(listener);

    system.SwitchLanguage(LanguageType::English);
    // Switching to the language already in use still notifies the listeners, which gives the
    // second half of the expected string.
    system.SwitchLanguage(LanguageType::English);
    EXPECT_EQ(heard, "first font first added font ");
}

TEST_F(Localization, WaitersShareEachFontLoadAndNoneWaitsForever)
{
    // This wait begins before any load exists and ends with the outcome of the next one, here its
    // error.
    const auto early = system.AwaitFontLoaded();
    const auto failing = system.LoadFont();
    // The exchange installs a new source before the old one completes, so code resumed by the
    // completion already sees the new one.
    std::exchange(provider->NextFont, {}).TrySetError(std::make_exception_ptr(IoError("no disk")));
    EXPECT_THROW(failing.Result(), IoError);
    EXPECT_THROW(early.Result(), IoError);

    system.LoadFont().Forget();
    std::exchange(provider->NextFont, {}).TrySetResult(nullptr);
    EXPECT_EQ(system.AwaitFontLoaded().Result(), nullptr);

    const auto font = FixedWidthFont();
    system.LoadFont().Forget();
    const auto waiting = system.AwaitFontLoaded();
    std::exchange(provider->NextFont, {}).TrySetResult(font);
    EXPECT_EQ(waiting.Result(), font);

    system.SwitchLanguage(LanguageType::English);
    system.LoadFont().Forget();
    provider->NextFont.TrySetResult(nullptr);
    // A load that ends with null leaves the earlier font in place, so there is nothing to release.
    EXPECT_EQ(system.CurrFont(), font);
    EXPECT_EQ(provider->Releases, 0);
}

TEST_F(Localization, TheNewerSdfFontWinsAndAMissingOneChangesNothing)
{
    const auto english = FixedWidthFont<SdfFont>();
    TestContent::Add("hot_zh_SDF", FixedWidthFont<SdfFont>());
    TestContent::Add("hot_en_SDF", english);
    int notifications = 0;
    system.AddFontChangeListener([&] { ++notifications; });

    for (const LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
        system.SetLanguageType(language);
        // Neither load is awaited, so the Chinese one can still be under way when the English one
        // starts. The later request wins and the handle of the other font is given back.
        system.LoadSdfFont().Forget();
    }
    system.SetLanguageType(LanguageType::French);
    Await(system.LoadSdfFont());
    RunFor(4);

    EXPECT_EQ(system.CurrSdfFont(), english);
    EXPECT_EQ(ContentSystem::HandleCount("hot_en_SDF"), 1);
    EXPECT_EQ(ContentSystem::HandleCount("hot_zh_SDF"), 0);
    EXPECT_EQ(Logged("hot_fr_SDF, 缺失,沿用现有"), 1);
    EXPECT_EQ(notifications, 3);
}

} // namespace
} // namespace Veltra::Core
