/*
 * Builds the home screen from the item table and wires its buttons. OnLoad finds the widgets and
 * makes one row per item, and OnAwake then uses the same `_view`, so loading has to come first.
 * The tables must be loaded and the player signed in before the window opens. Language, logout and
 * confirmed deletion leave through AOTEntry, whose re-launch closes this window, while the gallery
 * opens as a further window.
 */
#include "UI_Home.h"

#include "Gallery/UI_Gallery.h"
#include "Tables.h"

#include "AOT/AOTEntry.h"
#include "Ability/Account/AccountSystem.h"
#include "Core/Asset/AssetLink.h"
#include "Core/Localization/LocalizationExtension.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Text/UIExtension.h"
#include "Core/Window/Stock/WindowFacadeTools.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/Image.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;
using AOT::AOTEntry;
using LocalizationExtension::GetLngTxt;

VELTRA_REGISTER(HomeBindComponent)

namespace {

// How far each row's anchored position lies below the one before.
constexpr float RowPitch = 164;

// Takes the item by value, because the coroutine still needs the icon's address after the caller's
// loop has moved on.
Task<> fillRow(Ref<SceneObject> row, Config::ItemRow item)
{
    UIExtension::SetTextLng(row->Find("Name")->GetComponent<Label>(), item.Name);
    UIExtension::SetText(row->Find("Price")->GetComponent<Label>(), ToText(item.Price, "N0"));
    // The row is the sprite's host: the sprite is released with it.
    const auto icon = co_await AssetLink::LoadAsync<Sprite>(item.Icon, row);
    row->Find("Icon")->GetComponent<Image>()->SetSprite(icon);
}

void changeLanguage(LanguageType language)
{
    // The launcher loads only its own texts, and the labels that are still open will ask for the game's.
    LocalizationSystem::I().SwitchLanguage(language);
    // Switches a second time, now with the launcher's own provider, and re-launches.
    AOTEntry::I().DoChangeLanguage(language);
}

// The check mark is set once, on binding. A click needs no update here, since changing the
// language re-launches and the home screen is built anew.
void bindLanguageButton(const Ref<SceneObject>& button, LanguageType language)
{
    button->Find("Check")->SetActive(language == LocalizationSystem::I().GetLanguageType());
    TouchSystem::I().OnClick(button, [language](const auto&) { changeLanguage(language); });
}

void confirmDeletion()
{
    WindowFacadeTools::ShowConfirm({.TextTitle = GetLngTxt("SAMPLE_DELETE"),
                                    .TextDescribe = GetLngTxt("SAMPLE_DELETE_WARNING"),
                                    .TextBtnSure = GetLngTxt("SAMPLE_CONFIRM"),
                                    .TextBtnCancel = GetLngTxt("SAMPLE_CANCEL"),
                                    .OnSureClick = [] { AOTEntry::I().DoDeleteAccount(); }});
}

} // namespace

// The window stays hidden until this ends, so it never shows a row without its icon.
Task<> UI_Home::OnLoad()
{
    _view = GetSceneObject()->GetComponent<HomeBindComponent>();

    std::vector<Task<>> rows;
    // The first copy takes the template's own place. With the template at y = -100, the rows lie
    // at -100, -264 and -428.
    Vector2 place = _view->Row->GetTransform()->AnchoredPosition();
    for (const auto& item : Config::Item::I().GetDataList()) {
        const Ref<SceneObject> row = Instantiate(_view->Row, _view->Row->Parent());
        row->GetTransform()->SetAnchoredPosition(place);
        // The template is inactive, so its copy has to be switched on.
        row->SetActive(true);
        // Collected instead of awaited one by one, so that a slow icon does not hold up the rows
        // after it.
        rows.push_back(fillRow(row, *item));
        place.y -= RowPitch;
    }
    return WhenAll(rows);
}

void UI_Home::OnAwake()
{
    UIExtension::SetTextLng(_view->TxtPlayer, "SAMPLE_PLAYER",
                            Ability::Account::AccountSystem::I().Session().value().player_id);

    bindLanguageButton(_view->BtnChinese, LanguageType::Chinese);
    bindLanguageButton(_view->BtnEnglish, LanguageType::English);
    bindLanguageButton(_view->BtnFrench, LanguageType::French);
    TouchSystem::I()
        .OnClick(_view->BtnGallery, [](const auto&) { WindowMgr::I().OpenWindow<UI_Gallery>().Forget(); })
        .OnClick(_view->BtnDelete, [](const auto&) { confirmDeletion(); })
        .OnClick(_view->BtnLogout, [](const auto&) { AOTEntry::I().DoLogoutAccount(); });
}

} // namespace HotUpdate
