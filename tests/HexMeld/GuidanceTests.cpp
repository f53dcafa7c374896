/*
 * Checks the help that the board page gives a new or idle player: a hand that shows the first
 * merge, and hints that make two matching pieces lean towards each other. Both wait until
 * StartGuidance is called or the start page has gone. A touch ends a running hint and restarts the
 * waiting time, so the tests place their taps to know when the next hint is due.
 */
#include "PageTest.h"

#include "Engine/Ui/CanvasGroup.h"

namespace Veltra::HexMeld {
namespace {

using namespace testing;

class GuidanceTest : public PageTest {
protected:
    // Looked up afresh on each call, because the hand comes and goes. It is null while there is
    // none, so fingertip needs a hand on the page.
    static Ref<SceneObject> hand() { return Scene::Find("FingerHand"); }
    static Vector2 fingertip() { return Vector2(hand()->GetTransform()->Position()); }
    static float scaleOf(const std::string& cell) { return View(cell)->AnimTransform()->LocalScale().x; }
    static float leanOf(const std::string& cell) { return View(cell)->AnimTransform()->AnchoredPosition().y; }

    // Counts the moments at which the cell rises to layer 30, not the frames it stays there: lifts
    // of 0, 30, 30, 0, 30 give 2.
    static int hintsWithin(float seconds, const std::string& cell)
    {
        int hints = 0;
        bool wasHinting = false;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            Step();
            const bool isHinting = Lift(cell) == 30;
            hints += !std::exchange(wasHinting, isHinting) && isHinting;
        }
        return hints;
    }
};

TEST_F(GuidanceTest, TheStartPageLeavesByItselfAndOnlyThenTheGuidanceBegins)
{
    const Ref<SceneObject> start = Open("HexMeld/page_hex_meld_start");
    Pointer::Tap(View("cell_3_1"));
    EXPECT_THAT(CellsShowing("select"), IsEmpty()) << "the start page is in the way";
    EXPECT_EQ(hintsWithin(3.1f, "cell_3_1"), 0);
    EXPECT_NEAR(start->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.15f);
    EXPECT_FALSE(hand());
    RunFor(0.25f);
    EXPECT_TRUE(hand() && !start->IsActive());
}

TEST_F(GuidanceTest, ThePlayButtonLetsThePlayerThroughAtOnce)
{
    const Ref<SceneObject> start = Open("HexMeld/page_hex_meld_start");
    Pointer::Tap(Scene::Find("btn_play"));
    Pointer::Tap(View("cell_3_1"));
    EXPECT_THAT(CellsShowing("select"), ElementsAre("cell_3_1"));
    RunFor(0.35f);
    EXPECT_TRUE(hand() && !start->IsActive());
}

TEST_F(GuidanceTest, AnIdlePlayerGetsTwoHintsUntilTheNextTouch)
{
    board->StartGuidance();
    EXPECT_EQ(hintsWithin(0.95f, "cell_3_1"), 0);
    EXPECT_EQ(hintsWithin(8, "cell_3_1"), 2);

    Pointer::Tap(View("cell_0_0"));
    RunFor(1.27f);
    EXPECT_NEAR(scaleOf("cell_3_1"), 1.3f, 0.02f);
    EXPECT_NEAR(leanOf("cell_3_1"), -10.4f, 0.7f);
    EXPECT_FLOAT_EQ(leanOf("cell_3_2"), -leanOf("cell_3_1"));

    Pointer::Tap(View("cell_0_0"));
    // The tap puts both pieces back to their resting state at once, with no easing.
    for (const char* cell : {"cell_3_1", "cell_3_2"})
        EXPECT_TRUE(scaleOf(cell) == 1 && leanOf(cell) == 0 && Lift(cell) == 0) << cell;

    Hold("cell_3_1", View("cell_0_0"));
    // cell_3_2 is watched because the piece of cell_3_1 is in the player's hand.
    EXPECT_EQ(hintsWithin(2, "cell_3_2"), 0) << "during a drag";
}

TEST_F(GuidanceTest, TheHintPrefersTheSelectedPieceWhenThatHasAPartner)
{
    Drag("cell_3_1", "cell_3_2");
    board->StartGuidance();
    // Two pairs could be hinted at, as the last check shows; the repeats make it unlikely that the
    // selected one wins by chance.
    for (int round = 0; round < 4; ++round) {
        Pointer::Tap(View("cell_4_2"));
        EXPECT_EQ(hintsWithin(4, "cell_4_3"), 2);
    }
    Pointer::Tap(View("cell_2_2"));
    RunFor(1.2f);
    EXPECT_EQ(Lift("cell_2_2"), 10);
    EXPECT_THAT((std::array{Lift("cell_3_2"), Lift("cell_2_3"), Lift("cell_4_2"), Lift("cell_4_3")}),
                AnyOf(ElementsAre(30, 30, 0, 0), ElementsAre(0, 0, 30, 30)));
}

TEST_F(GuidanceTest, TheHandShowsTheFirstMergeUntilItIsMade)
{
    board->StartGuidance();
    Step();
    EXPECT_LT(Distance(fingertip(), View("cell_3_1")), 3);
    const Ref<SceneObject> first = hand();
    Drag("cell_0_0", "cell_0_1");
    RunFor(0.85f);
    ASSERT_TRUE(first) << "a drag that never began leaves it alone";
    EXPECT_LT(Distance(fingertip(), View("cell_3_2")), 0.1f);
    RunFor(0.6f);
    EXPECT_EQ(hand()->GetComponent<Image>()->GetColor().a, 0);
    RunFor(0.25f);
    EXPECT_LT(Distance(fingertip(), View("cell_3_1")), 12);
    EXPECT_EQ(hand()->GetComponent<Image>()->GetColor().a, 1);

    // This drop is refused, so the hand comes back once the piece has bounced home.
    Drag("cell_3_1", "cell_0_0");
    EXPECT_FALSE(hand());
    RunFor(0.35f);
    EXPECT_TRUE(hand());

    Drag("cell_3_1", "cell_3_2");
    // A refused drop brought the hand back before; after the merge it no longer does.
    Drag("cell_3_2", "cell_0_0");
    RunFor(1);
    EXPECT_FALSE(hand());
}

} // namespace
} // namespace Veltra::HexMeld
