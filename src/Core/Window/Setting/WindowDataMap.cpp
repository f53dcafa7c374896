#include "Core/Window/Setting/WindowDataMap.h"

#include "Engine/Base/Errors.h"

namespace Veltra::Core {

std::optional<std::string> WindowDataMap::TryGetAddress(const std::string& winName) const
{
    const auto found = lookup().find(winName);
    return found == lookup().end() ? std::nullopt : std::optional(found->second);
}

const WindowDataMap::Lookup& WindowDataMap::lookup() const
{
    if (!_dict) {
        Lookup built(_entries.size());
        for (const UIWindowData& entry : _entries) {
            if (!entry.winName)
                throw ArgumentError("A window entry has no winName.");
            built[*entry.winName] = entry.address;
        }
        _dict = std::move(built);
    }
    return *_dict;
}

} // namespace Veltra::Core
