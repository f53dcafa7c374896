/*
 * Keeps a label in step with the localization system: on waking in play it subscribes to language
 * and font changes and applies each once, and on destruction it unsubscribes. A click is matched
 * to a laid-out link by index, and that link's identifier goes to the listeners.
 */
#include "Core/UI/Text/TextProSdf.h"

#include "Core/Localization/LocalizationSystem.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core::UI {

VELTRA_REGISTER(TextProSdf)

void TextProSdf::UpdateText()
{
    if (m_UseLocalization && !m_Key.empty())
        SetText(LocalizationSystem::I().GetText(m_Key));
}

void TextProSdf::UpdateFont()
{
    // As long as the system has no font to offer, the label keeps the one it has.
    if (m_ChangeFont && LocalizationSystem::I().CurrSdfFont())
        SetFont(LocalizationSystem::I().CurrSdfFont());
}

void TextProSdf::OnPointerClick(const PointerEvent& event)
{
    if (OnLinkClicked.IsEmpty())
        return;
    const int32_t link = FindLinkAt(event.Position, event.PressCamera.Get());
    if (link < 0)
        return;
    // A copy, since a listener may change the text.
    const std::string id = Layout().Links()[link].Id;
    OnLinkClicked(id);
}

void TextProSdf::OnWake()
{
    SdfLabel::OnWake();
    if (!Application::IsPlaying())
        return;
    if (m_UseLocalization) {
        m_UpdateTextAction = {this, &TextProSdf::UpdateText};
        LocalizationSystem::I().AddLanguageChangeListener(m_UpdateTextAction);
        UpdateText();
    }
    if (m_ChangeFont) {
        m_UpdateFontAction = {this, &TextProSdf::UpdateFont};
        LocalizationSystem::I().AddFontChangeListener(m_UpdateFontAction);
        UpdateFont();
    }
}

void TextProSdf::OnDestroy()
{
    // The stored action, not the flag, tells whether there is a subscription, because the flags
    // can change after waking.
    if (m_UpdateTextAction)
        LocalizationSystem::I().RemoveLanguageChangeListener(std::exchange(m_UpdateTextAction, nullptr));
    if (m_UpdateFontAction)
        LocalizationSystem::I().RemoveFontChangeListener(std::exchange(m_UpdateFontAction, nullptr));
}

} // namespace Veltra::Core::UI
