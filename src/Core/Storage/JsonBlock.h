#pragma once

#include "Engine/Json/Json.h"

#include <optional>
#include <string>

namespace Veltra::Core::Storage {

/// What app-wide and per-user blocks share: a few named values, kept as one JSON object in a file. Reads come from
/// memory; every change rewrites the file before it returns. Main thread only.
///
/// Trouble with the file goes to the exception log: a block that cannot be read starts empty, and one that cannot be
/// written keeps its values. Of two objects for one file, the last to write wins.
class JsonBlock {
public:
    virtual ~JsonBlock() = default;

    /// Throws `ArgumentError` when the block's name would lead out of its folder, and so do loading and saving.
    std::string FilePath() const;

    /// None until the block is loaded or cleared.
    const std::optional<JsonValue>& Cache() const { return _cache; }

    void Clear();

protected:
    /// The file's folder, with a closing slash.
    virtual std::string Directory() const = 0;
    /// The file's name without its ending.
    virtual std::string BlockName() const = 0;

    virtual void Load();
    /// Throws `InvalidOperationError` before the first `Load`, and leaves the file alone. So does `SetKV`.
    virtual void Save();

    /// Takes a JSON object.
    void SetCache(JsonValue cache) { _cache = std::move(cache); }

    /// Throws `FormatError` when the stored value is no `T`.
    template <class T>
    T GetKV(const std::string& key, T defValue = {}) const
    {
        const JsonValue* stored = _cache ? _cache->Find(key) : nullptr;
        return stored ? Json::FromValue<T>(*stored) : defValue;
    }

    template <class T>
    void SetKV(const std::string& key, const T& value)
    {
        // By way of text, so that a value which JSON cannot hold fails here and not in every later save.
        loadedCache().Set(key, JsonValue::Parse(Json::Write(value)));
        Save();
    }

private:
    JsonValue& loadedCache();

    std::optional<JsonValue> _cache;
};

} // namespace Veltra::Core::Storage
