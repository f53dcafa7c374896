#include "Engine/Base/TerminalColors.h"

#include "Engine/Base/ColorText.h"
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Veltra {
namespace {

using Strings::EqualsIgnoreCase;

constexpr std::string_view Reset = "\x1b[0m";

std::string_view unquote(std::string_view value)
{
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::string escapeFor(const Color& color)
{
    const auto channel = [](float value) { return std::to_string(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return "\x1b[38;2;" + channel(color.r) + ";" + channel(color.g) + ";" + channel(color.b) + "m";
}

class Converter {
public:
    std::string Convert(std::string_view message) &&
    {
        for (size_t at = 0; at < message.size();) {
            if (const size_t length = takeTag(message.substr(at)); length > 0) {
                at += length;
                continue;
            }
            if (message[at] == '\n' && isColored())
                _result.append(Reset).append("\n").append(_escapes.back());
            else
                _result += message[at];
            ++at;
        }
        if (isColored())
            _result += Reset;
        return std::move(_result);
    }

private:
    /// Converts the colour tag that `text` starts with and answers its length, or 0 when it is to stay as text.
    size_t takeTag(std::string_view text)
    {
        if (text[0] != '<')
            return 0;
        // Stopping at the next '<' keeps a message full of them linear.
        const size_t end = text.find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>')
            return 0;
        const std::string_view tag = text.substr(1, end - 1);
        if (EqualsIgnoreCase(tag, "/color"))
            return close() ? end + 1 : 0;
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos || !EqualsIgnoreCase(tag.substr(0, equals), "color"))
            return 0;
        return open(ParseColor(unquote(tag.substr(equals + 1)))) ? end + 1 : 0;
    }

    /// A colour that cannot be read is remembered all the same, so that its closing tag stays as text too.
    bool open(const std::optional<Color>& color)
    {
        _isOpenConverted.push_back(color.has_value());
        if (!color)
            return false;
        _escapes.push_back(escapeFor(*color));
        _result += _escapes.back();
        return true;
    }

    bool close()
    {
        if (_isOpenConverted.empty())
            return false;
        const bool isConverted = _isOpenConverted.back();
        _isOpenConverted.pop_back();
        if (!isConverted)
            return false;
        _escapes.pop_back();
        _result += Reset;
        if (isColored())
            _result += _escapes.back();
        return true;
    }

    bool isColored() const { return !_escapes.empty(); }

    /// Innermost last: for each open tag whether it was converted, and the escapes of those that were.
    std::vector<bool> _isOpenConverted;
    std::vector<std::string> _escapes;
    std::string _result;
};

} // namespace

std::string ToTerminalColors(std::string_view message)
{
    return Converter().Convert(message);
}

} // namespace Veltra
