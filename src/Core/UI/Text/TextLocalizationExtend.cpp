/*
 * Rewrites the label's text or font when the `LocalizationSystem` reports a change. `Initialize`
 * and `InitFontListener` each register an action of their own, and `Release` and
 * `RemoveFontListener` take that same action off again, so text and font can be followed
 * independently.
 */
#include "Core/UI/Text/TextLocalizationExtend.h"

#include "Core/Localization/LocalizationSystem.h"
#include "Core/UI/Text/TextProBase.h"

namespace Veltra::Core::UI {

void TextLocalizationExtend::Initialize(const Ref<TextProBase>& textPro)
{
    mTextPro = textPro;
    // A repeated call reuses the action. It captures `this`, so it has to be removed before this
    // part is gone.
    if (!m_UpdateTextAction)
        m_UpdateTextAction = {textPro, [this] { UpdateText(); }};
    LocalizationSystem::I().AddLanguageChangeListener(m_UpdateTextAction);
}

void TextLocalizationExtend::InitFontListener(const Ref<TextProBase>& textPro)
{
    mTextPro = textPro;
    if (!m_UpdateFontAction)
        m_UpdateFontAction = {textPro, [this] { UpdateFont(); }};
    LocalizationSystem::I().AddFontChangeListener(m_UpdateFontAction);
}

void TextLocalizationExtend::UpdateText()
{
    if (m_UseLocalization && mTextPro && !m_Key.empty())
        mTextPro->SetText(LocalizationSystem::I().GetText(m_Key));
}

void TextLocalizationExtend::UpdateFont()
{
    if (m_ChangeFont && mTextPro)
        LocalizationSystem::I().ChangeFont(mTextPro);
}

void TextLocalizationExtend::Release()
{
    // The exchange empties the field, so a second call does nothing.
    if (m_UpdateTextAction)
        LocalizationSystem::I().RemoveLanguageChangeListener(std::exchange(m_UpdateTextAction, nullptr));
}

void TextLocalizationExtend::RemoveFontListener()
{
    if (m_UpdateFontAction)
        LocalizationSystem::I().RemoveFontChangeListener(std::exchange(m_UpdateFontAction, nullptr));
}

} // namespace Veltra::Core::UI
