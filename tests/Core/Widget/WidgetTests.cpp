/*
 * Checks the widgets that show changing values or switch content: image labels, countdowns,
 * progress bars, flying icons and tabs. Callbacks and page hooks append to one shared string,
 * which the tests compare with the expected order of events. Time moves when a test runs frames,
 * so a value can be read in the middle of an animation, and a widget can be interrupted or
 * destroyed there.
 */
#include "WidgetFixture.h"

#include "Core/Timer/TimerMgr.h"
#include "Core/UI/Tab/Com_TabGroup.h"
#include "Core/UI/Widget/Com_ProgressDisplayer.h"
#include "Core/UI/Widget/Com_ResourceFly.h"
#include "Core/UI/Widget/Com_Timer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Format.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Support/Pointer.h"
#include "Support/TestContent.h"

namespace Veltra::Core {
namespace {

std::string trace;

struct Widgets : WidgetTest {
    Widgets() { trace.clear(); }
    // Empties the trace as it reads it, so the next expectation sees just what came since.
    static std::string take() { return std::exchange(trace, ""); }

    Ref<Com_ImageLabelPro> imageLabel(const std::string& fields = "")
    {
        return make<Com_ImageLabelPro>(R"({"from": "UI/Common/ImageLabel", "components": {"Com_ImageLabelPro": {)" +
                                       fields + "}}}");
    }

    Ref<Com_TimerWithTextPro> countdown()
    {
        return make<Com_TimerWithTextPro>(R"({"components": {"TextPro": {}, "Com_TimerWithTextPro": {}}})");
    }

    Ref<Com_ProgressDisplayer> bar()
    {
        const auto made = make<Com_ProgressDisplayer>(
            R"({"components": {"Com_ProgressDisplayer": {"m_ImgFill": ".", "m_TxtProgress": "Text",
            "m_StageRequiredValues": [10, 20]}, "Image": {}}, "children": [{"name": "Text", "components": {"TextPro": {}}}]})");
        // Records a stage change as "from>to@value " and ends at once, so it does not hold the
        // animation up.
        made->SetStageChangedCallback([](int from, int to, int value) {
            trace += Format("{0}>{1}@{2} ", from, to, value);
            return Task<>::Completed();
        });
        return made;
    }
};

TEST_F(Widgets, AnImageLabelReusesItsImagesAndShortensNumbers)
{
    const auto label = imageLabel();
    const auto atlas = Resources::Load<SpriteAtlas>("Art/Digits");
    label->SetText("12345");
    label->SetText("3时a");
    // Five images were needed before and three now. The surplus objects stay as children but are
    // not found here, and "a", which has no sprite, keeps a disabled image in its place.
    const auto shown = label->Owner()->GetComponentsInChildren<Image>();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->GetSprite(), atlas->GetSprite("num-h"));
    EXPECT_FALSE(shown[2]->IsEnabled());
    EXPECT_EQ(label->Owner()->ChildCount(), 6u);

    label->SetValue(12345, "+", false, true, "%");
    EXPECT_EQ(label->Text(), "+12k%");
    const auto brief = imageLabel(R"("m_ShortFormatThreshold": 999)");
    // The threshold itself is still written out in full. Above it the rest is dropped: 2,500,000
    // becomes 2m.
    for (const auto& [number, text] : {std::pair{999, "999"}, {1000, "1k"}, {2'500'000, "2m"}}) {
        brief->SetValue(number);
        EXPECT_EQ(brief->Text(), text);
    }
}

TEST_F(Widgets, AnImageLabelCountsAndEndsOnTheNewestNumber)
{
    const auto label = imageLabel();
    label->SetValue(100, "", true);
    Step(3);
    EXPECT_NEAR(std::stoi(label->Text()), 18, 2);
    RunFor(0.4f);
    EXPECT_EQ(label->Text(), "100");

    label->SetValueSmooth(500, 1);
    RunFor(0.5f);
    EXPECT_NEAR(std::stoi(label->Text()), 300, 1);
    // Setting a number during a count must stop that count, or its later frames would overwrite
    // the text. The count after this one spans 4294967295, more than an int32_t holds.
    label->SetValue(INT32_MIN);
    RunFor(1);
    EXPECT_EQ(label->Text(), "-2147483648");
    label->SetValue(INT32_MAX, "", true);
    RunFor(0.5f);
    EXPECT_EQ(label->Text(), "2147483647");

    // A count that was cut short leaves nothing over for the next one.
    label->SetValue(0, "", true);
    label->Owner()->SetActive(false);
    label->SetValue(7);
    label->Owner()->SetActive(true);
    // No frame runs after this, so the text is the value that the new count starts from.
    label->SetValueSmooth(9, 1);
    EXPECT_EQ(label->Text(), "7");
}

