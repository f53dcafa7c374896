/*
 * Maps logical keys to scoped keys of the preference store, and wraps values that expire in the
 * "stamp|payload" form. A setter stores its value, then `finishWrite` registers the logical key
 * and asks for a delayed save. A getter goes through `findEntry`, which resolves the key, unwraps
 * the payload and deletes what has expired. They share one `state`: the provider, the registry of
 * logical keys and the flag for a pending save. `InitProvider` has to come before the first use,
 * as scoping and the stored registry both depend on it.
 */
#include "Core/LocalStorage/LocalStorageSystem.h"

#include "Core/LocalStorage/ExpiringValue.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Base64.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Core {
namespace {

constexpr float DefaultAutoSaveDelay = 0.5f;
constexpr float MinAutoSaveDelay = 0.1f;

struct State {
    std::shared_ptr<ILocalStorageProvider> _provider;
    /// The logical keys that `Clear` has to remove.
    std::set<std::string> _keyRegistry;
    // Set by `TriggerAutoSave` and cleared by `Save`; the delayed save and the pause, quit and
    // destroy hooks do nothing without it.
    bool _hasPendingSave = false;
};

RunState<State> state;

bool isInitialized()
{
    return state->_provider != nullptr;
}

void log(const std::string& message)
{
    VLOG_INFO("[LocalStorageSystem] " + message);
}

/// The least specific form that already exists wins, so a value stays readable when the scope grows.
std::string GetKey(const std::string& key)
{
    if (!isInitialized()) {
        VLOG_WARNING_LINE("[LocalStorageSystem] Not initialized! Please call InitProvider() first.");
        return key;
    }
    const std::string serverTag = LocalStorageSystem::ServerTag();
    // With tag "s1" and user "42", the key "vol" is tried as "vol", then as "s1_vol", and
    // otherwise becomes "s1_42_vol". An empty tag ends the search at the bare key, an empty user
    // at the server key. The answer depends on what is stored now, so it must be worked out again
    // for each access and not be kept.
    if (PreferenceStore::HasKey(key) || serverTag.empty())
        return key;
    const std::string userId = LocalStorageSystem::UserId();
    if (std::string serverKey = serverTag + "_" + key; PreferenceStore::HasKey(serverKey) || userId.empty())
        return serverKey;
    return serverTag + "_" + userId + "_" + key;
}

// The registry

std::string registryKey()
{
    // Each pair of server and user has its own registry, although `GetKey` may resolve a key
    // listed in it to a less specific form.
    return LocalStorageSystem::KeyRegistryPrefix + LocalStorageSystem::ServerTag() + "_" + LocalStorageSystem::UserId();
}

// Adds the stored keys to those in memory without clearing them first, so keys written before
// `InitProvider` stay registered.
void LoadKeyRegistry()
{
    const std::string key = registryKey();
    log("LoadKeyRegistry: registryKey=" + key);
    if (!PreferenceStore::HasKey(key)) {
        VLOG_WARNING("[LocalStorageSystem] LoadKeyRegistry: Registry key not found in the preference store");
        return;
    }
    const std::string stored = PreferenceStore::GetString(key);
    log(Format("LoadKeyRegistry: stored data length={0}", Utf::Utf16Length(stored)));
    if (stored.empty()) {
        VLOG_WARNING("[LocalStorageSystem] LoadKeyRegistry: Stored data is empty!");
        return;
    }
    for (std::string& logicalKey : Strings::Split(stored, '|', Strings::EmptyParts::Drop))
        state->_keyRegistry.insert(std::move(logicalKey));
    log(Format("LoadKeyRegistry: Loaded {0} keys", state->_keyRegistry.size()));
}

// Joins the logical keys with "|", which `LoadKeyRegistry` splits again: a key "a|b" would come
// back as the two keys "a" and "b". Without a provider nothing is written, as the registry would
// have no scope to be stored under.
void SaveKeyRegistry()
{
    const std::set<std::string>& keys = state->_keyRegistry;
    if (isInitialized())
        PreferenceStore::SetString(registryKey(), Strings::Join({keys.begin(), keys.end()}, "|"));
}

// Saving

void savePending()
{
    // After an explicit `Save` the delayed routine may still be waiting; it then finds the flag
    // cleared and writes nothing.
    if (state->_hasPendingSave)
        LocalStorageSystem::Save();
}

// Gives the static system a component on which the delayed save can run, and through which pause,
// quit and destruction trigger a save that is still pending.
class AutoSaveHelper final : public Component {
public:
    static AutoSaveHelper& Instance()
    {
        return PersistentComponent<AutoSaveHelper>("LocalStorageSystem_AutoSaveHelper");
    }

