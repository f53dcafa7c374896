#pragma once

#include "Config/ITableCfg.h"
#include "Engine/Base/TypeName.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Veltra::FrameConfig {

/// A class of the game's code, as far as loading tables needs to know it.
struct TableType {
    /// With dots between the namespaces: "Config.Item".
    std::string FullName;
    /// Reads the class's `I`, which gives null when that is not a table. Null for a class without an `I`.
    ITableCfg* (*I)() = nullptr;

    template <class T>
    static TableType Of()
    {
        TableType type{dottedName(typeid(T))};
        if constexpr (requires { T::I(); }) {
            type.I = []() -> ITableCfg* {
                if constexpr (std::convertible_to<decltype(T::I()), ITableCfg&>)
                    return &T::I();
                return nullptr;
            };
        }
        return type;
    }

private:
    static std::string dottedName(const std::type_info& type);
};

/// Finds a class by its full name, or answers none.
using TypeResolver = std::function<std::optional<TableType>(const std::string& fullName)>;

TypeResolver ResolverOf(std::vector<TableType> types);

/// The resolver that knows these tables and their data classes: `ResolverOf<Config::Item, Config::Level>()`.
template <class... Tables>
TypeResolver ResolverOf()
{
    return ResolverOf({TableType::Of<Tables>()..., TableType::Of<typename Tables::Data>()...});
}

} // namespace Veltra::FrameConfig
