#pragma once

#include "Core/Localization/ILocalizationProvider.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/Delegate.h"

#include <map>
#include <unordered_map>

namespace Veltra {
class Label;
class SdfFont;
} // namespace Veltra

namespace Veltra::Core {

/// The player's language, with its texts and fonts. Main thread only.
///
/// At start-up: `UseLocalizationProvider`, `LoadLanguageConfig`, then `LoadFont` without waiting; screens that need
/// the font call `AwaitFontLoaded`.
class LocalizationSystem {
public:
    static constexpr const char* LATEST_USER_LNG_TYPE_KEY = "LastestLanguageType_V1";
    static constexpr const char* SDF_FONT_SLOT = "LocalizationSystem.SdfFont";
    /// What a lookup answers when it finds nothing.
    static constexpr const char* NoConfig = "noConfig";

    static LocalizationSystem& I();

    LocalizationSystem& UseLocalizationProvider(std::shared_ptr<ILocalizationProvider> localizationProvider);

    /// Chinese until one is chosen.
    LanguageType GetLanguageType() const;
    /// Only stores the choice; see `SwitchLanguage`.
    void SetLanguageType(LanguageType language);

    /// Stores the choice, loads its texts, and tells the language listeners and then the font listeners. It neither
    /// loads nor releases a font.
    void SwitchLanguage(LanguageType language);

    /// Merges in the provider's table of the current language. The first text of a key stays for good. Throws
    /// `InvalidOperationError` without a provider.
    void LoadLanguageConfig();

    /// Both texts are `NoConfig` when there is no such entry.
    LocalizationData GetLocalizationData(const std::string& key, bool isEditor = false) const;
    std::string GetText(const std::string& key) const { return GetLocalizationData(key).Value; }

    /// Which sprite a localized image shows.
    int32_t GetLocalizationImageIndex() const { return static_cast<int32_t>(GetLanguageType()); }

    /// Null until a font has been loaded.
    const std::shared_ptr<Font>& CurrFont() const { return _font; }
    /// Puts `CurrFont` on the label when both exist.
    void ChangeFont(const Ref<Label>& text) const;

    /// Loads the current language's font and tells the font listeners. When there is none, the current font stays.
    Task<std::shared_ptr<Font>> LoadFont();
    /// The current font; without one, the outcome of the load under way or of the first one to come. Answers null
    /// when the last load has ended without a font.
    Task<std::shared_ptr<Font>> AwaitFontLoaded();
    /// Asks the provider to release the font, which remains `CurrFont`.
    void UnloadFont();

    const std::shared_ptr<SdfFont>& CurrSdfFont() const { return _currSdfFont; }
    /// Loads the current language's distance-field font from the content and tells the font listeners. When it cannot
    /// be had, the current one stays and the task succeeds. Of overlapping calls the last wins.
    Task<> LoadSdfFont();

    /// A listener is listed once, however often it is added. Listeners may be added and removed during a
    /// notification, and a removed one is not called. One that throws ends the notification.
    void AddLanguageChangeListener(const Action<>& localizationTextCall);
    void RemoveLanguageChangeListener(const Action<>& localizationTextCall);
    void AddFontChangeListener(const Action<>& localizationTextCall);
    void RemoveFontChangeListener(const Action<>& localizationTextCall);
    /// Of both kinds, for leak checks.
    size_t ListenerCount() const { return m_LocalizationTextList.Count() + m_LocalizationFontList.Count(); }

private:
    using FontSource = CompletionSource<std::shared_ptr<Font>>;

    std::shared_ptr<ILocalizationProvider> provider() const;
    FontSource sharedFontLoad();
    Task<std::shared_ptr<Font>> adoptFont();
    Task<> loadSdfFontAfter(Task<> earlier, LanguageType language);

    std::shared_ptr<Font> _font;
    std::optional<FontSource> tcsFontLoaded;
    bool _hasFontLoadEnded = false;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    DelegateList<> m_LocalizationTextList;
    DelegateList<> m_LocalizationFontList;
    std::map<LanguageType, std::unordered_map<std::string, LocalizationData>> m_LocalizationDataListDic;
    std::shared_ptr<SdfFont> _currSdfFont;
    Task<> _latestSdfFontLoad = Task<>::Completed();
};

} // namespace Veltra::Core
