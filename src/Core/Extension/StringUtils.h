#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Math.h"

namespace Veltra::Core::StringUtils {

/// Whether `TEnum` has an enumerator of exactly that name.
template <class TEnum>
bool IsEnumValue(std::string_view text)
{
    return ParseEnum<TEnum>(text).has_value();
}

/// "key=value", for a value of any type. The key is never encoded.
std::string ToQueryPair(std::string_view key, FormatArgument value, bool isEncode = false);

/// What `ParseColor` reads; white, with a warning, for any other text.
Color ParseHtmlColor(std::string_view text);

/// Cuts a name that is wider than `maxBytes` and appends `ellipsis`. An ASCII character counts 1 and any other UTF-16
/// unit 2, so an emoji counts 4; it is kept or dropped whole.
std::string PlayerNameCutter(std::string_view name, int32_t maxBytes = 8, std::string_view ellipsis = "...");

} // namespace Veltra::Core::StringUtils
