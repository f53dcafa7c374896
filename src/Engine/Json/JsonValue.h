#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Veltra {

struct JsonMember;

enum class JsonLayout { Compact, Indented };

/// Any JSON value. Copies are deep, and an object keeps its members in the order they were first set.
///
/// Asking a value for what its kind does not have throws `InvalidCastError`. No error message quotes a
/// value, since documents carry tokens and logins.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    /// Arrays and objects nest this deep at most.
    static constexpr int MaxDepth = 128;

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(int64_t value);
    JsonValue(uint64_t value);
    JsonValue(double value);
    /// Keeps the float's own shortest digits: 0.1f is written as 0.1.
    JsonValue(float value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    JsonValue(const char* value);

    template <std::integral T>
    JsonValue(T value) : JsonValue(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value))
    {
        if constexpr (std::same_as<T, bool>)
            _value = value;
    }

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    /// `other` may be a part of this value.
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    static JsonValue Array();
    static JsonValue Array(std::vector<JsonValue> items);
    static JsonValue Object();
    /// `Object({{"id", 7}, {"name", "Ann"}})`. Of two members with one key, the later value takes the earlier place.
    static JsonValue Object(std::vector<JsonMember> members);

    /// Reads one whole UTF-8 document, with or without a byte-order mark. Malformed or too deeply nested text is a
    /// `FormatError` that gives the line and column.
    static JsonValue Parse(std::string_view text);

    /// The JSON text. Bytes that are not UTF-8 become U+FFFD; an infinite or NaN number is a `FormatError`.
    std::string ToJson(JsonLayout layout = JsonLayout::Compact) const;
    /// A text as it is, without quotes; anything else as its JSON text.
    std::string ToString() const;

    Kind GetKind() const;
    /// For messages: "a number", "an array".
    const char* KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    /// A number written without fraction or exponent.
    bool IsInteger() const;
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const;
    /// The integer reads take any whole number that fits, 3.0 included.
    int32_t AsInt32() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    /// The number of an array's items or an object's members.
    size_t Count() const;

    const std::vector<JsonValue>& Items() const;
    /// Throws `OutOfRangeError` past the end.
    const JsonValue& operator[](size_t index) const;
    void Add(JsonValue item);

    const std::vector<JsonMember>& Members() const;
    /// Null when the key is absent or this is no object. Valid until the object changes.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, or a null value when the object lacks it.
    const JsonValue& operator[](std::string_view key) const;
    /// The member's `ToString`; empty when it is absent or null.
    std::string MemberText(std::string_view key) const;
    /// Replaces the member in its place, or appends it.
    void Set(std::string key, JsonValue value);
    bool Remove(std::string_view key);

    /// Numbers compare by value; objects by their members, in any order.
    bool operator==(const JsonValue& other) const;

private:
    using ItemList = std::vector<JsonValue>;
    using MemberList = std::vector<JsonMember>;

    [[noreturn]] void throwExpected(const char* expected) const;

    // uint64_t holds only what int64_t cannot.
    std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string, ItemList, MemberList> _value;

    friend class JsonPrinter;
};

struct JsonMember {
    std::string Key;
    JsonValue Value;
};

} // namespace Veltra
