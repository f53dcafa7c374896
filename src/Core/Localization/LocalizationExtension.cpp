/*
 * Finds the text of a key or the names of a language, and settles what a failed lookup gives.
 */
#include "Core/Localization/LocalizationExtension.h"

#include "Core/Localization/LocalizationSystem.h"

namespace Veltra::Core::LocalizationExtension {

std::string GetLngTxt(const std::string& key, const std::string& defaultStr)
{
    const std::string text = LocalizationSystem::I().GetText(key);
    return text == LocalizationSystem::NoConfig && !defaultStr.empty() ? defaultStr : text;
}

const LocalizationDescAttribute* GetLngDesc(LanguageType type)
{
    static constexpr LocalizationDescAttribute byNumber[] = {
        {"未知", "Unknown", "unk"}, {"英语", "English", "en"}, {"中文", "中文", "zh"}, {"法语", "Français", "fr"}};
    // A negative number turns into a huge `size_t`, so the single comparison covers both ends of
    // the table.
    const auto number = static_cast<size_t>(type);
    return number < std::size(byNumber) ? &byNumber[number] : nullptr;
}

} // namespace Veltra::Core::LocalizationExtension
