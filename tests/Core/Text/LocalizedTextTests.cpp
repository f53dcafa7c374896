#include "Core/Localization/LocalizationSystem.h"
#include "Core/UI/Text/TextProSdf.h"
#include "Core/UI/Text/UIExtension.h"
#include "Support/Pointer.h"
#include "Support/TestContent.h"
#include "TextProTest.h"

namespace Veltra::Core::UI {
namespace {

struct TwoLanguages : ILocalizationProvider {
    std::shared_ptr<Font> LanguageFont = FixedWidthFont();

    void ReleaseFont(LanguageType) override {}
    Task<std::shared_ptr<Font>> LoadFontAsync(LanguageType) override { co_return LanguageFont; }
    Table LoadConfigFormEditor(LanguageType) override { return std::nullopt; }

    Table LoadConfig(LanguageType language) override
    {
        if (language == LanguageType::French)
            return {{{"HI", "<link id='fr'>Salut</link>"}, {"SDF", "<link=fr>Salut</link> !"}}};
        return {{{"HI", "你好"}, {"SDF", "你好"}, {"PAIR", "{1}:{0}"}}};
    }
};

class LocalizedTextTest : public TextProTest {
protected:
    LocalizedTextTest() { localization.UseLocalizationProvider(provider).LoadLanguageConfig(); }

    std::shared_ptr<TwoLanguages> provider = std::make_shared<TwoLanguages>();
    LocalizationSystem& localization = LocalizationSystem::I();
};

TEST_F(LocalizedTextTest, LabelsFollowTheLanguageAndTheFontAsTheirSwitchesSay)
{
    const auto keyed = makeLabel(std::string(Links) + R"(, "m_LocalizationTextExtend": {"m_Key": "HI"})");
    const auto keyless = makeLabel(R"("m_Text": "own", "m_LocalizationTextExtend": {"m_ChangeFont": false})");
    const auto off =
        makeLabel(R"("m_Text": "own", "m_LocalizationTextExtend": {"m_Key": "HI", "m_UseLocalization": false})");
    makeLabel(R"("m_LocalizationTextExtend": {"m_Key": "HI"})")->Owner()->DestroyNow();
    EXPECT_EQ(keyed->Text(), "你好");
    EXPECT_EQ(keyed->GetFont(), font);

    localization.SwitchLanguage(LanguageType::French);
    Await(localization.LoadFont());
    EXPECT_EQ(keyed->Text(), "Salut");
    EXPECT_EQ(keyless->Text() + off->Text(), "ownown");
    EXPECT_EQ(keyed->GetFont(), provider->LanguageFont);
    EXPECT_EQ(off->GetFont(), provider->LanguageFont);
    EXPECT_EQ(keyless->GetFont(), font);
    EXPECT_EQ(makeLabel()->GetFont(), provider->LanguageFont);
}

TEST_F(LocalizedTextTest, SettersFormatAndOnlyThePlainOneRespectsTheFontSwitch)
{
    Await(localization.LoadFont());
    const auto label = makeLabel(R"("m_LocalizationTextExtend": {"m_ChangeFont": false})");
    UIExtension::SetText(label, "plain");
    EXPECT_EQ(label->Text(), "plain");
    EXPECT_EQ(label->GetFont(), font);

    UIExtension::SetTextLng(label, "PAIR", 3, "a");
    EXPECT_EQ(label->GetFont(), provider->LanguageFont);
    EXPECT_THROW(UIExtension::SetTextLng(label, "PAIR", 3), FormatError);
    EXPECT_EQ(label->Text(), "a:3");
    UIExtension::SetTextLng(label, "PAIR");
    EXPECT_EQ(label->Text(), "{1}:{0}");
    UIExtension::SetTextLng(label, "ABSENT", 1);
    EXPECT_EQ(label->Text(), "noConfig");

    label->Owner()->DestroyNow();
    ClearLog();
    UIExtension::SetText(label, "late");
    UIExtension::SetTextLng(label, "ABSENT", 1);
    EXPECT_EQ(LogText(), "");
}

TEST_F(LocalizedTextTest, AutoTextParsesTypedMarkUpAndKeepsWhatWasParsedBefore)
{
    localization.SwitchLanguage(LanguageType::French);
    const std::string autoText = R"("Com_AutoSetText": {})";
    const std::string key = R"(, "m_LocalizationTextExtend": {"m_Key": "HI"})";
    for (const std::string& source : {key, std::string(R"(, "m_Text": "<link id='a'>Salut</link>")")}) {
        const auto label = makeLabel(Links + source, autoText);
        EXPECT_EQ(label->Text(), "Salut");
        EXPECT_EQ(label->RichTextLinkExtend().GetLinkInfos().size(), 1u) << source;
    }
    EXPECT_TRUE(makeLabel(InlineImages + key, autoText)->Owner()->Find("InlineTxt_0")->IsActive());
}

TEST_F(LocalizedTextTest, DistanceFieldLabelFollowsTheLanguageAndReportsClicks)
{
    const auto sdfFont = FixedWidthFont<SdfFont>();
    TestContent::Add("hot_fr_SDF", sdfFont);
    const auto label = AddRect(canvas, {0, 0, 100, 20})->AddComponent<TextProSdf>();
    label->SetFontSize(20);
    label->SetKey("SDF");
    std::string clicked;
    label->OnLinkClicked.Add([&](const std::string& id) { clicked += id; });

    localization.SwitchLanguage(LanguageType::French);
    Await(localization.LoadSdfFont());
    EXPECT_EQ(label->GetFont(), sdfFont);
    Pointer::Tap({65, 10});
    Pointer::Press({45, 10});
    EXPECT_EQ(clicked, "");
    Pointer::Release();
    EXPECT_EQ(clicked, "fr");
}

} // namespace
} // namespace Veltra::Core::UI
