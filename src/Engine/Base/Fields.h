#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

/// Declares, inside a class and after the fields it names, the class's bases and the fields that JSON, templates,
/// copies and logs see, in this order. Private fields may be named. Inherited fields come first and are not repeated.
///
///     struct Reward : Item {
///         int32_t Count = 0;
///         VELTRA_FIELDS(Reward, (Item), Count)
///     };
#define VELTRA_FIELDS(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

namespace Veltra {

/// A class with a `VELTRA_FIELDS` of its own.
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

namespace Detail {

template <template <class...> class List, class... Items, class Visit>
void ForEachIn(List<Items...>, [[maybe_unused]] Visit visit)
{
    (visit(Items{}), ...);
}

} // namespace Detail

/// Calls `visit(static_cast<Base*>(nullptr))` for each declared direct base of `T`.
template <class T, class Visit>
void ForEachBase([[maybe_unused]] Visit visit)
{
    if constexpr (Described<T>)
        Detail::ForEachIn(boost::describe::describe_bases<T, boost::describe::mod_public>{},
                          [&](auto base) { visit(static_cast<typename decltype(base)::type*>(nullptr)); });
}

} // namespace Veltra
