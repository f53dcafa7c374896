/*
 * Gathers rewards and display settings through chained calls, then copies a cell template for each
 * reward and fills the copy. Settings act only on cells made after them, and merging changes the
 * reward records themselves. `Build` checks the setup, clears the parent's old cells and makes the
 * whole row; `GetOne` makes the cells one at a time through the same method, without that check.
 */
#include "Core/UI/Reward/RewardItemListBuilder.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core {
namespace {

Ref<Com_RewardItemBase> cellOn(const Ref<SceneObject>& object)
{
    return object ? object->GetComponent<Com_RewardItemBase>() : nullptr;
}

} // namespace

RewardItemListBuilder RewardItemListBuilder::Create(Rewards rewards)
{
    RewardItemListBuilder builder;
    builder._rewards = std::move(rewards);
    // Merging and building read through each pointer, so nulls must not enter the list.
    std::erase(builder._rewards, nullptr);
    return builder;
}

RewardItemListBuilder& RewardItemListBuilder::AddReward(std::shared_ptr<RewardData> reward)
{
    if (!reward)
        return *this;
    // The first record with the id takes the sum: amounts 3 and 5 leave 8 in it, and the second
    // record is dropped unchanged. Adding as unsigned makes an overflow wrap around instead of
    // being undefined.
    const auto same = std::ranges::find(_rewards, reward->RewardId, &RewardData::RewardId);
    if (_isMergeSameReward && same != _rewards.end())
        (*same)->Value =
            static_cast<int32_t>(static_cast<uint32_t>((*same)->Value) + static_cast<uint32_t>(reward->Value));
    else
        _rewards.push_back(std::move(reward));
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithParent(Ref<SceneObject> parent)
{
    _parent = std::move(parent);
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithRewardItemPrefab(const Ref<SceneObject>& cellTemplate)
{
    // A template without the component clears the earlier default, while the overload for one type
    // keeps its earlier entry.
    _defaultRewardItem = cellOn(cellTemplate);
    if (!_defaultRewardItem)
        VLOG_ERROR("奖励预制体没有Com_RewardItemBase组件");
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithRewardItemPrefab(int32_t itemType,
                                                                   const Ref<SceneObject>& cellTemplate)
{
    if (const Cell cell = cellOn(cellTemplate))
        _rewardItemMap[itemType] = cell;
    else
        VLOG_ERROR(Format("奖励预制体没有Com_RewardItemBase组件, itemType={0}", itemType));
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithIconScale(Vector2 scale)
{
    _iconScale = scale;
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithNumScale(Vector2 scale)
{
    _numScale = scale;
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithMaxStaticCount(int32_t maxStaticCount)
{
    _maxStaticCount = maxStaticCount;
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithMergeSameReward(bool isMergeSameReward)
{
    _isMergeSameReward = isMergeSameReward;
    // Also merges what was gathered before this call. Turning the setting off later doesn't split
    // the sums again.
    mergeRewards();
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithHideInfoBtn()
{
    _isForceHideInfoBtn = true;
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithPreSuffix(std::string prefix, std::string suffix)
{
    _prefix = std::move(prefix);
    _suffix = std::move(suffix);
    return *this;
}

RewardItemListBuilder& RewardItemListBuilder::WithNumBestFit(bool enable, int32_t minSize, int32_t maxSize)
{
    // Kept apart from `enable`, because asking for best fit to be off differs from not asking:
    // without this call the template's own setting stays.
    _hasNumBestFitSetting = true;
    _numBestFitEnabled = enable;
    _numBestFitMinSize = minSize;
    _numBestFitMaxSize = maxSize;
    return *this;
}

std::vector<RewardItemListBuilder::Cell> RewardItemListBuilder::Build()
{
    // Checked before anything is destroyed, so a faulty setup leaves the parent's present cells in
    // place.
    if (const char* mistake = findMistake()) {
        VLOG_RED(mistake);
        return {};
    }
    // Once each id occurs only once, a further merge changes no amount, so building twice doesn't
    // add twice.
    mergeRewards();
    // Runs backwards so that a child leaving the list shifts only indices already visited.
    // Children without a reward cell stay.
    for (size_t i = _parent->ChildCount(); i-- > 0;)
        if (cellOn(_parent->Child(i)))
            _parent->Child(i)->Destroy();

    std::vector<Cell> cells;
    // Cells that could not be made stay in the result as none, so cell i belongs to reward i of
    // the merged list.
    for (const auto& reward : _rewards)
        cells.push_back(GetOneRewardItemWithData(reward));
    return cells;
}

RewardItemListBuilder::Cell RewardItemListBuilder::GetOneRewardItemWithData(const std::shared_ptr<RewardData>& reward)
{
    if (!reward)
        return nullptr;
    // A template for the reward's own type goes before the default one.
    const auto own = _rewardItemMap.find(reward->RewardType);
    const Cell original = own != _rewardItemMap.end() ? own->second : _defaultRewardItem;
    if (!original) {
        VLOG_ERROR(
            Format("[RewardItemListBuilder] 未找到RewardType={0}对应的预制体，且无默认预制体", reward->RewardType));
        return nullptr;
    }

    const Cell cell = Instantiate(original, _parent);
    cell->SetIconScale(_iconScale);
    cell->SetNumScale(_numScale);
    if (_hasNumBestFitSetting)
        cell->SetNumBestFit(_numBestFitEnabled, _numBestFitMinSize, _numBestFitMaxSize);
    // Must come before the next two calls. `SetData` may show the info marker, which the forced
    // hiding then takes away, and the prefix call writes the text again, so that 5 ends as "x5".
    cell->SetData(reward);
    cell->SetInfoForceHide(_isForceHideInfoBtn);
    cell->SetNumPreSuffix(_prefix, _suffix);
    return cell;
}

RewardItemListBuilder::Cell RewardItemListBuilder::GetOne()
{
    // A reward without a template uses up its turn too, so none can come before the end of the
    // list. `Build` doesn't move this index.
    return _getOneIndex < _rewards.size() ? GetOneRewardItemWithData(_rewards[_getOneIndex++]) : nullptr;
}

void RewardItemListBuilder::mergeRewards()
{
    // The list is emptied first and refilled by `AddReward`; walking it directly while adding to
    // it would invalidate the loop.
    if (_isMergeSameReward)
        for (const auto& reward : std::exchange(_rewards, {}))
            AddReward(reward);
}

const char* RewardItemListBuilder::findMistake() const
{
    if (_rewards.empty())
        return "[RewardItemListBuilder] 奖励列表不能为空";
    if (!_parent)
        return "[RewardItemListBuilder] 父级容器不能为空";
    // One template for any type is enough to pass here. A type left without one shows up only when
    // its cell is made.
    if (!_defaultRewardItem && _rewardItemMap.empty())
        return "[RewardItemListBuilder] 奖励预制体不能为空";
    return nullptr;
}

} // namespace Veltra::Core
