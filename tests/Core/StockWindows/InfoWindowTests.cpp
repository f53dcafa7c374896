/*
 * Checks information windows, where a tap either cuts the opening animation short or closes the
 * window, depending on how far it has come. The three window types build on each other: the first
 * can be skipped, the second forces its opening to be watched once, and the third also refuses to
 * close by tap. A stored preference carries the "already watched" mark from one opening to the
 * next.
 */
#include "Core/Window/InfoWindowBase.h"
#include "Engine/Host/PreferenceStore.h"
#include "Support/Pointer.h"
#include "Support/TestContent.h"
#include "Support/WindowSceneTest.h"

namespace Veltra::Core {
namespace {

struct UI_Hint : InfoWindowBase {
    static WindowOptionsAttribute DeclareOptions() { return {.IsShowLoading = false, .IsMaskClickAtOpened = false}; }
};

struct UI_Lesson : UI_Hint {
    bool IsFirstTimeForceWaitAnim() const override { return true; }
};

struct UI_Notice : UI_Lesson {
    bool CanCloseByMaskClick() const override { return false; }
};

class InfoWindows : public WindowSceneTest {
protected:
    template <class T>
    static std::shared_ptr<T> open(const std::string& layout = R"("from": "UI/Common/Dialog")")
    {
        // The template is named after the window type, so each type gets its own layout before it
        // is opened.
        TestContent::AddFile(TypeName<T>() + ".template.json",
                             "{" + layout + R"(, "components": {"WindowBindComponent": {}}})");
        return Await(WindowMgr::I().OpenWindow<T>());
    }

    static void tapThePanel() { Pointer::Tap(Find("UI")); }
};

TEST_F(InfoWindows, ATapCutsTheOpeningShortAndTheNextOneCloses)
{
    const auto hint = open<UI_Hint>();
    tapThePanel();
    Step();
    EXPECT_EQ(Find("UIContent")->GetTransform()->LocalScale(), Vector3(1));
    EXPECT_FALSE(hint->IsOpening());

    // The task is taken before the closing tap so that it can observe the destruction.
    const Task<WindowContext> closed = hint->WaitForDestroy();
    tapThePanel();
    ASSERT_TRUE(closed.IsDone());
    EXPECT_EQ(closed.Result().SourceWindow, hint);
    EXPECT_FALSE(PreferenceStore::HasKey("UI_Hint_FIRST_TIME_SAVE_KEY"));
}

TEST_F(InfoWindows, AForcedOpeningMustBeWatchedOnlyOnce)
{
    // The rounds depend on each other: in the first the tap cannot shorten the opening and the
    // mark is 0; the second finds the 1 left by the first and can be skipped.
    for (const bool isFirstTime : {true, false}) {
        const auto lesson = open<UI_Lesson>();
        tapThePanel();
        Step();
        EXPECT_EQ(lesson->IsOpening(), isFirstTime);
        EXPECT_EQ(PreferenceStore::GetInt("UI_Lesson_FIRST_TIME_SAVE_KEY"), isFirstTime ? 0 : 1);
        Settle();
        tapThePanel();
        EXPECT_TRUE(lesson->isDestroyed());
    }
}

TEST_F(InfoWindows, OneThatTapsDoNotCloseStillRemembersThatItWasWatched)
{
    const auto notice = open<UI_Notice>();
    Settle();
    // This tap does not close the window, yet the opening counts as watched.
    tapThePanel();
    EXPECT_TRUE(notice->Visible());
    EXPECT_EQ(PreferenceStore::GetInt("UI_Notice_FIRST_TIME_SAVE_KEY"), 1);
}

TEST_F(InfoWindows, ABareTemplateOpensAtOnceAndClosesAtTheFirstTap)
{
    const auto hint = open<UI_Hint>(R"("children": [])");
    tapThePanel();
    EXPECT_TRUE(hint->isDestroyed());

    // This content does not come from the shared dialog and opens without a wait, so even the type
    // that forces one closes at the first tap.
    const auto lesson =
        open<UI_Lesson>(R"("children": [{"name": "UIContent", "size": [400, 400], "components": {"Image": {}}}])");
    tapThePanel();
    EXPECT_TRUE(lesson->isDestroyed());
}

} // namespace
} // namespace Veltra::Core
