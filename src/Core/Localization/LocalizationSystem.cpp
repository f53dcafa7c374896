/*
 * Keeps the chosen language in the preference store, and the loaded texts and fonts in memory.
 * `SwitchLanguage` stores the choice, loads its table and then calls the text and font listeners;
 * lookups use the table of the language stored at that moment. `LoadFont` gets a font from the
 * provider and completes the source that `AwaitFontLoaded` callers wait on, while `LoadSdfFont`
 * queues its loads one behind the other. A provider must be installed before texts or the
 * provider's font are loaded, or `provider` throws.
 */
#include "Core/Localization/LocalizationSystem.h"

#include "Core/Asset/AssetLink.h"
#include "Core/Localization/LocalizationExtension.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/SdfFont.h"

namespace Veltra::Core {
namespace {

RunState<LocalizationSystem> _instance;

void addOnce(DelegateList<>& listeners, const Action<>& listener)
{
    if (!listeners.Contains(listener))
        listeners.Add(listener);
}

// Walks the list as it was at the start, so listeners may add or remove others while they are
// called. One that was removed meanwhile is skipped, and one that was added waits for the next
// notification. The search with `Contains` is needed only once the list has changed.
void notify(const DelegateList<>& listeners)
{
    const auto atStart = listeners.Snapshot();
    if (!atStart)
        return;
    for (const Action<>& listener : *atStart)
        if (listeners.Snapshot() == atStart || listeners.Contains(listener))
            listener();
}

} // namespace

LocalizationSystem& LocalizationSystem::I()
{
    return *_instance;
}

LocalizationSystem&
LocalizationSystem::UseLocalizationProvider(std::shared_ptr<ILocalizationProvider> localizationProvider)
{
    _localizationProvider = std::move(localizationProvider);
    return *this;
}

LanguageType LocalizationSystem::GetLanguageType() const
{
    const auto stored = static_cast<LanguageType>(PreferenceStore::GetInt(LATEST_USER_LNG_TYPE_KEY));
    // Only `Unknown` is replaced; a number outside the enum passes through as it is.
    return stored == LanguageType::Unknown ? LanguageType::Chinese : stored;
}

void LocalizationSystem::SetLanguageType(LanguageType language)
{
    PreferenceStore::SetInt(LATEST_USER_LNG_TYPE_KEY, static_cast<int32_t>(language));
}

void LocalizationSystem::SwitchLanguage(LanguageType language)
{
    // Stored first because `LoadLanguageConfig` reads the language back; the listeners run last so
    // that they find the new table.
    SetLanguageType(language);
    LoadLanguageConfig();
    notify(m_LocalizationTextList);
    notify(m_LocalizationFontList);
}

void LocalizationSystem::LoadLanguageConfig()
{
    const LanguageType language = GetLanguageType();
    const ILocalizationProvider::Table entries = provider()->LoadConfig(language);
    VLOG_WARNING_LINE(
        Format("加载多语言配置文件 LanguageType:{0} Count:{1}", language, entries ? ToText(entries->size()) : ""));
    if (!entries)
        return;
    auto& table = m_LocalizationDataListDic[language];
    // Of two entries with the same key the first counts, and loading a language again adds new
    // keys without replacing texts it already has.
    for (const LocalizationData& entry : *entries)
        table.try_emplace(entry.Key, entry);
}

LocalizationData LocalizationSystem::GetLocalizationData(const std::string& key, bool /*isEditor*/) const
{
    const LocalizationData fallback{NoConfig, NoConfig};
    if (key.empty())
        return fallback;

    const auto table = m_LocalizationDataListDic.find(GetLanguageType());
    if (table == m_LocalizationDataListDic.end()) {
        Log::Error("语言配置表为空 ...");
        return fallback;
    }
    const auto entry = table->second.find(key);
    if (entry == table->second.end()) {
        VLOG_ERROR(" key:" + key + " Can't find data!");
        return fallback;
    }
    return entry->second;
}

void LocalizationSystem::ChangeFont(const Ref<Label>& text) const
{
    if (_font && text)
        text->SetFont(_font);
}

Task<std::shared_ptr<Font>> LocalizationSystem::LoadFont()
{
    const FontSource source = sharedFontLoad();
    const Task<std::shared_ptr<Font>> load = adoptFont();
    load.WhenDone([this, source, load] {
        // Before the waiters resume, as they may start another load.
        _hasFontLoadEnded = true;
        // A newer source must stay for its own waiters. If loads A and B share one source, A's end
        // clears it; should C then start with a new one, B's end finds a different source here and
        // leaves it alone.
        if (tcsFontLoaded == source)
            tcsFontLoaded.reset();
        source.TrySetFrom(load);
    });
    return load;
}

Task<std::shared_ptr<Font>> LocalizationSystem::AwaitFontLoaded()
{
    // Answers at once with the font, or with null when a load has ended without one and no source
    // is open. A caller that comes before the first `LoadFont` opens the source which that load
    // then completes.
    if (_font || (_hasFontLoadEnded && !tcsFontLoaded))
        return Task<std::shared_ptr<Font>>::Completed(_font);
    return sharedFontLoad().GetTask();
}

void LocalizationSystem::UnloadFont()
{
    // The provider is told the language stored now, so releasing the previous language's font has
    // to happen before `SwitchLanguage`.
    if (_font && _localizationProvider)
        provider()->ReleaseFont(GetLanguageType());
}

Task<> LocalizationSystem::LoadSdfFont()
{
    const CompletionSource<> ended;
    // Each load receives the end of the one before it and leaves its own in `_latestSdfFontLoad`,
    // so C waits for B and B for A. The queue holds `ended` instead of the load itself, as it
    // carries no outcome and a failed load does not fail those behind it. The language is fixed
    // here, not when the wait is over.
    const Task<> load = loadSdfFontAfter(std::exchange(_latestSdfFontLoad, ended.GetTask()), GetLanguageType());
    load.WhenDone([ended] { ended.TrySetResult(); });
    return load;
}

void LocalizationSystem::AddLanguageChangeListener(const Action<>& localizationTextCall)
{
    addOnce(m_LocalizationTextList, localizationTextCall);
}

void LocalizationSystem::RemoveLanguageChangeListener(const Action<>& localizationTextCall)
{
    m_LocalizationTextList.Remove(localizationTextCall);
}

void LocalizationSystem::AddFontChangeListener(const Action<>& localizationTextCall)
{
    addOnce(m_LocalizationFontList, localizationTextCall);
}

void LocalizationSystem::RemoveFontChangeListener(const Action<>& localizationTextCall)
{
    m_LocalizationFontList.Remove(localizationTextCall);
}

std::shared_ptr<ILocalizationProvider> LocalizationSystem::provider() const
{
    if (!_localizationProvider)
        throw InvalidOperationError("[LocalizationSystem] No provider: call UseLocalizationProvider first");
    return _localizationProvider;
}

LocalizationSystem::FontSource LocalizationSystem::sharedFontLoad()
{
    if (!tcsFontLoaded)
        tcsFontLoaded = FontSource();
    return *tcsFontLoaded;
}

Task<std::shared_ptr<Font>> LocalizationSystem::adoptFont()
{
    // Held across the wait, during which another provider may be installed.
    const std::shared_ptr<ILocalizationProvider> source = provider();
    const std::shared_ptr<Font> font = co_await source->LoadFontAsync(GetLanguageType());
    // A null result keeps the earlier font, yet the listeners are still called.
    if (font)
        _font = font;
    notify(m_LocalizationFontList);
    co_return font;
}

Task<> LocalizationSystem::loadSdfFontAfter(Task<> earlier, LanguageType language)
{
    // The load that ends last takes the slot and releases the other's font, so they must end in the order asked.
    co_await earlier;

    const LocalizationDescAttribute* description = LocalizationExtension::GetLngDesc(language);
    // Chinese gives "hot_zh_SDF"; a number without description gives "hot__SDF".
    const std::string address = Format("hot_{0}_SDF", description ? description->Code : "");
    bool isLoaded = true;
    try {
        _currSdfFont = co_await AssetLink::LoadAsync<SdfFont>(address, AssetLink::PersistentHost(), SDF_FONT_SLOT);
    } catch (const std::exception&) {
        // The exception arrives before the assignment, so `_currSdfFont` keeps the font it had.
        isLoaded = false;
    }
    VLOG_YELLOW(Format("[LocalizationSystem] 加载语言SDF字体: language={0}, address={1}, {2}", language, address,
                       isLoaded ? "成功" : "缺失,沿用现有"));
    notify(m_LocalizationFontList);
}

} // namespace Veltra::Core
