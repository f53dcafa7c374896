#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Base/OrderedMap.h"

#include <string>

namespace Veltra::Core {

/// What `MetaData` and `MetaComponent` share: values of any type under text keys. A typed read never converts
/// (see `AnyValue`); a value of another type reads as absent.
class MetaBag {
public:
    /// None when the key is absent.
    AnyValue GetKV(const std::string& key) const;

    template <class T>
    T GetKV(const std::string& key) const
    {
        return GetKV(key).GetOr<T>();
    }

    /// Leaves `value` alone when it answers false.
    template <class T>
    bool GetKV(const std::string& key, T& value) const
    {
        std::optional<T> found = GetKV(key).TryGet<T>();
        if (found)
            value = std::move(*found);
        return found.has_value();
    }

    void SetKV(const std::string& key, AnyValue val);
    void RemKV(const std::string& key);
    /// True also for a key that holds none.
    bool ContainsKV(const std::string& key) const;
    void ClearKV();
    /// Copies every pair of `oth`, overwriting the keys that are here too.
    void MergeKV(const MetaBag& oth);

private:
    OrderedMap<std::string, AnyValue> metas;
};

} // namespace Veltra::Core
