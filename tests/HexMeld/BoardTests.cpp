/*
 * Plays the real board page with taps and drags and checks what the player sees: pieces, covers,
 * selection and animation. The page begins with two open cells, cell_3_1 and cell_3_2, that hold
 * equal pieces, so merging these two is how several tests open more cells. Drops take effect in
 * stages, so the checks alternate with short runs of time that catch an animation midway and after
 * its end.
 */
#include "PageTest.h"

namespace Veltra::HexMeld {
namespace {

using namespace testing;

class BoardTest : public PageTest {
protected:
    const Pointer::Spot outside{270, 20};
};

TEST_F(BoardTest, ThePageLaysItsCellsOutAsTheModelDoes)
{
    board->InitBoard();
    Step();
    const auto views = Scene::FindAll<HexChessView>();
    ASSERT_EQ(views.size(), 53u);
    // Positions are compared relative to cell_0_0, and y is negated because the model counts it
    // downwards and the page upwards.
    const Vector2 origin = Pointer::Spot(View("cell_0_0")).Point;
    for (const Ref<HexChessView>& view : views) {
        const auto [x, y] = view->Coord.ToPixel(45);
        EXPECT_LT(Distance(view, origin + Vector2(x, -y)), 0.1f) << view->Coord.ToString();
        EXPECT_NE(Seen(view->Owner()->Parent()->Name()), 0);
    }
    EXPECT_EQ(CellsShowing("anim/hex_on").size(), 51u);
}

TEST_F(BoardTest, ATapSelectsAnOpenPieceAndPreviewsItsChain)
{
    const auto lastPreviewed = [] { return Scene::Find("icon_chess5")->GetComponent<Image>()->GetSprite(); };
    EXPECT_EQ(lastPreviewed(), board->GetSprite(10105));
    Drag("cell_3_1", "cell_3_2");

    Pointer::Tap(View("cell_4_3"));
    Pointer::Tap(View("cell_4_3"));
    EXPECT_THAT(CellsShowing("select"), ElementsAre("cell_4_3"));
    EXPECT_EQ(lastPreviewed(), board->GetSprite(510205));

    // Tapping a locked cell clears the selection, but the preview keeps the last chain.
    Pointer::Tap(View("cell_0_0"));
    EXPECT_THAT(CellsShowing("select"), IsEmpty());
    EXPECT_EQ(lastPreviewed(), board->GetSprite(510205));
}

TEST_F(BoardTest, AMergeUpgradesTheTargetAndUncoversItsNeighbours)
{
    Hold("cell_3_1", View("cell_3_2"));
    // While it is held, the piece is drawn by the ghost and hidden in its cell.
    EXPECT_EQ(Seen("cell_3_1"), 0);
    EXPECT_LT(Distance(Scene::Find("DragGhost"), View("cell_3_2")), 0.1f);
    Pointer::Release();
    EXPECT_FALSE(Scene::Find("DragGhost"));
    EXPECT_EQ(CellsShowing("anim/hex_on").size(), 51u) << "the clip removes the covers";
    EXPECT_THAT(CellsShowing("anim/burst"), ElementsAre("cell_3_2"));
    EXPECT_THAT((std::array{Lift("cell_3_2"), Lift("cell_3_3")}), ElementsAre(20, 20));

    RunFor(0.4f);
    EXPECT_THAT((std::array{Seen("cell_3_1"), Seen("cell_3_2")}), ElementsAre(0, 10102));
    // The merge opens five neighbours of the target, and 51 - 5 = 46.
    EXPECT_EQ(CellsShowing("anim/hex_on").size(), 46u);
    EXPECT_THAT(CellsShowing("select"), ElementsAre("cell_3_2"));
    EXPECT_THAT((std::array{Lift("cell_3_2"), Lift("cell_3_3")}), ElementsAre(10, 0));
}

TEST_F(BoardTest, OtherDropsOnOpenCellsSwapOrMove)
{
    Drag("cell_3_1", "cell_3_2");
    // The pieces differ, 10102 and 510201, so they trade places: the displaced one slides over,
    // while the dropped one stays hidden until its ghost lands.
    Drag("cell_3_2", "cell_4_3");
    EXPECT_THAT((std::array{Seen("cell_3_2"), Seen("cell_4_3")}), ElementsAre(510201, 0));
    EXPECT_GT(View("cell_3_2")->AnimTransform()->AnchoredPosition().x, 100) << "it slides in";
    RunFor(0.3f);
    EXPECT_EQ(Seen("cell_4_3"), 10102);
    EXPECT_EQ(View("cell_3_2")->AnimTransform()->AnchoredPosition(), Vector2());
    EXPECT_THAT(CellsShowing("select"), ElementsAre("cell_4_3"));

    Drag("cell_4_3", "cell_3_1");
    Hold("cell_3_1", outside);
    RunFor(0.3f);
    EXPECT_EQ(Seen("cell_3_1"), 0) << "picked up again before it landed";
    Pointer::Release();
    RunFor(0.3f);
    EXPECT_THAT((std::array{Seen("cell_4_3"), Seen("cell_3_1")}), ElementsAre(0, 10102));
    EXPECT_FALSE(Scene::Find("DragGhost"));
}

TEST_F(BoardTest, ADropAnywhereElseBouncesBack)
{
    for (const Pointer::Spot& spot : {outside, Pointer::Spot(View("cell_3_0")), Pointer::Spot(View("cell_3_1"))}) {
        Hold("cell_3_1", outside);
        // Going outside first makes the drop on its own cell a real drag. cell_3_0 holds an equal
        // piece, so it is the lock alone that refuses the merge.
        Pointer::MoveTo(spot);
        Pointer::Release();
        RunFor(0.2f);
        EXPECT_TRUE(Scene::Find("DragGhost") && Seen("cell_3_1") == 0);
        RunFor(0.1f);
        EXPECT_TRUE(!Scene::Find("DragGhost") && Seen("cell_3_1") == 10101);
        EXPECT_THAT(CellsShowing("select"), ElementsAre("cell_3_1"));
    }
}

TEST_F(BoardTest, ANewDragFinishesTheBounce)
{
    Pointer::Drag(View("cell_3_1"), outside);
    Hold("cell_3_2", outside);
    EXPECT_EQ(Seen("cell_3_1"), 10101);
    // The bounce that was cut short must not take the new ghost with it later.
    RunFor(0.5f);
    EXPECT_EQ(Seen("cell_3_2"), 0);
    EXPECT_LT(Distance(Scene::Find("DragGhost"), outside), 0.1f);
}

TEST_F(BoardTest, DraggingALockedPieceDoesNotEvenDisturbABounce)
{
    Pointer::Drag(View("cell_3_1"), outside);
    RunFor(0.15f);
    // The locked piece equals the one it is dropped on, yet no merge, selection or ghost may come
    // of it.
    Pointer::Drag(View("cell_3_0"), View("cell_3_2"), 1);
    RunFor(0.1f);
    EXPECT_FALSE(Scene::Find("DragGhost"));
    EXPECT_THAT((std::array{Seen("cell_3_0"), Seen("cell_3_1"), Seen("cell_3_2")}), Each(10101));
    EXPECT_THAT(CellsShowing("select"), ElementsAre("cell_3_1"));
}

} // namespace
} // namespace Veltra::HexMeld
