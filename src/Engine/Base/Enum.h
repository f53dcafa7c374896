#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Names the enumerators of an enumeration for texts, JSON and templates. Write it right after the enumeration:
///
///     enum class Side { Left, Right };
///     VELTRA_ENUM(Side, Left, Right)
#define VELTRA_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// The same for an enumeration inside a class.
#define VELTRA_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace Veltra {

struct Enumerator {
    std::string_view Name;
    int64_t Value;
};

namespace Detail {

template <template <class...> class List, class... Described>
constexpr auto ListEnumerators(List<Described...>)
{
    return std::array<Enumerator, sizeof...(Described)>{{{Described::name, static_cast<int64_t>(Described::value)}...}};
}

} // namespace Detail

/// In declaration order; empty for an enumeration without `VELTRA_ENUM`.
template <class E>
std::span<const Enumerator> Enumerators()
{
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        static constexpr auto all = Detail::ListEnumerators(boost::describe::describe_enumerators<E>{});
        return all;
    } else {
        return {};
    }
}

/// The enumerator's name, or the number when no enumerator has this value.
template <class E>
std::string EnumName(E value)
{
    for (const Enumerator& known : Enumerators<E>())
        if (known.Value == static_cast<int64_t>(value))
            return std::string(known.Name);
    return std::to_string(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name)
{
    for (const Enumerator& known : Enumerators<E>())
        if (known.Name == name)
            return static_cast<E>(known.Value);
    return std::nullopt;
}

} // namespace Veltra
