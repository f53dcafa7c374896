#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/NumberText.h"
#include "Engine/Base/TypeName.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Veltra {

/// The text form of any value, the same in every locale:
///
/// - a bool as "True" or "False", an enumerator by its name, an error as its full text;
/// - a float with the fewest digits that read back as the same value ("0.1", "1E+15", "NaN", "Infinity");
/// - a vector as "(1.00, 2.00)";
/// - a class by its `ToString()`, or else as its type's name;
/// - a pointer, `Ref` or optional as what it holds, and as nothing when it holds nothing.
///
/// The `style` of a number is "F2" (that many decimals, halves away from zero), "N0" (the same, with thousands
/// separators), a picture such as "00" or "#,0.0#", or for integers "D4" and "X2" (zero-padded decimal and
/// hexadecimal); any other throws `FormatError`. A class gets it through `ToString(style)`, as `DateTime` does.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view style = {})
{
    if constexpr (std::is_null_pointer_v<T>)
        return {};
    else if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::is_enum_v<T>)
        return EnumName(value);
    else if constexpr (std::is_integral_v<T>)
        return NumberText::Of(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value), style);
    else if constexpr (std::is_floating_point_v<T>)
        return NumberText::Of(value, style);
    else if constexpr (requires { value.ToString(style); })
        return value.ToString(style);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>)
        return value ? value : "";
    else if constexpr (std::convertible_to<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::convertible_to<const T&, std::string>)
        return value;
    else if constexpr (std::derived_from<T, std::exception> || std::same_as<T, std::exception_ptr>)
        return ErrorText(value);
    else if constexpr (!std::is_function_v<T> && requires { static_cast<bool>(value), *value; })
        return value ? ToText(*value, style) : std::string();
    else if constexpr (requires { value.x, value[T::length() - 1]; }) {
        std::string text;
        for (int i = 0; i < T::length(); ++i)
            text += (i == 0 ? "(" : ", ") + ToText(value[i], style.empty() ? "F2" : style);
        return text + ")";
    } else
        return TypeName(typeid(value));
}

/// One argument of `FormatList`. It refers to its value, which must outlive it.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
        : _value(&value),
          _text([](const void* held, std::string_view style) { return ToText(*static_cast<const T*>(held), style); })
    {}

    std::string Text(std::string_view style = {}) const { return _text(_value, style); }

private:
    const void* _value;
    std::string (*_text)(const void*, std::string_view);
};

/// `Format` for a list of arguments that is put together at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Replaces each `{index}` or `{index,width:style}` in `pattern` by `ToText` of that argument, padded with blanks
/// on the left, or on the right for a negative width. "{{" and "}}" stand for braces. Throws `FormatError` for a
/// malformed pattern or a missing argument.
///
///     Format("{0,-4} {1:F2}", "hp", 0.5)      // "hp   0.50"
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, std::initializer_list<FormatArgument>{arguments...});
}

} // namespace Veltra
