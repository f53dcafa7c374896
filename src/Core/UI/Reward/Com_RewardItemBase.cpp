/*
 * Fills one cell from a reward: amount and tap listener at once, the icon when its load ends.
 * `SetData` stores the reward first because the three steps after it read it from the field.
 * Subclasses steer the result through the icon and tap hooks, which by default give no sprite and
 * refuse taps.
 */
#include "Core/UI/Reward/Com_RewardItemBase.h"

#include "Core/Touch/TouchSystem.h"
#include "Engine/Base/Format.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(Com_RewardItemBase)

void Com_RewardItemBase::SetData(std::shared_ptr<RewardData> reward)
{
    _reward = std::move(reward);
    // Started but not awaited, so a slow icon doesn't hold up the amount or the taps.
    SetSpriteAsync().Forget();
    SetValueText();
    SetClickButton();
}

void Com_RewardItemBase::SetValueText()
{
    // A null reward leaves the former text in the label.
    if (m_TxtValue && _reward)
        m_TxtValue->SetText(_prefix + ToText(_reward->Value) + _suffix);
}

void Com_RewardItemBase::SetClickButton()
{
    if (!m_BtnClick || !_reward)
        return;
    // A cell that is given a new reward may still listen for its former one, so the refusal also
    // removes the listener.
    if (!IsCanClickByRewardType())
        return SetInfoForceHide(true);
    m_BtnClick->SetActive(true);
    TouchSystem::I().On(TouchListenerType::Click, Owner(), {this, &Com_RewardItemBase::OnClick});
}

void Com_RewardItemBase::SetIconScale(Vector2 scale)
{
    if (m_ImgIcon)
        m_ImgIcon->GetTransform()->SetLocalScale({scale, 0});
}

void Com_RewardItemBase::SetNumScale(Vector2 scale)
{
    if (m_TxtValue)
        m_TxtValue->GetTransform()->SetLocalScale({scale, 0});
}

void Com_RewardItemBase::SetValueVisible(bool visible)
{
    if (m_TxtValue)
        m_TxtValue->Owner()->SetActive(visible);
}

void Com_RewardItemBase::SetInfoForceHide(bool value)
{
    if (!value || !m_BtnClick)
        return;
    m_BtnClick->SetActive(false);
    TouchSystem::I().Off(Owner());
}

void Com_RewardItemBase::SetFontSize(int32_t value)
{
    if (m_TxtValue)
        m_TxtValue->SetFontSize(value);
}

void Com_RewardItemBase::SetNumPreSuffix(std::string prefix, std::string suffix)
{
    _prefix = std::move(prefix);
    _suffix = std::move(suffix);
    SetValueText();
}

void Com_RewardItemBase::SetNumBestFit(bool enable, int32_t minSize, int32_t maxSize)
{
    if (!m_TxtValue)
        return;
    // The minimum is capped by this limit: with a font size of 30, no `maxSize` and a `minSize` of
    // 40, both ends become 30.
    const int32_t largest = maxSize > 0 ? maxSize : std::max(1, m_TxtValue->FontSize());
    m_TxtValue->SetBestFit(enable);
    m_TxtValue->SetBestFitMaxSize(largest);
    if (minSize > 0)
        m_TxtValue->SetBestFitMinSize(std::min(minSize, largest));
}

void Com_RewardItemBase::OnDestroy()
{
    // Asks for the instance first, as the touch system may be gone before the cell.
    if (!m_BtnClick.IsNone() && TouchSystem::HasInstance())
        TouchSystem::I().Off(Owner());
}

Task<> Com_RewardItemBase::SetSpriteAsync()
{
    // Taken before the early exit, so that a null reward also outdates a load still under way.
    const LatestOnly::Ticket load = _iconLoads.Begin();
    if (!m_ImgIcon || !_reward)
        co_return;
    std::shared_ptr<Sprite> sprite = co_await GetIconByRewardType();
    // Both are checked after the wait, during which the image may have gone or a newer load begun.
    if (m_ImgIcon && _iconLoads.IsLatest(load))
        m_ImgIcon->SetSprite(std::move(sprite));
}

Task<std::shared_ptr<Sprite>> Com_RewardItemBase::GetIconByRewardType()
{
    co_return nullptr;
}

} // namespace Veltra::Core
