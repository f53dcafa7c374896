/*
 * Writes a `JsonValue` as compact or indented text. `Print` picks an overload by what the value
 * holds; arrays and objects share `printList`, which calls back into `Print` for nested values,
 * while `_text` and `_depth` carry the state across the recursion.
 */
#include "Engine/Base/Errors.h"
#include "Engine/Json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Veltra {

class JsonPrinter {
public:
    explicit JsonPrinter(JsonLayout layout) : _indented(layout == JsonLayout::Indented) {}

    void Print(const JsonValue& value)
    {
        std::visit([this](const auto& content) { print(content); }, value._value);
    }

    std::string TakeText() { return std::move(_text); }

private:
    template <class Scalar>
    void print(const Scalar& scalar)
    {
        // What has no JSON form would be written as null and read back as something else.
        if constexpr (std::same_as<Scalar, double>) {
            if (!std::isfinite(scalar))
                throw FormatError("JSON cannot hold an infinite or NaN number");
        }
        // Bytes that are not valid UTF-8 become the replacement character instead of making the
        // library throw.
        _text += nlohmann::json(scalar).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void print(const std::vector<JsonValue>& items)
    {
        // A row of numbers is a vector or a colour, and reads best on one line.
        const bool onLines = _indented && !std::ranges::all_of(items, &JsonValue::IsNumber);
        // An empty array passes the number test, so it stays `[]` on one line.
        printList('[', ']', items, onLines, [this](const JsonValue& item) { Print(item); });
    }

    void print(const std::vector<JsonMember>& members)
    {
        printList('{', '}', members, _indented && !members.empty(), [this](const JsonMember& member) {
            // Goes through the scalar overload, which quotes and escapes the key.
            print(member.Key);
            _text += _indented ? ": " : ":";
            Print(member.Value);
        });
    }

    void printList(char opening, char closing, const auto& entries, bool onLines, const auto& printEntry)
    {
        if (++_depth > JsonValue::MaxDepth)
            throw FormatError("JSON nested too deeply");
        _text += opening;
        for (const auto& entry : entries) {
            // Compares addresses, not values, so an entry equal to the first still gets its comma.
            if (&entry != &entries.front())
                _text += _indented && !onLines ? ", " : ",";
            if (onLines)
                startLine();
            printEntry(entry);
        }
        // Lowered before the last line break, so that the closing bracket is indented one level
        // less than the entries: two spaces before a member of the root, none before its brace.
        --_depth;
        if (onLines)
            startLine();
        _text += closing;
    }

    void startLine()
    {
        _text += '\n';
        _text.append(static_cast<size_t>(_depth) * 2, ' ');
    }

    bool _indented;
    int _depth = 0;
    std::string _text;
};

std::string JsonValue::ToJson(JsonLayout layout) const
{
    JsonPrinter printer(layout);
    printer.Print(*this);
    return printer.TakeText();
}

} // namespace Veltra