    /// Each call pushes the save back by the whole delay.
    void StartAutoSave(float delay)
    {
        // Stopping the earlier routine is what restarts the delay: with 0.5 seconds, writes at 0.0
        // and 0.3 lead to a single save at 0.8. Writes that keep coming faster than the delay keep
        // postponing it, until a pause or quit forces the save.
        _delayedSave.Stop();
        _delayedSave = StartRoutine(saveAfter(delay));
    }

private:
    static Routine saveAfter(float delay)
    {
        co_await Delay(delay, Clock::Real);
        savePending();
    }

    void OnPause(bool isPaused) override
    {
        if (isPaused)
            savePending();
    }

    void OnQuit() override { savePending(); }
    void OnDestroy() override { savePending(); }

    Routine _delayedSave;
};

void TriggerAutoSave()
{
    // With auto-save off the flag is not set, so this write leaves the saving to an explicit
    // `Save` or `Clear`.
    if (!LocalStorageSystem::AutoSaveEnabled())
        return;
    state->_hasPendingSave = true;
    // A routine started during shutdown may not live to the end of its delay, so the save is made
    // on the spot.
    if (Application::IsShuttingDown())
        savePending();
    else
        AutoSaveHelper::Instance().StartAutoSave(LocalStorageSystem::AutoSaveDelay());
}

// Writing

void finishWrite(const std::string& key, const std::string& logLine, int64_t stamp)
{
    log(stamp > 0 ? Format("{0}, expireAt={1}", logLine, stamp) : logLine);
    // The logical key is registered, not the physical one, because `Clear` resolves it anew
    // through `GetKey`.
    state->_keyRegistry.insert(key);
    TriggerAutoSave();
}

// Without an expiry the number goes through `storeNative` in the store's own type. With one it
// becomes text: 7 with stamp 1900000000 is stored as "1900000000|7". The number is not
// Base64-encoded, which lets `readNumber` parse the payload directly.
template <class Number>
void storeNumber(const std::string& key, Number value, int64_t stamp, void (*storeNative)(const std::string&, Number))
{
    if (stamp > 0)
        PreferenceStore::SetString(GetKey(key), ExpiringValue{stamp, ToText(value)}.ToString());
    else
        storeNative(GetKey(key), value);
}

void storeText(const std::string& key, const std::string& text, int64_t stamp)
{
    // Stored as it is, a text such as "1|2|3" would be taken for an expired value and deleted.
    if (stamp <= 0 && ExpiringValue::Parse(text))
        stamp = ExpiringValue::Never;
    // Base64 has no bar in its alphabet, so the payload of a wrapped text never contains one;
    // `findEntry` relies on this to recognize texts that were not wrapped here.
    PreferenceStore::SetString(GetKey(key), stamp > 0 ? ExpiringValue{stamp, Base64::Encode(text)}.ToString() : text);
}

// Reading

enum class Presence { NotFound, Expired, Present };
VELTRA_ENUM(Presence, NotFound, Expired, Present)

enum class Wanted { Number, Text };

// What `findEntry` found. For `NotFound` and `Expired` only `Status` is filled in; a present value
// without `Payload` has to be read from the store under `PhysicalKey`.
struct Entry {
    std::string PhysicalKey;
    Presence Status = Presence::Present;
    /// Set when the value is stored in the expiring form.
    std::optional<std::string> Payload;

