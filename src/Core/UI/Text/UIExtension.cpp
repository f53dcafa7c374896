/*
 * Sets the font first and the text second on whichever label it is given; the variants that take a
 * key look up its text and go through `SetText`.
 */
#include "Core/UI/Text/UIExtension.h"

#include "Core/Localization/LocalizationExtension.h"
#include "Core/Localization/LocalizationSystem.h"

namespace Veltra::Core::UIExtension {

void SetText(const Ref<Label>& label, std::string str)
{
    if (!label)
        return;
    LocalizationSystem::I().ChangeFont(label);
    label->SetText(std::move(str));
}

void SetText(const Ref<UI::TextPro>& label, std::string str)
{
    if (!label)
        return;
    if (label->LocalizationTextExtend().ChangeFont())
        LocalizationSystem::I().ChangeFont(label);
    label->SetText(std::move(str));
}

void SetTextLng(const Ref<Label>& label, const std::string& key)
{
    // The declared type of `label` selects the overload for `Label`, which does not ask for
    // `ChangeFont`.
    if (label)
        SetText(label, LocalizationExtension::GetLngTxt(key));
}

void SetTextLngList(const Ref<Label>& label, const std::string& key, std::span<const FormatArgument> args)
{
    if (label)
        SetText(label, FormatList(LocalizationExtension::GetLngTxt(key), args));
}

} // namespace Veltra::Core::UIExtension
