/*
 * Tests the rules of the board without a page: coordinates, merge chains, and which moves a board
 * accepts. The fixture builds a fresh board for each test, with 53 cells of which two, at (3, 1)
 * and (3, 2), are open and hold equal pieces. Merging them opens the cells around the target, and
 * the checks on refused moves start from there.
 */
#include "HexMeld/Model/HexBoardModel.h"
#include "HexMeld/Model/MergeChainConfig.h"

#include <gmock/gmock.h>

namespace Veltra::HexMeld {
namespace {

using namespace testing;

constexpr auto At = HexCoord::FromOffset;

class HexBoardModelTest : public Test {
protected:
    HexBoardModelTest() { board.Build(); }

    HexBoardModel board;
};

TEST(HexCoord, OffsetsBecomeAxialCoordinates)
{
    // The axial row is the offset row less half the column, rounded down: 1 - 3 / 2 = 0 and 3 - 4
    // / 2 = 1.
    EXPECT_EQ(At(3, 1).ToString(), "(3,0)");
    EXPECT_EQ(At(4, 3).ToString(), "(4,1)");
    EXPECT_THROW(At(0, 0).Neighbor(6), std::out_of_range);
}

TEST(MergeChainConfig, AnyLevelFindsItsWholeChain)
{
    EXPECT_THAT(MergeChainConfig::GetChain(10103), ElementsAre(10101, 10102, 10103, 10104, 10105));
    // This chain starts at 510103, so a first id cannot be assumed to end in 01.
    EXPECT_THAT(MergeChainConfig::GetChain(510107), ElementsAre(510103, 510104, 510105, 510106, 510107));
    EXPECT_THAT(MergeChainConfig::GetChain(0), IsEmpty());
    for (const int32_t id : {10105, 510107, 510205, 0, 7})
        EXPECT_FALSE(MergeChainConfig::CanMerge(id)) << id;
}

TEST_F(HexBoardModelTest, AMergeUnlocksTheCellsAroundItsTargetUntilTheNextBuild)
{
    const auto down = board.TryMerge(At(3, 1), At(3, 2));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->ResultId, 10102);
    EXPECT_EQ(board.GetCell(At(3, 2))->PieceId, 10102);
    EXPECT_TRUE(board.GetCell(At(3, 1))->IsEmpty());
    // The order counts: it goes once round the target and leaves out (3, 1), which was open
    // already.
    EXPECT_THAT(down->Unlocked, ElementsAre(At(4, 3), At(4, 2), At(2, 2), At(2, 3), At(3, 3)));

    board.Build();
    EXPECT_EQ(board.Cells().size(), 53u);
    EXPECT_EQ(std::ranges::count_if(board.Cells(), [](const auto& entry) { return !entry.second.Locked; }), 2);
    EXPECT_THAT(board.TryMerge(At(3, 2), At(3, 1))->Unlocked,
                ElementsAre(At(4, 2), At(4, 1), At(3, 0), At(2, 1), At(2, 2)));
}

TEST_F(HexBoardModelTest, RefusedMovesChangeNothing)
{
    board.TryMerge(At(3, 1), At(3, 2));
    const auto before = board.Cells();
    const struct {
        const char* why;
        HexCoord from, to;
    } refused[] = {{"onto itself", At(3, 3), At(3, 3)},   {"onto a lock", At(3, 3), At(3, 0)},
                   {"from a lock", At(3, 0), At(3, 3)},   {"from nothing", At(3, 1), At(3, 3)},
                   {"off the board", At(3, 3), At(3, 7)}, {"from outside", At(-1, 0), At(3, 3)}};
    for (const auto& move : refused)
        EXPECT_FALSE(board.TryMerge(move.from, move.to) || board.TrySwap(move.from, move.to)) << move.why;
    // Only the merge is refused here: on the page, drops such as these swap or move the pieces.
    EXPECT_FALSE(board.TryMerge(At(3, 3), At(4, 3))) << "unequal";
    EXPECT_FALSE(board.TryMerge(At(3, 3), At(3, 1))) << "onto nothing";
    board.Clear(At(9, 9));
    EXPECT_EQ(board.Cells(), before);
}

} // namespace
} // namespace Veltra::HexMeld
