#pragma once

#include "Core/UI/Agreement/AgreementSetting.h"
#include "Core/UI/Text/TextPro.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"
#include "Engine/Base/LatestOnly.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollList.h"

namespace Veltra::Core {

/// One page of an agreement.
class Com_ItemAgreement : public ScrollListCellView {
public:
    /// Shows nothing until the page has arrived. The cell waits for each page that it was given until it is destroyed.
    void SetData(const AgreementData& data, int32_t index);

private:
    Task<> loadSprite(std::string url);

    Ref<Image> m_BtnBgEmail;
    int32_t _dataIndex = 0;
    LatestOnly _loads;

    VELTRA_COMPONENT(Com_ItemAgreement, ScrollListCellView, m_BtnBgEmail)
};

class AgreementBindComponent : public WindowBindComponent {
public:
    Ref<UI::TextPro> TxtTitle;
    Ref<SceneObject> BtnClose;
    Ref<ScrollList> Scroller;
    Ref<Com_ItemAgreement> CompItemAgreement;

protected:
    void OnInit() override;

    VELTRA_COMPONENT(AgreementBindComponent, WindowBindComponent, TxtTitle, BtnClose, Scroller, CompItemAgreement)
};

/// Scrolls through the pages of the `std::shared_ptr<AgreementData>` that it has when it awakes. Its end releases
/// every picture of `RemoteImageLoader`.
class UI_Agreement : public WindowBase, public IScrollListDelegate {
public:
    const Ref<AgreementBindComponent>& UIComp() const { return _uiComp; }

    void OnClickBtnClose(const Ref<SceneObject>&) { CloseWindow(); }

    int32_t GetNumberOfCells(ScrollList&) override { return _data->Count(); }
    float GetCellViewSize(ScrollList&, int32_t) override { return static_cast<float>(_data->Height()); }
    Ref<ScrollListCellView> GetCellView(ScrollList& scroller, int32_t dataIndex, int32_t cellIndex) override;

protected:
    void OnAwake() override;
    void OnMaskClick() override { CloseWindow(); }
    void OnDestroy() override;

private:
    void initData();
    void initUI();

    Ref<AgreementBindComponent> _uiComp;
    std::shared_ptr<AgreementData> _data;
};

} // namespace Veltra::Core
