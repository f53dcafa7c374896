/*
 * Builds URL-encoded text: `AddField` escapes keys and values and joins them, and `AppendQuery`
 * attaches the result to an address.
 */
#include "Engine/Net/WebForm.h"

namespace Veltra {

namespace {

bool needsNoEscape(char c)
{
    // Explicit ASCII ranges keep the answer independent of the locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.*").find(c) != std::string_view::npos;
}

} // namespace

std::string EscapeUrl(std::string_view text)
{
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up give valid digit indexes: 0xC3 becomes `%C3`,
        // through indexes 12 and 3.
        const auto byte = static_cast<unsigned char>(c);
        if (needsNoEscape(c))
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += {'%', HexDigits[byte >> 4], HexDigits[byte & 0xF]};
    }
    return escaped;
}

void WebForm::AddField(std::string_view key, std::string_view value)
{
    // Even an empty key and value leave a `=`, so only the first field goes without the `&`.
    if (!_encoded.empty())
        _encoded += '&';
    _encoded += EscapeUrl(key) + '=' + EscapeUrl(value);
}

std::string AppendQuery(const std::string& url, const WebForm& entries)
{
    if (entries.Encoded().empty())
        return url;
    // With the entry `b=2`, `/p` becomes `/p?b=2` and `/p?a=1` becomes `/p?a=1&b=2`.
    return url + (url.find('?') == std::string::npos ? '?' : '&') + entries.Encoded();
}

} // namespace Veltra
