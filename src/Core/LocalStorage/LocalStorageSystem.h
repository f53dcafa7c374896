#pragma once

#include "Core/LocalStorage/ILocalStorageProvider.h"
#include "Engine/Base/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace Veltra::Core {

/// Small values on the preference store, scoped by server and user, with an optional expiry. Main thread only.
///
/// A key must not contain "|". An `expireTimestamp` counts UTC Unix seconds, and 0 or less means never; from that
/// second on the value reads as absent and is deleted. Stored data that is damaged or of another kind reads as the
/// default and never throws. Writes reach the disk a moment after the last one, and at pause and quit.
class LocalStorageSystem {
public:
    static constexpr const char* KeyRegistryPrefix = "__LocalStorage_KeyRegistry_";

    /// Until this is called, keys are used as they are, with a warning. Calling it again moves no values.
    static void InitProvider(std::shared_ptr<ILocalStorageProvider> provider);

    static std::shared_ptr<ILocalStorageProvider> Provider();
    static std::string UserId();
    static std::string ServerTag();
    static bool AutoSaveEnabled();
    /// At least 0.1 seconds.
    static float AutoSaveDelay();

    static void SetInt(const std::string& key, int32_t value, int64_t expireTimestamp = -1);
    static void SetFloat(const std::string& key, float value, int64_t expireTimestamp = -1);
    static void SetBool(const std::string& key, bool value, int64_t expireTimestamp = -1);
    static void SetString(const std::string& key, const std::string& value, int64_t expireTimestamp = -1);

    /// Stores the record as JSON. One that has no JSON form is logged, and nothing is written.
    template <class T>
    static void SetObject(const std::string& key, const T& obj, int64_t expireTimestamp = -1)
    {
        setObject(key, TypeOf<T>(), &obj, expireTimestamp);
    }

    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    template <class T>
    static T GetObject(const std::string& key, T defaultValue)
    {
        T stored{};
        return getObject(key, {&TypeOf<T>(), &stored}) ? std::move(stored) : std::move(defaultValue);
    }

    /// Present and not expired.
    static bool HasKey(const std::string& key);
    static void Remove(const std::string& key);

    /// Removes every key that was ever written through this store, in this run or an earlier one, and saves at once.
    static void Clear(const std::set<std::string>& excludeKeys = {});
    static void Save();

    /// For editor tools; does nothing in the application.
    static void ClearInEditor() {}

private:
    static void setObject(const std::string& key, const TypeInfo& type, const void* obj, int64_t expireTimestamp);
    static bool getObject(const std::string& key, TypedPointer obj);
};

} // namespace Veltra::Core
