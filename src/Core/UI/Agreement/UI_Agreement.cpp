/*
 * Fills a scrolling window with one downloaded picture per page. On waking, the window takes its
 * agreement, then hands itself to the scroller as delegate. `GetCellView` gives a cell its page
 * index, and the cell loads that picture on its own. Closing the window empties the picture cache
 * that the cells load through.
 */
#include "Core/UI/Agreement/UI_Agreement.h"

#include "Core/Extension/ImageExtension.h"
#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Agreement/RemoteImageLoader.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(Com_ItemAgreement)
VELTRA_REGISTER(AgreementBindComponent)

void Com_ItemAgreement::SetData(const AgreementData& data, int32_t index)
{
    _dataIndex = index;
    loadSprite(data.GetImageUrl(_dataIndex)).Forget();
}

Task<> Com_ItemAgreement::loadSprite(std::string url)
{
    // A cell can be given another page while a load is under way. If page 0 arrives after page 2
    // was asked for, its ticket is outdated and it is dropped.
    const LatestOnly::Ticket load = _loads.Begin();
    ImageExtension::SetSpriteSafe(m_BtnBgEmail, nullptr);
    // Once the cell is gone, with its viewer, nobody waits here for the page any more.
    const auto sprite = co_await RemoteImageLoader::I().LoadSpriteAsync(std::move(url), DestructionToken());
    if (!m_BtnBgEmail || !_loads.IsLatest(load))
        co_return;
    ImageExtension::SetSpriteSafe(m_BtnBgEmail, sprite);
    m_BtnBgEmail->SetNativeSize();
}

void AgreementBindComponent::OnInit()
{
    TouchSystem::I().OnClick(BtnClose, {&dynamic_cast<UI_Agreement&>(*window()), &UI_Agreement::OnClickBtnClose});
}

Ref<ScrollListCellView> UI_Agreement::GetCellView(ScrollList& scroller, int32_t dataIndex, int32_t)
{
    const auto page = scroller.GetCellView(_uiComp->CompItemAgreement).As<Com_ItemAgreement>();
    if (page)
        page->SetData(*_data, dataIndex);
    return page;
}

void UI_Agreement::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<AgreementBindComponent>();
    _uiComp->InitComponent(*this);
    // This comes before `initUI`, because that and the delegate methods use `_data` without a
    // check.
    initData();
    initUI();
}

void UI_Agreement::OnDestroy()
{
    // Not made for this alone, which may be during shutdown.
    if (RemoteImageLoader::HasInstance())
        RemoteImageLoader::I().ReleaseAll();
}

void UI_Agreement::initData()
{
    _data = GetData<std::shared_ptr<AgreementData>>();
    if (!_data)
        throw ArgumentError("UI_Agreement was opened without an agreement; use AgreementFacade.");
}

void UI_Agreement::initUI()
{
    UIExtension::SetTextLng(_uiComp->TxtTitle, _data->TitleLngKey());
    _uiComp->Scroller->SetDelegate(this);
    _uiComp->Scroller->ReloadData(0);
}

} // namespace Veltra::Core
