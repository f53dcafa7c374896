#include "Engine/Base/Format.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

#include <algorithm>
#include <cstdlib>

namespace Veltra {
namespace {

[[noreturn]] void refuse(std::string_view pattern, std::string_view reason)
{
    throw FormatError("The pattern \"" + std::string(pattern) + "\" " + std::string(reason));
}

/// Cuts what follows the first `mark` off `text` and answers it.
std::optional<std::string_view> cutAt(std::string_view& text, char mark)
{
    const size_t at = text.find(mark);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::string aligned(std::string text, int width)
{
    const auto wanted = static_cast<size_t>(std::abs(width));
    if (wanted > 0)
        text.insert(width < 0 ? text.size() : 0, wanted - std::min(wanted, Utf::Utf16Length(text)), ' ');
    return text;
}

std::string fill(std::string_view placeholder, std::string_view pattern, std::span<const FormatArgument> arguments)
{
    constexpr int Widest = 10'000;
    const std::string_view style = cutAt(placeholder, ':').value_or("");
    const auto width = Strings::Parse<int32_t>(cutAt(placeholder, ',').value_or("0"));
    const auto index = Strings::Parse<uint32_t>(placeholder);
    if (!index || !width || *width < -Widest || *width > Widest)
        refuse(pattern, "has a malformed placeholder");
    if (*index >= arguments.size())
        refuse(pattern, "asks for more arguments than were given");
    return aligned(arguments[*index].Text(style), *width);
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (std::string_view rest = pattern;;) {
        const size_t brace = rest.find_first_of("{}");
        text += rest.substr(0, brace);
        if (brace == std::string_view::npos)
            return text;
        rest.remove_prefix(brace);

        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const size_t end = rest.find('}');
        if (end == 0 || end == std::string_view::npos)
            refuse(pattern, "has a brace without its partner");
        text += fill(rest.substr(1, end - 1), pattern, arguments);
        rest.remove_prefix(end + 1);
    }
}

} // namespace Veltra
