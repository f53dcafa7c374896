/*
 * Walks the text once, either applying the tag at the current position or appending one character.
 * Each kind of tag has its own stack, and a character takes the innermost value of each at the
 * moment it is appended. Since the stacks are independent, tags may overlap: in
 * `<b>x<i>y</b>z</i>` the z is italic only.
 */
#include "Engine/Text/MarkUp.h"

#include "Engine/Base/ColorText.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

#include <algorithm>
#include <optional>

namespace Veltra {
namespace {

using Strings::EqualsIgnoreCase;

std::optional<int16_t> parseSize(std::string_view value)
{
    const std::optional<int32_t> size = Strings::Parse<int32_t>(value);
    if (!size)
        return std::nullopt;
    // Clamped before it is narrowed, so that it fits 16 bits: 9999 becomes 500 and -3 becomes 1.
    // The lower bound also keeps 0 free to mean that no size tag is open.
    return static_cast<int16_t>(std::clamp(*size, 1, MaxFontSize));
}

std::string_view unquote(std::string_view value)
{
    // The length check keeps a lone quote from counting as both ends. Quotes that do not match are
    // left in the value.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags of one kind that are open, innermost last. Each answers whether the tag was well formed.
template <class Value>
class OpenTags {
public:
    // A value that could not be parsed opens nothing, and the false makes the whole tag ordinary
    // text.
    bool Open(std::optional<Value> value)
    {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }

    bool Close()
    {
        if (Any())
            _values.pop_back();
        // True even when nothing was open, so that a stray closing tag is swallowed and not shown.
        return true;
    }

    bool Any() const { return !_values.empty(); }
    Value Innermost() const { return Any() ? _values.back() : Value{}; }

private:
    std::vector<Value> _values;
};

class Parser {
public:
    explicit Parser(MarkUpTags tags) : _tags(tags) {}

    // Callable only on a temporary, because the result is moved out and the parser cannot be used
    // again.
    StyledText Parse(std::string_view text) &&
    {
        for (size_t at = 0; at < text.size();) {
            if (const size_t length = takeTag(text.substr(at)); length > 0)
                at += length;
            else
                append(Utf::Next(text, at));
        }
        return std::move(_result);
    }

private:
    /// Applies the tag that `text` starts with and answers its length, or 0 when it starts with none.
    size_t takeTag(std::string_view text)
    {
        if (_tags == MarkUpTags::None || text[0] != '<')
            return 0;
        // Stopping at the next '<' is what keeps a text full of them linear.
        const size_t end = text.find_first_of("<>", 1);
        // In "a<b<i>" the first '<' meets another before any '>', so it becomes a character, and
        // `<i>` is still found when the walk gets there.
        if (end == std::string_view::npos || text[end] != '>')
            return 0;
        const std::string_view tag = text.substr(1, end - 1);
        const bool isApplied = tag.starts_with('/') ? close(tag.substr(1)) : open(tag);
        // For `<b>` the '>' is at 2 and the length is 3. A refused tag gives 0, so only its '<' is
        // appended and the walk goes on right behind it.
        return isApplied ? end + 1 : 0;
    }

    bool open(std::string_view tag)
    {
        if (EqualsIgnoreCase(tag, "b"))
            return _bold.Open(true);
        if (EqualsIgnoreCase(tag, "i"))
            return _italic.Open(true);

        // The first '=' splits the tag, so a link's id may itself contain one.
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = unquote(tag.substr(equals + 1));
        if (EqualsIgnoreCase(name, "size"))
            return _sizes.Open(parseSize(value));
        if (EqualsIgnoreCase(name, "color"))
            return _tints.Open(ParseColor(value));
        if (!isLinkTag(name))
            return false;
        // The link starts out empty, and `append` moves its end. Opening another link before this
        // one is closed ends this one, since only the last link grows.
        _result.Links.push_back({std::string(value), characterCount(), characterCount()});
        _isInLink = true;
        return true;
    }

    bool close(std::string_view name)
    {
        if (EqualsIgnoreCase(name, "b"))
            return _bold.Close();
        if (EqualsIgnoreCase(name, "i"))
            return _italic.Close();
        if (EqualsIgnoreCase(name, "size"))
            return _sizes.Close();
        if (EqualsIgnoreCase(name, "color"))
            return _tints.Close();
        if (!isLinkTag(name))
            return false;
        // Links are not stacked: closing an inner one does not resume the outer.
        _isInLink = false;
        return true;
    }

    void append(char32_t code)
    {
        // `HasTint` is kept apart from the tint because the default colour alone could not tell
        // whether a tag is open.
        _result.Characters.push_back(
            {code, _sizes.Innermost(), _bold.Any(), _italic.Any(), _tints.Any(), _tints.Innermost()});
        // Moving the end with every character gives a link that is never closed the right end too.
        if (_isInLink)
            _result.Links.back().End = characterCount();
    }

    bool isLinkTag(std::string_view name) const
    {
        return _tags == MarkUpTags::StylesAndLinks && EqualsIgnoreCase(name, "link");
    }
    int characterCount() const { return static_cast<int>(_result.Characters.size()); }

    MarkUpTags _tags;
    StyledText _result;
    OpenTags<bool> _bold;
    OpenTags<bool> _italic;
    OpenTags<int16_t> _sizes;
    OpenTags<Color32> _tints;
    bool _isInLink = false;
};

} // namespace

StyledText ParseMarkUp(std::string_view text, MarkUpTags tags)
{
    return Parser(tags).Parse(text);
}

} // namespace Veltra
