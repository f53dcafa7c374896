/*
 * Opens the ready-made alert, confirmation, toast, blank and loading windows through the facade
 * functions and works them with simulated taps. Callbacks made by note() collect in one string,
 * which the tests compare and empty between rounds. Other tests cover repeated requests while a
 * window is open or closing, which windows block taps, and whether Chinese and French texts fit.
 */
#include "Core/Window/Stock/UI_Alert.h"
#include "Core/Window/Stock/UI_Confirm.h"
#include "Core/Window/Stock/UI_Tips.h"
#include "Core/Window/Stock/WindowFacadeTools.h"
#include "Core/Window/WindowLoading.h"
#include "Engine/Base/Utf.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Support/Pointer.h"
#include "Support/Screenshot.h"
#include "Support/WindowSceneTest.h"

#include <gmock/gmock.h>

namespace Veltra::Core {
namespace {

using namespace WindowFacadeTools;

class StockWindows : public WindowSceneTest {
protected:
    Action<> note(const std::string& what)
    {
        // The mark is added when the callback runs and a window is still on top, so an expected
        // text without it also proves that the window had closed first.
        return [this, what] { calls += what + (WindowMgr::I().CurrentTopWindow() ? " too early;" : ";"); };
    }

    template <class T>
    static bool isOpen()
    {
        return WindowMgr::I().IsWindowExistsOrLoading<T>();
    }

    /// Every label shows all of its text, at a size that can be read and inside the canvas.
    static void expectReadable(const std::string& window, const std::string& language)
    {
        const std::string shot = window + "-" + language;
        const auto labels = Scene::FindAll<UI::TextPro>();
        for (const Ref<UI::TextPro>& label : labels)
            label->SetFont(Resources::Load<Font>("Font/aot_" + language));
        // Layout depends on the font just set, so it has to settle before the picture and the
        // measurements.
        Settle();
        Screenshot{shot};
        EXPECT_FALSE(labels.empty()) << shot;
        for (const Ref<UI::TextPro>& label : labels) {
            const TextLayout& layout = label->Layout();
            const Rect area = label->GetTransform()->GetRect();
            // Cut-off text would have fewer laid-out characters than the string has code points.
            // Bytes would not do: 金币不足 has 4 code points but 12 bytes in UTF-8.
            EXPECT_GE(layout.Characters().size(), Utf::CodePointCount(label->Text())) << label->Text();
            EXPECT_GE(layout.UsedFontSize(), 30) << label->Text();
            EXPECT_LE(area.Size().x, 1000) << label->Text();
            // The last line must not sink below the bottom edge of its label.
            EXPECT_GE(layout.Lines().back().Baseline, area.Min().y) << label->Text();
        }
        // Labels are gathered from the whole scene, so this window must be gone before the next
        // one is measured.
        WindowMgr::I().CloseAllWindow();
        Settle();
    }