    /// Throws `FormatError` for a damaged payload.
    std::string Text(const std::string& fallback) const
    {
        if (!Payload)
            return PreferenceStore::GetString(PhysicalKey, fallback);
        std::string text = Base64::Decode(*Payload);
        // Catches a number that was stored with an expiry and is now read as text: the payload
        // "1234" is well-formed Base64, but decodes to the bytes D7 6D F8, which are not UTF-8.
        if (!Utf::IsValid(text))
            throw FormatError("the text is not UTF-8");
        return text;
    }
};

/// Deletes a value that has expired.
Entry findEntry(const std::string& key, Wanted wanted)
{
    Entry entry{.PhysicalKey = GetKey(key)};
    if (!PreferenceStore::HasKey(entry.PhysicalKey))
        return {.Status = Presence::NotFound};

    const auto expiring = ExpiringValue::Parse(PreferenceStore::GetString(entry.PhysicalKey));
    // Not in the expiring form, so the caller reads the value from the store itself.
    if (!expiring)
        return entry;
    // Recognizes payloads that `storeNumber` cannot have written. It never writes a bar, and even
    // when a caller passes `Never` as the expiry, its payload still parses as a number, which the
    // Base64 of a wrapped text rarely does.
    const bool isSurelyText = expiring->Stamp == ExpiringValue::Never ? !Strings::Parse<double>(expiring->Payload)
                                                                      : Strings::Contains(expiring->Payload, "|");
    // Has to come before the expiry check. A plain "1|2|3" parses as stamp 1 with payload "2|3",
    // long past, and a mere `GetInt` on that key would delete the text. Returned without payload,
    // it goes to the native getter and stays stored.
    if (wanted == Wanted::Number && isSurelyText)
        return entry;
    if (expiring->IsExpired()) {
        PreferenceStore::DeleteKey(entry.PhysicalKey);
        // No save is scheduled for this deletion; a later run that still finds the entry on disk
        // sees it as expired and deletes it again.
        state->_keyRegistry.erase(key);
        return {.Status = Presence::Expired};
    }
    entry.Payload = expiring->Payload;
    return entry;
}

// Shared by `GetInt` and `GetFloat`; `readNative` is the store's getter for the same type and
// serves values stored without an expiry.
template <class Number>
Number readNumber(const char* operation, const std::string& key, Number defaultValue,
                  Number (*readNative)(const std::string&, Number))
{
    const Entry entry = findEntry(key, Wanted::Number);
    if (entry.Status != Presence::Present) {
        const std::string line =
            Format("{0}: key={1}, result={2}, returnDefault={3}", operation, key, entry.Status, defaultValue);
        if (entry.Status == Presence::Expired)
            VLOG_LINE(line);
        else
            log(line);
        return defaultValue;
    }
    // A text stored with an expiry has a Base64 payload such as "aGVsbG8=", which does not parse
    // as a number and so gives the default.
    const Number value = entry.Payload ? Strings::Parse<Number>(*entry.Payload).value_or(defaultValue)
                                       : readNative(entry.PhysicalKey, defaultValue);
    log(Format("{0}: key={1}, result=Success, value={2}", operation, key, value));
    return value;
}

} // namespace

void LocalStorageSystem::InitProvider(std::shared_ptr<ILocalStorageProvider> provider)
{
    // A null leaves an earlier provider and its registry in place.
    if (!provider) {
        VLOG_ERROR("[LocalStorageSystem] Provider cannot be null!");
        return;
    }
    // Must precede `LoadKeyRegistry`, which asks the provider for the tag and user that form the
    // registry's key.
    state->_provider = std::move(provider);
    LoadKeyRegistry();
    log(Format("Initialized with UserId={0}, ServerTag={1}, AutoSave={2}, AutoSaveDelay={3}", UserId(), ServerTag(),
               AutoSaveEnabled(), AutoSaveDelay()));
}

