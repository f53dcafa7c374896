/*
 * Parses JSON text into a `JsonValue` straight from the library's token events, without building
 * the library's own tree. `ValueBuilder` keeps a stack of open containers; each finished value
 * goes into the innermost one, or becomes the root when none is open. Failures are thrown as a
 * `FormatError` with line and column.
 */
#include "Engine/Base/Errors.h"
#include "Engine/Json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Veltra {

namespace {

FormatError errorAt(std::string_view text, size_t offset, const char* problem)
{
    const std::string_view before = text.substr(0, offset);
    const size_t line = static_cast<size_t>(std::ranges::count(before, '\n')) + 1;
    const size_t lastBreak = before.rfind('\n');
    const size_t column = before.size() - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
    return FormatError(std::string(problem) + " at line " + std::to_string(line) + ", column " +
                       std::to_string(column));
}

/// Finds the bracket that opens one level too many; the library does not tell where it stands.
size_t offsetOfDeepestBracket(std::string_view text)
{
    int depth = 0;
    // Brackets inside quotes do not count, and a backslash there skips the next character, so that
    // an escaped quote does not end the string.
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inText = !inText;
        else if (inText)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > JsonValue::MaxDepth)
            return i;
    }
    return text.size();
}

/// Builds the value from the library's stream of tokens.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit ValueBuilder(std::string_view text) : _text(text) {}

    JsonValue TakeRoot() { return std::move(_root); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(int64_t value) override { return add(value); }
    bool number_unsigned(uint64_t value) override { return add(value); }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return open(false); }
    bool start_object(size_t) override { return open(true); }
    // `close` pops the array before `add` runs, so the array lands in its parent and not in
    // itself.
    bool end_array() override { return add(JsonValue::Array(close().Items)); }
    bool end_object() override { return add(JsonValue::Object(close().Members)); }

    bool key(std::string& key) override
    {
        // The value is a placeholder, which the next `add` at this level fills. A repeated key is
        // appended again, not merged here.
        _open.back().Members.push_back({std::move(key), {}});
        return true;
    }

    // The library's own message quotes the text, so only its position is passed on.
    bool parse_error(size_t bytesRead, const std::string&, const nlohmann::json::exception&) override
    {
        // The count includes the character that failed, hence the - 1, and the end of the text
        // counts as one more. For "[1" it is 3, past the size of 2, so the error is an early end
        // at column 3.
        throw errorAt(_text, bytesRead - 1, bytesRead > _text.size() ? "JSON ends too early" : "malformed JSON");
    }

private:
    // `IsObject` tells which of the two lists is in use.
    struct Container {
        bool IsObject = false;
        std::vector<JsonValue> Items;
        std::vector<JsonMember> Members;
    };

    bool add(JsonValue value)
    {
        if (_open.empty())
            _root = std::move(value);
        else if (_open.back().IsObject)
            _open.back().Members.back().Value = std::move(value);
        else
            _open.back().Items.push_back(std::move(value));
        return true;
    }

    bool open(bool isObject)
    {
        // Checked before the push, so exactly `MaxDepth` levels are allowed, as in the bracket
        // search.
        if (_open.size() == JsonValue::MaxDepth)
            throw errorAt(_text, offsetOfDeepestBracket(_text), "JSON nested too deeply");
        _open.emplace_back().IsObject = isObject;
        return true;
    }

    Container close()
    {
        Container innermost = std::move(_open.back());
        _open.pop_back();
        return innermost;
    }

    // Only a view, read again to place errors: the text must outlive the builder.
    std::string_view _text;
    std::vector<Container> _open;
    JsonValue _root;
};

} // namespace

JsonValue JsonValue::Parse(std::string_view text)
{
    // The library would take a zero byte for the end and accept whatever follows.
    if (const size_t zero = text.find('\0'); zero != std::string_view::npos)
        throw errorAt(text, zero, "malformed JSON");

    ValueBuilder builder(text);
    // The result can be ignored because `parse_error` throws. Anything but white space after the
    // root value is an error too.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeRoot();
}

} // namespace Veltra