    std::string calls;
};

TEST_F(StockWindows, AnAlertIsGoneBeforeItsCallbacksRun)
{
    // The callback of the tapped button runs before the one shared by both buttons.
    for (const auto& [button, expected] : {std::pair{"BtnSure", "sure;either;"}, {"BtnClose", "close;either;"}}) {
        ShowAlert({"Title", "OK", "Body", note("either"), note("close"), note("sure")});
        // Requested while the first alert is open and not shown: the texts stay those of the
        // first, and "second" is never called.
        ShowAlert({.TextTitle = "Second", .OnSureOrCloseClick = note("second"), .HideCloseBtn = true});
        Settle();
        EXPECT_EQ(TextOf("TxtTitle") + TextOf("TxtDesc") + TextOf("TxtSure"), "TitleBodyOK");

        // A tap beside the buttons neither closes the alert nor adds a sound to the two expected
        // below.
        Pointer::Tap({10, 10});
        Tap(button);
        EXPECT_EQ(std::exchange(calls, ""), expected);
        EXPECT_THAT(std::exchange(Sounds, {}), testing::ElementsAre("Sfx_window_open", "Sfx_button_click"));
    }
}

TEST_F(StockWindows, AnAlertsCallbackMayOpenTheNextAlert)
{
    ShowAlert({.OnSureOrCloseClick = note("first"),
               .OnSureClick = [] { ShowAlert({.TextTitle = "Next", .HideCloseBtn = true}); }});
    Settle();
    Tap("BtnSure");
    Settle();
    EXPECT_EQ(TextOf("TxtTitle"), "Next");
    EXPECT_FALSE(Scene::Find("BtnClose"));
    EXPECT_THAT(calls, testing::StartsWith("first"));
}

TEST_F(StockWindows, EachButtonOfAConfirmationGivesOneAnswer)
{
    const struct {
        const char* button;
        bool closeConfirms;
        const char* answer;
    } cases[] = {{"BtnSure", false, "sure;"},
                 {"BtnCancel", true, "cancel;"},
                 {"BtnClose", false, "cancel;"},
                 {"BtnClose", true, "sure;"}};
    for (const auto& c : cases) {
        ShowConfirm(
            {.OnCancelClick = note("cancel"), .OnSureClick = note("sure"), .CloseUseSureCallback = c.closeConfirms});
        Settle();
        Tap(c.button);
        EXPECT_EQ(std::exchange(calls, ""), c.answer) << c.button;
    }
}

TEST_F(StockWindows, AConfirmationFillsInUnsetTextsEachTimeItBecomesVisible)
{
    const auto texts = [] { return TextOf("TxtTitle") + "|" + TextOf("TxtSure") + "|" + TextOf("TxtCancel"); };
    const ConfirmArgs empty{.TextTitle = "", .TextBtnSure = "", .TextBtnCancel = ""};
    ShowConfirm({});
    // The window is already visible, so these arguments change nothing; once it has been hidden,
    // the same call does set the texts.
    ShowConfirm(empty);
    EXPECT_EQ(texts(), "Confirm|Sure|Cancel");

    WindowMgr::I().HideWindow<UI_Confirm>();
    ShowConfirm(empty);
    EXPECT_EQ(texts(), "||");
}

TEST_F(StockWindows, ASecondTipReplacesTheFirstAndRestartsItsTime)
{
    ShowTip("first");
    RunFor(1);
    ShowTip("second");
    Step();
    EXPECT_EQ(TextOf("TxtTxt"), "second");
    // The replaced tip fades in from the start again, so one frame later it is still mostly
    // transparent.
    EXPECT_LT(Find("UIContent")->GetComponent<CanvasGroup>()->Alpha(), 0.5f);

    // By now 2.9 s have passed since the first tip but 1.9 s since the second, whose time counts.
    RunFor(1.9f);
    // The display time follows scaled time: 5 s at scale 0 do not bring the closing any nearer.
    Time::SetScale(0);
    RunFor(5);
    EXPECT_FALSE(WindowMgr::I().GetWindow<UI_Tips>()->IsClosing());
    Time::SetScale(1);
    Settle();
    EXPECT_FALSE(isOpen<UI_Tips>());
    EXPECT_THAT(Sounds, testing::IsEmpty());
}

TEST_F(StockWindows, ATipIsNotLostToTheToastThatIsClosing)
{
    // A negative duration makes the tip start closing within a few frames.
    ShowTip("brief", -1);
    Step(3);
    ASSERT_TRUE(WindowMgr::I().GetWindow<UI_Tips>()->IsClosing());

    // Requested while the old toast is closing, this tip must still appear and get its own second:
    // it is there after 1 s and gone after 2.
    ShowTip("next", 1);
    RunFor(1);
    EXPECT_EQ(TextOf("TxtTxt"), "next");
    RunFor(1);
    EXPECT_FALSE(isOpen<UI_Tips>());
}

TEST_F(StockWindows, TheBlankAndTheLoadingWindowKeepTapsFromWhatIsBelowButTheToastDoesNot)
{
    ShowAlert({.OnSureClick = note("sure")});
    ShowBlank();
    Settle();
    // The blank window swallows this tap; if it reached the alert, "sure;" would already be noted
    // and the alert closed.
    Tap("BtnSure");
    HideBlank();

    // Hiding with nothing shown has no effect and does not cancel the request that follows.
    HideLoading();
    ShowLoading("");
    ShowLoading("Ignored");
    Settle();
    EXPECT_EQ(TextOf("TxtTip"), "Loading...");
    Tap("BtnClose");
    // Requests are not counted: one hide ends the loading window after two shows, or the last tap
    // could not reach the button.
    HideLoading();
    ASSERT_TRUE(isOpen<UI_Alert>());

    ShowTip("A toast");
    Settle();
    // Moves the toast right over the button, so the tap has to pass through it.
    Find("UI_Tips/UIContent")->GetTransform()->SetPosition(Find("BtnSure")->GetTransform()->Position());
    Tap("BtnSure");
    EXPECT_EQ(calls, "sure;");
}

TEST_F(StockWindows, TheIndicatorTurnsItsSpinner)
{
    // The indicator starts out inactive, so the search must include inactive objects.
    Scene::FindFirst<WindowLoading>(Search::IncludeInactive)->Show();
    RunFor(1.5f);
    Screenshot{};
    const Ref<Transform> spinner = Find("Spinner")->GetTransform();
    const float before = spinner->LocalEulerAngles().z;
    Step(3);
    EXPECT_LT(spinner->LocalEulerAngles().z, before);
}

TEST_F(StockWindows, ChineseAndLongFrenchTextsFit)
{
    const struct {
        std::string language, title, sure, cancel, problem, question, tip, loading;
    } cases[] = {
        {"zh", "提示", "确定", "取消", "网络连接失败，请检查网络设置后重试。",
         "退出后本关的进度将不会保存，确定要退出吗？", "金币不足", "正在加载资源…"},
        {"fr", "Connexion interrompue", "Réessayer maintenant", "Annuler",
         "Impossible de télécharger les ressources du jeu. Veuillez vérifier votre connexion à Internet, libérer un "
         "peu d’espace de stockage sur votre appareil, puis réessayer dans quelques instants.",
         "Votre progression dans ce niveau ne sera pas enregistrée. Voulez-vous vraiment quitter la partie ?",
         "Vous n’avez pas assez de pièces d’or pour acheter cet objet. Revenez après la prochaine récolte !",
         "Téléchargement des ressources en cours..."}};
    // Each round shows one window at a time, because expectReadable closes it again before the
    // next is opened.
    for (const auto& c : cases) {
        ShowAlert({c.title, c.sure, c.problem});
        expectReadable("alert", c.language);
        ShowConfirm({c.title, c.question, c.sure, c.cancel});
        expectReadable("confirm", c.language);
        ShowTip(c.tip);
        expectReadable("toast", c.language);
        ShowLoading(c.loading);
        expectReadable("loading", c.language);
    }
}

} // namespace
} // namespace Veltra::Core
