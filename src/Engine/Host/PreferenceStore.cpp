/*
 * Holds the preferences as a typed map in memory, backed by one JSON file. Constructing the map's
 * owner loads the file, and the public functions all go through that one object. A flag records
 * whether memory differs from the disk; saving does nothing without it. Damaged files are renamed
 * and not overwritten.
 */
#include "Engine/Host/PreferenceStore.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/JsonValue.h"

#include <charconv>
#include <filesystem>
#include <map>

namespace Veltra {
namespace {

using Value = std::variant<int32_t, float, std::string>;

// An integer or a text is stored as itself, and a float as {"float": "0.5"}: JSON would not tell 1.0 from 1 and
// has no infinity.
JsonValue toJson(const Value& value)
{
    if (const auto* integer = std::get_if<int32_t>(&value))
        return *integer;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // `to_chars` writes the shortest digits that read back as the same float, so 0.1f becomes
    // "0.1". 32 characters are enough for any float in this form, so its error code is not looked
    // at.
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), std::get<float>(value)).ptr;
    return JsonValue::Object({{"float", std::string_view(digits, end)}});
}

Value fromJson(const JsonValue& json)
{
    // A bare number can only be an integer, because `toJson` wraps floats in an object.
    if (json.IsNumber())
        return json.AsInt32();
    if (json.IsText())
        return json.AsText();
    const std::string& digits = json["float"].AsText();
    float number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        throw FormatError("a float is not a number");
    return number;
}

class Preferences {
public:
    Preferences()
    {
        load();
        // The listener keeps `this` and is not removed, so this object must live for as long as
        // pauses can be announced.
        Application::PauseChanged().Add([this](bool isPaused) {
            if (isPaused)
                Save();
        });
    }

    // Reached when `Shutdown` drops the run's state, which writes the last changes.
    ~Preferences() { Save(); }

    bool Contains(const std::string& key) const { return _values.contains(key); }

    // The kind must match exactly, with no conversion: after `SetInt("a", 1)`, `GetFloat("a",
    // 0.5f)` gives 0.5.
    template <class T>
    T Get(const std::string& key, const T& fallback) const
    {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value)
    {
        // Comparing variants compares the kind as well, so replacing the integer 1 by the float
        // 1.0 counts as a change. Setting an equal value leaves the file alone, except for NaN,
        // which equals nothing.
        if (const auto found = _values.find(key); found != _values.end() && found->second == value)
            return;
        _values[key] = std::move(value);
        _isChanged = true;
    }

    // Deleting a missing key changes nothing, and `|=` keeps an earlier change on record.
    void Delete(const std::string& key) { _isChanged |= _values.erase(key) > 0; }

    bool Save()
    {
        if (!_isChanged)
            return true;
        std::vector<JsonMember> members;
        for (const auto& [key, value] : _values)
            members.push_back({key, toJson(value)});
        const std::string text = JsonValue::Object(std::move(members)).ToJson(JsonLayout::Indented);
        // Measured on the finished text, since indentation and JSON syntax count towards the limit
        // that `load` applies.
        if (text.size() > PreferenceStore::MaxFileBytes) {
            Log::Error(
                Format("[PreferenceStore] The preferences were not saved: they take {0} bytes, more than the {1} "
                       "that are read back",
                       text.size(), PreferenceStore::MaxFileBytes));
            return false;
        }
        try {
            // The flag is cleared only once the file has been replaced. After an `IoError` it
            // stays set, so the result is false and the next save tries again.
            Files::Replace(_path, text, Files::OwnerOnly);
            _isChanged = false;
        } catch (const IoError& error) {
            Log::Error(Format("[PreferenceStore] The preferences were not saved: {0}", error.what()));
        }
        return !_isChanged;
    }

private:
    void load()
    {
        // A missing file is caught ahead of other errors, so that a first run is not reported as
        // damage.
        try {
            const JsonValue file = JsonValue::Parse(Files::ReadAtMost(_path, PreferenceStore::MaxFileBytes));
            for (const JsonMember& member : file.Members())
                _values[member.Key] = fromJson(member.Value);
        } catch (const FileNotFoundError&) {
            // The first run.
        } catch (const Error& error) {
            // Members read before the bad one are already in the map; clearing it keeps the store
            // from starting half filled.
            _values.clear();
            setAside(error);
        }
    }

    void setAside(const Error& reason) const
    {
        const std::string aside = _path + ".damaged";
        std::error_code failure;
        // Moves the file out of the way of the next save. A ".damaged" file from an earlier time
        // is replaced, so just the latest is kept. With an error code passed in, a failed rename
        // does not throw.
        std::filesystem::rename(_path, aside, failure);
        Log::Error(Format("[PreferenceStore] Starting empty, as {0} cannot be read ({1}); {2}", _path, reason.what(),
                          failure ? "it could not be set aside" : "it is kept as " + aside));
    }

    // Fixed when the object is made, so a later `SetDataFolder` does not move an open store. The
    // members are initialised before the constructor's body, which `load` depends on.
    std::string _path = PreferenceStore::FilePath();
    std::map<std::string, Value> _values;
    bool _isChanged = false;
};

RunState<Preferences> preferences;

} // namespace

bool PreferenceStore::HasKey(const std::string& key)
{
    return preferences->Contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    preferences->Delete(key);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t fallback)
{
    return preferences->Get(key, fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback)
{
    return preferences->Get(key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback)
{
    return preferences->Get(key, fallback);
}

void PreferenceStore::SetInt(const std::string& key, int32_t value)
{
    preferences->Set(key, value);
}

void PreferenceStore::SetFloat(const std::string& key, float value)
{
    preferences->Set(key, value);
}

void PreferenceStore::SetString(const std::string& key, std::string value)
{
    preferences->Set(key, std::move(value));
}

bool PreferenceStore::Save()
{
    return preferences->Save();
}

std::string PreferenceStore::FilePath()
{
    // Asking for the path also creates the data folder, if it can be made.
    return Files::Combine(Application::DataFolder(), "preferences.json");
}

} // namespace Veltra