TEST_F(Widgets, ACountdownTicksEachSecondAndKeepsItsLastText)
{
    const auto timer = countdown();
    timer->WithDuration(3).WithPrefix("<").OnEnd([](auto label) { trace += "end " + label->Text(); });
    timer->StartTimer();
    timer->OnTick([](int left) { trace += Format("{0} ", left); });
    EXPECT_EQ(timer->Owner()->GetComponent<UI::TextPro>()->Text(), "<3秒");
    RunFor(5);
    // The last tick is 1, not 0, and the end callback still finds the text of that tick.
    EXPECT_TRUE(take().ends_with("3 2 1 end <1秒"));

    timer->Clear();
    timer->StartTimer();
    EXPECT_EQ(Logged("请先调用"), 1);
}

TEST_F(Widgets, ACountdownThatEndsOrStopsAtOnceStaysQuiet)
{
    countdown()->WithDuration(0).OnEnd([](auto) { trace += "end "; }).StartTimer();
    Step(3);
    EXPECT_EQ(take(), "end ");

    const auto timer = countdown();
    // Ids are taken to rise by one, so this id tells which one the countdown would get next. The
    // first tick comes inside StartTimer() and destroys the owner, after which no timer may be
    // left under that id.
    const int32_t lastId = TimerMgr::I().SetTimeout([](auto&, int) {}, 0);
    timer->WithDuration(9).OnTick([&](int) { timer->Owner()->DestroyNow(); }).StartTimer();
    EXPECT_EQ(TimerMgr::I().GetTimerNode(lastId + 1), nullptr);
}

TEST_F(Widgets, AProgressBarSharesItsTimeAmongTheStages)
{
    const auto progress = bar();
    const auto animation = progress->SetProgress(0, 5).AnimateProgressAsync(1, 10, 3);
    // A request made while another animation runs gets a finished task and changes nothing.
    EXPECT_TRUE(progress->AnimateProgressAsync(0, 0, 1).IsDone());
    // The 3 seconds are shared by distance: 5 units remain in stage 0 and 10 follow in stage 1, so
    // they get 1 and 2 seconds. At 0.6 the value is 5 + 5 * 0.6 = 8; at 2.0 it is 5 of 20, a
    // quarter.
    RunFor(0.6f);
    EXPECT_EQ(progress->TxtProgress()->Text(), "8/10");
    RunFor(1.4f);
    EXPECT_NEAR(progress->ImgFill()->FillAmount(), 0.25f, 0.01f);
    RunFor(1.1f);
    EXPECT_TRUE(animation.IsSucceeded());

    Await(progress->AnimateProgressAsync(1, 20, 0.1f));
    Await(progress->AnimateProgressAsync(0, 3, 0.1f));
    // Filling the last stage reports it as both old and new, and going back reports value 0.
    EXPECT_EQ(take(), "0>1@10 1>1@20 1>0@0 ");
    EXPECT_EQ(progress->InitStageRequiredValues({8})
                  .SetProgress(0, 1)
                  .SetDisplayMode(DisplayMode::Percentage)
                  .TxtProgress()
                  ->Text(),
              "12%");
}

TEST_F(Widgets, AnInterruptedAnimationLeavesTheNextOneAlone)
{
    const auto progress = bar();
    const CompletionSource<> celebration;
    const auto first =
        progress->AnimateProgressAsync(0, 10, 0.1f, [&](int, int, int) { return celebration.GetTask(); });
    // By now the first animation has filled its stage and waits for the task of its callback.
    RunFor(0.2f);
    const auto second = progress->SetProgress(1, 0).AnimateProgressAsync(1, 10, 1);
    // This resumes the first animation, which must end without writing to the bar. The second one
    // then stands at half of 10.
    celebration.TrySetResult();
    EXPECT_TRUE(first.IsDone());
    RunFor(0.5f);
    EXPECT_EQ(progress->TxtProgress()->Text(), "5/20");

    progress->Owner()->Destroy();
    Step(2);
    EXPECT_TRUE(second.IsSucceeded());
}

