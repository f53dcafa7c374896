#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Engine/Async/Task.h"
#include "Engine/Base/LatestOnly.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollListCellView.h"

namespace Veltra::Core {

struct RewardData {
    int32_t RewardType = 0;
    int32_t RewardId = 0;
    int32_t Value = 0;
};

/// A cell that shows one reward: its icon, its amount and, when it reacts to taps, an info marker. The game derives
/// from it to say how a reward gets its icon and what a tap does. A widget that the template lacks is skipped.
class Com_RewardItemBase : public ScrollListCellView {
public:
    const Ref<Image>& ImgIcon() const { return m_ImgIcon; }
    const Ref<UI::TextPro>& TxtValue() const { return m_TxtValue; }
    const Ref<SceneObject>& BtnClick() const { return m_BtnClick; }
    const std::shared_ptr<RewardData>& Reward() const { return _reward; }

    /// The icon follows when it has loaded, unless the cell has been given a newer reward by then.
    virtual void SetData(std::shared_ptr<RewardData> reward);

    void SetValueText();
    void SetClickButton();
    void OnClick(const Ref<SceneObject>& /*obj*/) { OnClickByRewardType(); }

    /// Only stored, for subclasses.
    void SetOverride2Unit(bool value) { _override2Unit = value; }
    void SetIconScale(Vector2 scale);
    void SetNumScale(Vector2 scale);
    void SetValueVisible(bool visible);
    /// True hides the marker and ends the reaction to taps; false does nothing.
    void SetInfoForceHide(bool value);
    void SetFontSize(int32_t value);
    void SetNumPreSuffix(std::string prefix, std::string suffix);
    /// Without a `maxSize` the font size is the limit; without a `minSize` the label keeps its own.
    void SetNumBestFit(bool enable, int32_t minSize = -1, int32_t maxSize = -1);

protected:
    Com_RewardItemBase() = default;

    void OnDestroy() override;

    virtual Task<> SetSpriteAsync();
    virtual Task<std::shared_ptr<Sprite>> GetIconByRewardType();
    virtual bool IsCanClickByRewardType() { return false; }
    virtual void OnClickByRewardType() {}

    Ref<Image> m_ImgIcon;
    Ref<UI::TextPro> m_TxtValue;
    Ref<SceneObject> m_BtnClick;
    std::shared_ptr<RewardData> _reward;
    bool _override2Unit = false;
    std::string _prefix;
    std::string _suffix;

private:
    LatestOnly _iconLoads;

    VELTRA_COMPONENT(Com_RewardItemBase, ScrollListCellView, m_ImgIcon, m_TxtValue, m_BtnClick)
};

} // namespace Veltra::Core
