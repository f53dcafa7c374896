/*
 * Writes a type's name with dots, and finds types in a list by that name.
 */
#include "Config/TableType.h"

#include "Engine/Base/Strings.h"

#include <algorithm>

namespace Veltra::FrameConfig {

std::string TableType::dottedName(const std::type_info& type)
{
    return Strings::Replace(FullTypeName(type), "::", ".");
}

TypeResolver ResolverOf(std::vector<TableType> types)
{
    // The closure owns the list, so the resolver can outlive the caller's vector.
    return [types = std::move(types)](const std::string& fullName) {
        const auto found = std::ranges::find(types, fullName, &TableType::FullName);
        return found == types.end() ? std::nullopt : std::optional(*found);
    };
}

} // namespace Veltra::FrameConfig
