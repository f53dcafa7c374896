#include "Engine/Base/NumberText.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Veltra::NumberText {
namespace {

/// A number as decimal digits, so that rounding works on what a reader sees: 1.005 becomes 1.01.
struct Decimal {
    bool IsNegative = false;
    std::string Whole;
    std::string Fraction;
};

struct Style {
    char Letter = 0;
    std::optional<size_t> Digits;
};

template <class T, class... Options>
std::string charsOf(T value, Options... options)
{
    char buffer[400]; // The smallest double, written out in full, takes 327.
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, options...).ptr};
}

Decimal decimalOf(std::string_view text)
{
    const std::string_view digits = Strings::TrimStart(text, "-");
    const size_t point = std::min(digits.find('.'), digits.size());
    return {text.starts_with('-'), std::string(digits.substr(0, point)),
            std::string(digits.substr(std::min(point + 1, digits.size())))};
}

[[noreturn]] void refuse(std::string_view style)
{
    throw FormatError("'" + std::string(style) + "' is not a style for this kind of number");
}

Style parseStyle(std::string_view style)
{
    constexpr uint32_t MostDigits = 99;
    if (style.size() == 1)
        return {style.front(), std::nullopt};
    const auto digits = Strings::Parse<uint32_t>(style.substr(1));
    if (!digits || *digits > MostDigits)
        refuse(style);
    return {style.front(), *digits};
}

void roundTo(Decimal& number, size_t decimals)
{
    bool carry = number.Fraction.size() > decimals && number.Fraction[decimals] >= '5';
    number.Fraction.resize(decimals, '0');
    for (std::string* part : {&number.Fraction, &number.Whole}) {
        for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry)
        number.Whole.insert(0, "1");
    if ((number.Whole + number.Fraction).find_first_not_of('0') == std::string::npos)
        number.IsNegative = false;
}

void groupThousands(std::string& digits)
{
    for (size_t end = digits.size(); end > 3; end -= 3)
        digits.insert(end - 3, ",");
}

void padWithZeros(std::string& digits, size_t width)
{
    digits.insert(0, width - std::min(width, digits.size()), '0');
}

std::string textOf(const Decimal& number)
{
    return (number.IsNegative ? "-" : "") + number.Whole + (number.Fraction.empty() ? "" : ".") + number.Fraction;
}

bool isPicture(std::string_view style)
{
    return style.find_first_not_of("0#,.") == std::string_view::npos;
}

std::string byPicture(Decimal number, std::string_view style)
{
    const Decimal picture = decimalOf(style);
    const auto zerosIn = [](const std::string& part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    roundTo(number, picture.Fraction.size());
    number.Fraction.resize(std::max(Strings::TrimEnd(number.Fraction, "0").size(), zerosIn(picture.Fraction)));
    padWithZeros(number.Whole, zerosIn(picture.Whole));
    if (Strings::Contains(picture.Whole, ","))
        groupThousands(number.Whole);
    return textOf(number);
}

std::string withDecimals(Decimal number, std::string_view styleText)
{
    if (isPicture(styleText))
        return byPicture(std::move(number), styleText);
    const Style style = parseStyle(styleText);
    const bool isGrouped = style.Letter == 'N' || style.Letter == 'n';
    if (!isGrouped && style.Letter != 'F' && style.Letter != 'f')
        refuse(styleText);
    roundTo(number, style.Digits.value_or(2));
    if (isGrouped)
        groupThousands(number.Whole);
    return textOf(number);
}

template <class T>
std::string ofInteger(T value, std::string_view style)
{
    if (style.empty())
        return charsOf(value);
    if (style.find_first_of("DdXx") != 0)
        return withDecimals(decimalOf(charsOf(value)), style);

    const auto [letter, width] = parseStyle(style);
    Decimal number = decimalOf(charsOf(value, letter == 'X' || letter == 'x' ? 16 : 10));
    padWithZeros(number.Whole, width.value_or(0));
    return letter == 'X' ? Strings::ToUpper(textOf(number)) : textOf(number);
}

template <class T>
std::string ofReal(T value, std::string_view style, T firstWithExponent)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (!style.empty())
        return withDecimals(decimalOf(charsOf(value, std::chars_format::fixed)), style);

    const T size = std::abs(value);
    if (size != 0 && (size < static_cast<T>(1e-4) || size >= firstWithExponent))
        return Strings::ToUpper(charsOf(value, std::chars_format::scientific));
    return charsOf(value, std::chars_format::fixed);
}

} // namespace

std::string Of(int64_t value, std::string_view style)
{
    return ofInteger(value, style);
}

std::string Of(uint64_t value, std::string_view style)
{
    return ofInteger(value, style);
}

std::string Of(float value, std::string_view style)
{
    return ofReal(value, style, 1e7f);
}

std::string Of(double value, std::string_view style)
{
    return ofReal(value, style, 1e15);
}

} // namespace Veltra::NumberText
