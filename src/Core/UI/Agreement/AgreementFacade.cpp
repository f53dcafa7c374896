/*
 * Shows an agreement either in a window or through the web opener that the application supplies,
 * depending on its configured show type. The data for a type is built from the settings on first
 * use and then served from a cache.
 */
#include "Core/UI/Agreement/AgreementFacade.h"

#include "Core/Localization/LocalizationSystem.h"
#include "Core/Logger/VLogger.h"
#include "Core/UI/Agreement/UI_Agreement.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Base/RunState.h"

namespace Veltra::Core {
namespace {

struct Agreements {
    std::unordered_map<AgreementType, std::shared_ptr<AgreementData>> Cache;
    Action<const std::string&, const std::string&> OnWebOpener;
};
RunState<Agreements> agreements;

/// Null when there are no settings.
std::shared_ptr<AgreementData> dataOf(AgreementType type)
{
    // The reference points into the cache, so the assignment below fills the entry. Without
    // settings it stays null, and the next call tries again.
    std::shared_ptr<AgreementData>& data = agreements->Cache[type];
    // Settings are consulted only for a type not yet cached, so later changes to them do not reach
    // existing data.
    if (const auto setting = data ? nullptr : AgreementSetting::I()) {
        const auto config = std::ranges::find(setting->Configs, type, &AgreementConfig::Type);
        // A type missing from the settings gets a default configuration, so null is left to mean
        // that there are no settings.
        data = std::make_shared<AgreementData>(config == setting->Configs.end() ? AgreementConfig() : *config,
                                               setting->BaseUrl);
    }
    return data;
}

} // namespace

void AgreementFacade::Hide()
{
    WindowMgr::I().CloseWindow<UI_Agreement>();
}

Action<const std::string&, const std::string&>& AgreementFacade::OnWebOpener()
{
    return agreements->OnWebOpener;
}

void AgreementFacade::Show(AgreementType type)
{
    const auto data = dataOf(type);
    if (!data)
        VLOG_ERROR("[AgreementFacade] 未找到配置: Settings/AgreementSetting");
    else if (data->ShowType() != 0)
        WindowMgr::I().OpenWindow<UI_Agreement>(WindowParameter::WithData(data)).Forget();
    else if (OnWebOpener())
        OnWebOpener()(data->ShowWebUrl(), LocalizationSystem::I().GetText(data->TitleLngKey()));
    else
        VLOG_ERROR(Format("[AgreementFacade] {0} 配置为网页展示, 但未注入OnWebOpener, 无法打开URL", type));
}

} // namespace Veltra::Core
