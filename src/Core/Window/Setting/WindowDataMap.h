#pragma once

#include "Engine/Base/Fields.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltra::Core {

struct UIWindowData {
    std::optional<std::string> winName;
    std::string address;
    /// Carried along; nothing reads it.
    std::string resPath;

    VELTRA_FIELDS(UIWindowData, (), winName, address, resPath)
};

/// Window names and their addresses; of two entries with one name the later wins. The lookup is built by the first
/// query, which throws `ArgumentError` for an entry without a name, and does not see later changes to the entries.
class WindowDataMap {
public:
    std::vector<UIWindowData>& Entries() { return _entries; }

    /// The number of distinct names.
    int32_t Count() const { return static_cast<int32_t>(lookup().size()); }
    bool ContainsKey(const std::string& winName) const { return lookup().contains(winName); }
    std::optional<std::string> TryGetAddress(const std::string& winName) const;

private:
    using Lookup = std::unordered_map<std::string, std::string>;
    const Lookup& lookup() const;

    std::vector<UIWindowData> _entries;
    mutable std::optional<Lookup> _dict;

    VELTRA_FIELDS(WindowDataMap, (), _entries)
};

} // namespace Veltra::Core