TEST_F(Widgets, FlyIconsStartFromTheirPlacesAtEachFill)
{
    TestContent::Add("Icons/Coin", Resources::Load<Sprite>("Art/Coin"));
    const auto icons =
        make<Com_ResourceFly>(R"({"components": {"Com_ResourceFly": {"m_Icons": ["A", "B"]}}, "children": [
        {"name": "A", "position": [5, 0], "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}}]})");
    const auto a = icons->SetDataWithNode(SceneObject::Create("Copy"), 1).GetIcons().at(0);
    EXPECT_TRUE(a->Find("Copy"));
    EXPECT_FALSE(icons->Owner()->Find("B")->IsActive());

    // Puts the icon where a flight might have left it; the next fill must bring it back to x = 5.
    // Asking for 9 icons fills the 2 that exist.
    a->GetTransform()->SetLocalPosition({90, 90, 0});
    icons->SetData("Icons/{0}", "Coin", 9);
    StepUntil([&] { return a->GetComponent<Image>()->GetSprite() && !a->Find("Copy"); });
    EXPECT_EQ(a->GetTransform()->LocalPosition().x, 5);
    EXPECT_TRUE(a->GetComponent<Image>()->IsEnabled());
    EXPECT_EQ(icons->GetIcons().size(), 2u);
}

struct TracedPage : Com_TabBasePage {
    void OnFirstEnter() override { trace += Name() + ".first "; }
    void OnReEnter() override { trace += Name() + ".again "; }
    void OnLeave() override { trace += Name() + ".leave "; }
};
// Registered so that the template below can name it as a component.
VELTRA_REGISTER(TracedPage)

TEST_F(Widgets, TabsSkipLockedOnesAndMoveOffOneThatLocks)
{
    const auto group = make<Com_TabGroup>(
        R"({"components": {"Com_TabGroup": {"m_BindMode": "AutoCollect", "m_TabRoot": "Tabs", "m_PageRoot": "."}},
        "children": [{"name": "Tabs", "children": [{"name": "T0", "from": "UI/Common/Tab", "position": [0, 120]}, {"name": "Gap"},
            {"name": "T1", "from": "UI/Common/Tab"}, {"name": "T2", "from": "UI/Common/Tab", "position": [0, -120]}]},
        {"name": "P0", "components": {"TracedPage": {}}}, {"name": "P1", "components": {"TracedPage": {}}},
        {"name": "P2", "components": {"TracedPage": {}}}]})");
    // Locked before Init(2) asks for it, so the group starts on page 0 instead.
    group->SetTabInteractable(2, false);
    group->Init(2);
    group->HandleTabClick = [](int index, bool isUsable) { trace += Format("{0}{1} ", index, isUsable); };
    Step();
    EXPECT_TRUE(group->GetTab(2)->Owner()->Find("Lock")->IsActive());

    for (const int index : {2, 0, 1})
        Pointer::Tap(group->GetTab(index));
    // The locked tab and the current one report their clicks but switch no page.
    EXPECT_EQ(take(), "P0.first 2False 0True 1True P0.leave P1.first ");
    EXPECT_TRUE(group->GetTab(1)->Owner()->Find("On")->IsActive());
    EXPECT_FALSE(group->GetTab(0)->Owner()->Find("On")->IsActive());

    // Locking the current tab moves the group to a usable one. With none left, the index becomes
    // -1 and the page is switched off.
    group->SetTabInteractable(1, false);
    EXPECT_EQ(take(), "P1.leave 0True P0.again ");
    group->SetTabInteractable(0, false);
    EXPECT_EQ(group->CurrIndex(), -1);
    EXPECT_FALSE(group->GetPage(0)->IsActive());
}

} // namespace
} // namespace Veltra::Core
