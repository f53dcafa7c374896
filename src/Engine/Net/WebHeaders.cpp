/*
 * Keeps headers in a plain list that is searched from the front, with `Set` ensuring that no name
 * occurs twice.
 */
#include "Engine/Net/WebHeaders.h"

#include "Engine/Base/Strings.h"

namespace Veltra {

WebHeaders::WebHeaders(std::initializer_list<Entry> entries)
{
    // Going through `Set` merges repeated names, and the last value wins.
    for (const auto& [name, value] : entries)
        Set(name, value);
}

void WebHeaders::Set(std::string name, std::string value)
{
    for (auto& [knownName, knownValue] : _entries) {
        if (Strings::EqualsIgnoreCase(knownName, name)) {
            // The place and the spelling of the first `Set` stay; only the value changes.
            knownValue = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::move(name), std::move(value));
}

// The pointer leads into `_entries`, so a later `Set` may change the value behind it or leave it
// dangling.
const std::string* WebHeaders::Find(std::string_view name) const
{
    for (const auto& [knownName, value] : _entries) {
        if (Strings::EqualsIgnoreCase(knownName, name))
            return &value;
    }
    return nullptr;
}

} // namespace Veltra
