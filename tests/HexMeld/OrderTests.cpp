/*
 * Checks how finished pieces fill the orders and how the coin counter pays for them. Pieces come
 * from real merges or straight through deliver, which skips the board; the flyer, the coins and
 * the check mark follow over the next frames. countFor samples the counter in each of these
 * frames.
 */
#include "PageTest.h"

#include "Engine/Text/Label.h"
#include "HexMeld/Board/HexOrderBoard.h"
#include "Support/HexMeldSolution.h"

#include <span>

namespace Veltra::HexMeld {
namespace {

using namespace testing;

class OrderTest : public PageTest {
protected:
    static Ref<HexOrderBoard> orders() { return Scene::FindFirst<HexOrderBoard>(); }
    static int coins() { return std::stoi(Scene::Find("txt_coin")->GetComponent<Label>()->Text()); }
    void deliver(int32_t id) const { orders()->Deliver(id, {}, board->GetSprite(id)); }

    /// Each value that the counter shows.
    static std::vector<int> countFor(float seconds)
    {
        // The value at the start comes first and then only changes, so a payment in one jump gives
        // two entries.
        std::vector<int> shown{coins()};
        for (float time = 0; time < seconds; time += FrameSeconds) {
            Step();
            if (coins() != shown.back())
                shown.push_back(coins());
        }
        return shown;
    }
};

TEST_F(OrderTest, AWantedPieceLeavesTheBoardAndIsPaidCoinByCoin)
{
    for (const auto& move : std::span(HexMeldSolution).first(4))
        Drag(move.From, move.To);
    EXPECT_EQ(View("cell_3_4")->PieceId, 0);
    EXPECT_THAT(CellsShowing("select"), IsEmpty());
    // The order counts as served while its piece is still on its way.
    EXPECT_FALSE(orders()->NeedsDelivery(10105));
    RunFor(0.35f);
    EXPECT_LT(Distance(Scene::Find("OrderFlyer"), Scene::Find("item_order1/order/icon_chess")), 10);

    deliver(10105);
    // Eight coins of 75 bring 600; the second 10105 adds nothing, as its order was served already.
    EXPECT_THAT(countFor(1.5f), ElementsAre(6666, 6741, 6816, 6891, 6966, 7041, 7116, 7191, 7266));
    EXPECT_FALSE(Scene::Find("OrderFlyer"));
    EXPECT_THAT(CellsShowing("anim/shards"), IsEmpty()) << "of unlock clips that a merge cut short";
    EXPECT_TRUE(Scene::Find("item_order1/order/check"));
    RunFor(1);
    EXPECT_TRUE(!Scene::Find("item_order1/order") && Scene::Find("item_order2/order"));
    EXPECT_EQ(Logged("全部订单已交付"), 0);
}

TEST_F(OrderTest, OverlappingDeliveriesOnlyCountUpAndWinOnce)
{
    for (const int32_t id : {510205, 10105, 510107}) {
        deliver(id);
        Step(5);
    }
    const std::vector<int> shown = countFor(3);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << PrintToString(shown);
    // The orders pay 600 for 10105, 800 for 510107 and 1000 for 510205, which makes 2400 on top of
    // 6666.
    EXPECT_EQ(coins(), 9066);
    EXPECT_EQ(Logged("[HexOrderBoard] 全部订单已交付,通关!"), 1);
}

TEST_F(OrderTest, WithoutABurstTheCounterJumps)
{
    int variant = 0;
    for (const std::string fields : {R"("_coinBurstCount": 0)", R"("_coinIcon": null)"}) {
        // The old page has to go first, or lookups by name could find its counter instead of the
        // new one's.
        board->Owner()->DestroyNow();
        const std::string name = "Page" + std::to_string(++variant);
        AddResource(name + ".template.json",
                    R"({"from": "HexMeld/page_hex_meld_main", "components": {"HexOrderBoard": {)" + fields + "}}}");
        board = Open(name)->GetComponent<HexMergeBoard>();
        deliver(510107);
        EXPECT_THAT(countFor(1.5f), ElementsAre(6666, 7466)) << fields;
    }
}

} // namespace
} // namespace Veltra::HexMeld
