#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Base/Delegate.h"
#include "Engine/Base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veltra::Core {

class DictionaryExtension {
public:
    using TextMap = OrderedMap<std::string, std::string>;

    /// Any map as JSON-like text for log lines, one entry a line. It is for people and not always valid JSON: only
    /// text values are escaped, and nested collections are not expanded.
    template <class Map>
    static std::string ToJson(const Map& map, std::string_view indent = "    ")
    {
        std::vector<std::string> lines;
        for (const auto& [key, value] : map)
            lines.push_back(lineOf(indent, ToText(key), value));
        return braced(lines);
    }

    /// Calls `setter` when the key is present and its value is a 32-bit integer.
    static void TryGetInt(const TextMap& map, const std::string& key, const Action<int32_t>& setter);
    /// Calls `setter` when the key is present.
    static void TryGetString(const TextMap& map, const std::string& key, const Action<std::string>& setter);

private:
    static std::string lineOf(std::string_view indent, const std::string& key, const AnyValue& value);
    static std::string braced(const std::vector<std::string>& lines);
};

} // namespace Veltra::Core
