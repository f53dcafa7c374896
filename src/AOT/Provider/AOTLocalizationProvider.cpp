/*
 * Reads the launcher's texts from one JSON resource and its font from a path built from the
 * language's code. `LoadConfig` reduces each item to a key and a single text, with `textOf`
 * choosing the language. Missing resources are answered with an empty table or a null font instead
 * of an exception.
 */
#include "AOT/Provider/AOTLocalizationProvider.h"

#include "Core/Localization/LocalizationExtension.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Content/Resources.h"
#include "Engine/Json/Json.h"
#include "Engine/Text/Font.h"

namespace Veltra::AOT {

using namespace Core;

namespace {

struct LanguageAotJsonItem {
    std::string key, type, context, zh, en, fr, de, es, ko, ja, pt;

    VELTRA_FIELDS(LanguageAotJsonItem, (), key, type, context, zh, en, fr, de, es, ko, ja, pt)
};

// Looks up French and English only. An item with an empty `fr` gives `zh` for French, and any
// other language gets `zh` directly.
const std::string& textOf(const LanguageAotJsonItem& item, LanguageType language)
{
    if (language == LanguageType::French && !item.fr.empty())
        return item.fr;
    if (language == LanguageType::English && !item.en.empty())
        return item.en;
    return item.zh;
}

} // namespace

ILocalizationProvider::Table AOTLocalizationProvider::LoadConfig(LanguageType currType)
{
    std::vector<LocalizationData> texts;
    const auto file = Resources::Load<TextAsset>(AOTDataResourcePath);
    if (!file)
        return texts;

    // The optional lets a JSON null be read as none, which is then handled like an empty map.
    const auto items = Json::Read<std::optional<OrderedMap<std::string, LanguageAotJsonItem>>>(file->Text());
    if (!items || items->size() == 0) {
        VLOG_ERROR("[AOTLocalizationProvider] 配置内容为空: ", AOTDataResourcePath);
        return texts;
    }
    for (const auto& [name, item] : *items)
        if (const std::string& text = textOf(item, currType); !item.key.empty() && !text.empty())
            texts.push_back({item.key, text});
    return texts;
}

Task<std::shared_ptr<Font>> AOTLocalizationProvider::LoadFontAsync(LanguageType currType)
{
    const LocalizationDescAttribute* language = LocalizationExtension::GetLngDesc(currType);
    // A language without a description asks for "Font/aot_unk".
    const std::string path = Format("Font/aot_{0}", language ? language->Code : "unk");
    const auto font = Resources::Load<Font>(path);
    VLOG_YELLOW(Format("[{0}] LoadFontAsync加载字体-{1} - path: {2}", "AOTLocalizationProvider", currType, path));
    if (!font) {
        VLOG_ERROR("[AOTLocalizationProvider] 未找到AOT字体: " + path);
        co_return nullptr;
    }
    co_await NextFrame();
    co_return font;
}

void AOTLocalizationProvider::ReleaseFont(LanguageType)
{
    // Unloads the font that is current, not one looked up by language, so it has to run before a
    // new font takes that place.
    if (const auto& font = LocalizationSystem::I().CurrFont())
        Resources::Unload(font);
}

} // namespace Veltra::AOT
