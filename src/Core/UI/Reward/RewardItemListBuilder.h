#pragma once

#include "Core/UI/Reward/Com_RewardItemBase.h"

#include <unordered_map>

namespace Veltra::Core {

/// Turns rewards into cells under a parent, which then owns them:
///
///     RewardItemListBuilder::Create(rewards).WithParent(row).WithRewardItemPrefab(cell).Build();
class RewardItemListBuilder {
public:
    /// The records are shared with the caller: merging adds to the first record of each id.
    using Rewards = std::vector<std::shared_ptr<RewardData>>;
    using Cell = Ref<Com_RewardItemBase>;

    /// Here and below, a null reward is skipped.
    static RewardItemListBuilder Create(Rewards rewards);

    RewardItemListBuilder& AddReward(std::shared_ptr<RewardData> reward);
    RewardItemListBuilder& WithParent(Ref<SceneObject> parent);
    /// The cell to copy for every reward type that has none of its own.
    RewardItemListBuilder& WithRewardItemPrefab(const Ref<SceneObject>& cellTemplate);
    RewardItemListBuilder& WithRewardItemPrefab(int32_t itemType, const Ref<SceneObject>& cellTemplate);
    RewardItemListBuilder& WithIconScale(Vector2 scale);
    RewardItemListBuilder& WithNumScale(Vector2 scale);
    /// Only stored.
    RewardItemListBuilder& WithMaxStaticCount(int32_t maxStaticCount);
    /// Rewards with one id become one, whatever their types.
    RewardItemListBuilder& WithMergeSameReward(bool isMergeSameReward);
    RewardItemListBuilder& WithHideInfoBtn();
    RewardItemListBuilder& WithPreSuffix(std::string prefix, std::string suffix);
    RewardItemListBuilder& WithNumBestFit(bool enable, int32_t minSize = -1, int32_t maxSize = -1);

    /// Replaces the parent's reward cells. A reward without a template is logged, and answered as none.
    std::vector<Cell> Build();

    /// These two add one cell and remove none. `GetOne` takes the rewards in turn, and answers none after the last.
    Cell GetOneRewardItemWithData(const std::shared_ptr<RewardData>& reward);
    Cell GetOne();

private:
    void mergeRewards();
    const char* findMistake() const;

    Rewards _rewards;
    Ref<SceneObject> _parent;
    Cell _defaultRewardItem;
    std::unordered_map<int32_t, Cell> _rewardItemMap;
    Vector2 _iconScale{1};
    Vector2 _numScale{1};
    bool _isForceHideInfoBtn = false;
    bool _isMergeSameReward = false;
    std::string _prefix = "x";
    std::string _suffix;
    bool _hasNumBestFitSetting = false;
    bool _numBestFitEnabled = false;
    int32_t _numBestFitMinSize = -1;
    int32_t _numBestFitMaxSize = -1;
    int32_t _maxStaticCount = 0;
    size_t _getOneIndex = 0;
};

} // namespace Veltra::Core