std::shared_ptr<ILocalStorageProvider> LocalStorageSystem::Provider()
{
    return state->_provider;
}

std::string LocalStorageSystem::UserId()
{
    return isInitialized() ? Provider()->GetUserId() : "";
}

std::string LocalStorageSystem::ServerTag()
{
    return isInitialized() ? Provider()->GetServerTag() : "";
}

bool LocalStorageSystem::AutoSaveEnabled()
{
    // Without a provider auto-save is on, with `DefaultAutoSaveDelay`.
    return !isInitialized() || Provider()->IsAutoSaveEnabled();
}

float LocalStorageSystem::AutoSaveDelay()
{
    return isInitialized() ? std::max(MinAutoSaveDelay, Provider()->GetAutoSaveDelay()) : DefaultAutoSaveDelay;
}

void LocalStorageSystem::SetInt(const std::string& key, int32_t value, int64_t expireTimestamp)
{
    storeNumber(key, value, expireTimestamp, PreferenceStore::SetInt);
    finishWrite(key, Format("SetInt: key={0}, value={1}", key, value), expireTimestamp);
}

void LocalStorageSystem::SetFloat(const std::string& key, float value, int64_t expireTimestamp)
{
    storeNumber(key, value, expireTimestamp, PreferenceStore::SetFloat);
    finishWrite(key, Format("SetFloat: key={0}, value={1}", key, value), expireTimestamp);
}

void LocalStorageSystem::SetBool(const std::string& key, bool value, int64_t expireTimestamp)
{
    // Stored as the number 1 or 0, in the same form as `SetInt` uses.
    storeNumber(key, value ? 1 : 0, expireTimestamp, PreferenceStore::SetInt);
    finishWrite(key, Format("SetBool: key={0}, value={1}", key, value), expireTimestamp);
}

void LocalStorageSystem::SetString(const std::string& key, const std::string& value, int64_t expireTimestamp)
{
    storeText(key, value, expireTimestamp);
    finishWrite(key, Format("SetString: key={0}, valueLength={1}", key, Utf::Utf16Length(value)), expireTimestamp);
}

void LocalStorageSystem::setObject(const std::string& key, const TypeInfo& type, const void* obj,
                                   int64_t expireTimestamp)
{
    try {
        // The JSON is built before `storeText` is entered, so a record that cannot be serialized
        // leaves the old value untouched. The early return below also keeps its key out of the
        // registry.
        storeText(key, Json::ToValue(type, obj).ToJson(), expireTimestamp);
    } catch (const Error& error) {
        VLOG_ERROR("[LocalStorageSystem] Failed to serialize object: ", error.what());
        return;
    }
    finishWrite(key, Format("SetObject: key={0}, type={1}", key, TypeName(*type.Id)), expireTimestamp);
}

int32_t LocalStorageSystem::GetInt(const std::string& key, int32_t defaultValue)
{
    return readNumber("GetInt", key, defaultValue, PreferenceStore::GetInt);
}

float LocalStorageSystem::GetFloat(const std::string& key, float defaultValue)
{
    return readNumber("GetFloat", key, defaultValue, PreferenceStore::GetFloat);
}

bool LocalStorageSystem::GetBool(const std::string& key, bool defaultValue)
{
    const Entry entry = findEntry(key, Wanted::Number);
    if (entry.Status == Presence::Expired)
        log(Format("GetBool: key={0}, result=Expired, returnDefault={1}", key, defaultValue));
    if (entry.Status != Presence::Present)
        return defaultValue;

    // The default travels to the store as 1 or 0 and comes back through the same comparison. A
    // stored number other than 1 reads as false.
    const bool value = entry.Payload ? Strings::Parse<int32_t>(*entry.Payload) == 1
                                     : PreferenceStore::GetInt(entry.PhysicalKey, defaultValue ? 1 : 0) == 1;
    log(Format("GetBool: key={0}, result=Success, value={1}", key, value));
    return value;
}

