/*
 * Tests how reward data becomes cells under a parent object, and how one cell behaves when it is
 * given new data. The builder collects rewards, may merge them, picks a prefab by reward type and
 * creates the cells. A test cell type stands in for a real one: it leaves icon loads open until
 * the test completes them, and counts taps.
 */
#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Reward/RewardItemListBuilder.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/TestCanvas.h"

namespace Veltra::Core {
namespace {

struct Gift : Com_RewardItemBase {
    // Holds one entry for each icon request, in the order of the requests, so a test can let an
    // older load finish after a newer one.
    std::vector<CompletionSource<std::shared_ptr<Sprite>>> Loads;
    int Taps = 0;

    Task<std::shared_ptr<Sprite>> GetIconByRewardType() override { return Loads.emplace_back().GetTask(); }
    bool IsCanClickByRewardType() override { return _reward->RewardType == 2; }
    void OnClickByRewardType() override { ++Taps; }
};
// Without registration the template below could not name this component.
VELTRA_REGISTER(Gift)

class Rewards : public EngineTest {
protected:
    Rewards()
    {
        AddResource("Gift.template.json",
                    R"({"components": {"Gift": {"m_ImgIcon": "Icon", "m_TxtValue": "Value", "m_BtnClick": "Info"}},
            "children": [{"name": "Icon", "size": [80, 80], "components": {"Image": {}}},
                         {"name": "Value", "components": {"TextPro": {}}}, {"name": "Info"}]})");
        original = Resources::Load<Template>("Gift")->Root();
    }

    static std::shared_ptr<RewardData> reward(int type, int id, int value)
    {
        return std::make_shared<RewardData>(RewardData{type, id, value});
    }

    const Ref<SceneObject> parent = MakeCanvas();
    Ref<SceneObject> original;
};

TEST_F(Rewards, BuildMergesByIdAndReplacesOnlyRewardCells)
{
    const auto first = reward(1, 7, 10);
    const auto other = SceneObject::Create("Other", parent);
    // The null entry must be skipped. The first and last rewards share id 7 although their types
    // differ.
    auto builder = RewardItemListBuilder::Create({first, nullptr, reward(3, 8, 1), reward(2, 7, 5)});
    EXPECT_FALSE(builder.AddReward(nullptr).GetOneRewardItemWithData(nullptr));
    EXPECT_TRUE(builder.Build().empty());
    EXPECT_EQ(Logged("父级容器不能为空"), 1);

    const auto cells = builder.WithParent(parent).WithRewardItemPrefab(1, original).WithMergeSameReward(true).Build();
    ASSERT_EQ(cells.size(), 2u);
    // Merging goes by id alone: 10 + 5 = 15.
    EXPECT_EQ(cells[0]->TxtValue()->Text(), "x15");
    // The sum is written into the caller's own reward, not into a copy.
    EXPECT_EQ(first->Value, 15);
    // No prefab covers type 3 yet, so its place stays in the result as an empty reference and the
    // indices still match the rewards.
    EXPECT_FALSE(cells[1]);
    EXPECT_EQ(Logged("未找到RewardType=3"), 1);

    // A prefab given without a type serves types that have none of their own. The sizes for the
    // best fit are the largest first, then the smallest.
    builder.WithRewardItemPrefab(original).WithPreSuffix("+", "!").WithNumBestFit(true, 30, 20);
    const auto again = builder.Build();
    // The old cells are checked after a step, by which time they must be gone, while the unrelated
    // child of the same parent remains.
    Step();
    EXPECT_FALSE(cells[0]);
    EXPECT_TRUE(other);
    EXPECT_EQ(again[1]->TxtValue()->Text(), "+1!");
    EXPECT_EQ(again[1]->TxtValue()->BestFitMinSize(), 20);
}

TEST_F(Rewards, AReusedCellShowsItsNewestIconAndTakesOneTap)
{
    auto builder = RewardItemListBuilder::Create({reward(2, 1, 1)}).WithParent(parent).WithRewardItemPrefab(original);
    const auto gift = builder.GetOne().As<Gift>();
    // The builder held a single reward and the first call used it up.
    EXPECT_FALSE(builder.GetOne());
    gift->SetData(reward(2, 2, 1));
    const auto gem = Resources::Load<Sprite>("Art/Gem");
    // The newer load finishes first. When the older one follows, its icon must not replace the
    // gem.
    gift->Loads[1].TrySetResult(gem);
    gift->Loads[0].TrySetResult(Resources::Load<Sprite>("Art/Coin"));
    EXPECT_EQ(gift->ImgIcon()->GetSprite(), gem);

    Step();
    Pointer::Tap(gift);
    RunFor(0.5f);
    gift->SetData(reward(1, 3, 1));
    Pointer::Tap(gift);
    // The second tap comes when the cell shows type 1, which this cell class does not allow to be
    // clicked, so the count stays at 1.
    EXPECT_EQ(gift->Taps, 1);
    EXPECT_FALSE(gift->BtnClick()->IsActive());

    // The cell has now been clickable, not clickable and clickable again. Destroying it must leave
    // no touch target behind from any of these rounds.
    gift->SetData(reward(2, 4, 1));
    gift->DestroyNow();
    EXPECT_EQ(TouchSystem::I().TargetCount(), 0u);
}

} // namespace
} // namespace Veltra::Core
