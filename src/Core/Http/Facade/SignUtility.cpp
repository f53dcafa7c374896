#include "Core/Http/Facade/SignUtility.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

#include <cmath>
#include <map>

namespace Veltra::Core {

namespace {

std::optional<float> numericValueOf(std::string_view key)
{
    // Group separators may stand after the first digit and before the fraction or exponent.
    const size_t wholePartEnd = std::min(key.find_first_of(".eE"), key.size());
    if (key.find(',') < key.find_first_of("0123456789"))
        return std::nullopt;
    const std::optional<float> value = Strings::Parse<float>(Strings::Replace(key.substr(0, wholePartEnd), ",", "") +
                                                             std::string(key.substr(wholePartEnd)));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

int32_t KSortComparer::Compare(std::string_view a, std::string_view b)
{
    const std::optional<float> left = numericValueOf(a);
    const std::optional<float> right = numericValueOf(b);
    if (!left && !right)
        return Utf::ToUtf16(a).compare(Utf::ToUtf16(b));
    // An optional without value is less than any with one, which puts the texts first.
    return left < right ? -1 : left > right ? 1 : 0;
}

std::string SignUtility::CreateSign(const HttpParameters& parameters, std::string_view secret)
{
    const auto comesFirst = [](const std::string& a, const std::string& b) { return KSortComparer::Compare(a, b) < 0; };
    // Keys of equal rank, such as "9" and "9.0", stay in the order they came.
    const std::multimap<std::string, AnyValue, decltype(comesFirst)> sorted(parameters.begin(), parameters.end());

    std::vector<std::string> pairs;
    for (const auto& [key, value] : sorted)
        pairs.push_back(key + '=' + value.ToString());
    return Digest::Sha1(Strings::Join(pairs, "&") + '&' + std::string(secret));
}

} // namespace Veltra::Core