std::string LocalStorageSystem::GetString(const std::string& key, const std::string& defaultValue)
{
    const Entry entry = findEntry(key, Wanted::Text);
    if (entry.Status != Presence::Present) {
        log(Format("GetString: key={0}, result={1}, returnDefault", key, entry.Status));
        return defaultValue;
    }
    try {
        std::string value = entry.Text(defaultValue);
        log(Format("GetString: key={0}, result=Success, valueLength={1}", key, Utf::Utf16Length(value)));
        return value;
    } catch (const FormatError& error) {
        VLOG_ERROR("[LocalStorageSystem] Failed to decode string: ", error.what());
        return defaultValue;
    }
}

bool LocalStorageSystem::getObject(const std::string& key, TypedPointer obj)
{
    const Entry entry = findEntry(key, Wanted::Text);
    const std::string subject = Format("GetObject: key={0}, type={1}", key, TypeName(*obj.Type->Id));
    if (entry.Status != Presence::Present) {
        log(Format("{0}, result={1}, returnDefault", subject, entry.Status));
        return false;
    }
    try {
        Json::ReadTextInto(obj, entry.Text(""));
    } catch (const FormatError& error) {
        VLOG_ERROR("[LocalStorageSystem] Failed to deserialize object: ", error.what());
        // `GetObject` then drops whatever was read into its local object and returns the caller's
        // default.
        return false;
    }
    log(subject + ", result=Success");
    return true;
}

bool LocalStorageSystem::HasKey(const std::string& key)
{
    // Even this question deletes a value whose time has passed.
    const Presence status = findEntry(key, Wanted::Text).Status;
    const bool isPresent = status == Presence::Present;
    log(Format("HasKey: key={0}, result={1}", key, isPresent ? "True" : Format("False ({0})", status)));
    return isPresent;
}

void LocalStorageSystem::Remove(const std::string& key)
{
    PreferenceStore::DeleteKey(GetKey(key));
    // Unregistered along with the value, so the next save writes a registry that no longer lists
    // the key.
    state->_keyRegistry.erase(key);
    TriggerAutoSave();
    log("Remove: key=" + key);
}

void LocalStorageSystem::Clear(const std::set<std::string>& excludeKeys)
{
    // Without a provider the stored registry cannot be located, so keys from earlier runs would be
    // missed.
    if (!isInitialized()) {
        VLOG_WARNING("[LocalStorageSystem] Not initialized! Cannot clear data.");
        return;
    }
    std::set<std::string>& registry = state->_keyRegistry;
    log(Format("Clear called. _keyRegistry.Count={0}", registry.size()));
    if (registry.empty()) {
        VLOG_WARNING("[LocalStorageSystem] _keyRegistry is empty! Trying to reload...");
        LoadKeyRegistry();
        log(Format("After reload, _keyRegistry.Count={0}", registry.size()));
    }

    // The predicate also deletes the stored value of each key it lets go. Excluded keys keep both
    // their value and their place in the registry, so a later `Clear` still knows them.
    const size_t cleared = std::erase_if(registry, [&](const std::string& key) {
        if (excludeKeys.contains(key))
            return false;
        PreferenceStore::DeleteKey(GetKey(key));
        return true;
    });
    // Called directly, since `TriggerAutoSave` would do nothing with auto-save off and would
    // otherwise wait for the delay.
    Save();

    const std::string summary = Format("Clear: cleared {0} keys with prefix: {1}_{2}_", cleared, ServerTag(), UserId());
    log(excludeKeys.empty() ? summary : Format("{0}, excluded {1} keys", summary, excludeKeys.size()));
}

void LocalStorageSystem::Save()
{
    // The registry is written into the store first, so that the same flush carries the values and
    // the list that `Clear` needs to find them in a later run.
    SaveKeyRegistry();
    PreferenceStore::Save();
    state->_hasPendingSave = false;
}

} // namespace Veltra::Core
