#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Errors.h"

#include <utility>

/// Gives some enumerators a text for `EnumExtension::GetDescription`. Write it in the enumeration's namespace:
///
///     VELTRA_ENUM_DESCRIPTIONS(Rarity, {Rarity::Common, "普通"}, {Rarity::Rare, "稀有"})
#define VELTRA_ENUM_DESCRIPTIONS(Type, ...)                                                                            \
    [[maybe_unused]] inline std::span<const std::pair<Type, const char*>> DescriptionsOf(Type)                         \
    {                                                                                                                  \
        static constexpr std::pair<Type, const char*> descriptions[] = {__VA_ARGS__};                                  \
        return descriptions;                                                                                           \
    }

/// For enumerations with a `VELTRA_ENUM`.
namespace Veltra::Core::EnumExtension {

/// The name of the enumerator with this value, if there is one.
template <class TEnum>
std::optional<std::string> GetEnumKeyFromValue(int32_t value)
{
    for (const Enumerator& known : Enumerators<TEnum>()) {
        if (known.Value == value)
            return std::string(known.Name);
    }
    return std::nullopt;
}

/// The first argument only names the type.
template <class TEnum>
std::optional<std::string> GetEnumKeyFromValue(TEnum, int32_t value)
{
    return GetEnumKeyFromValue<TEnum>(value);
}

/// The enumerator's description, or else its name. Throws `ArgumentError` for a value that is no enumerator.
template <class TEnum>
std::string GetDescription(TEnum value)
{
    if constexpr (requires { DescriptionsOf(value); }) {
        for (const auto& [described, description] : DescriptionsOf(value)) {
            if (described == value)
                return description;
        }
    }
    std::string name = EnumName(value);
    if (!ParseEnum<TEnum>(name))
        throw ArgumentError("No enumerator has the value " + name + ".");
    return name;
}

} // namespace Veltra::Core::EnumExtension
