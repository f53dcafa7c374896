#include "Engine/Json/JsonValue.h"

#include "Engine/Base/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace Veltra {

namespace {

constexpr double TwoToThe63 = 9223372036854775808.0;

double withShortestDigits(float value)
{
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double widened = value;
    std::from_chars(digits, end, widened);
    return widened;
}

bool isWholeWithin(double value, double lowest, double beyond)
{
    return value >= lowest && value < beyond && std::trunc(value) == value;
}

/// Linear in the number of members, which setting them one by one would not be.
void mergeRepeatedKeys(std::vector<JsonMember>& members)
{
    std::unordered_map<std::string_view, size_t> places;
    places.reserve(members.size());
    size_t kept = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        if (const auto earlier = places.find(members[i].Key); earlier != places.end()) {
            members[earlier->second].Value = std::move(members[i].Value);
            continue;
        }
        if (kept != i)
            members[kept] = std::move(members[i]);
        places.emplace(members[kept].Key, kept);
        ++kept;
    }
    members.resize(kept);
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(int64_t value) : _value(value) {}
JsonValue::JsonValue(double value) : _value(value) {}
JsonValue::JsonValue(float value) : _value(withShortestDigits(value)) {}
JsonValue::JsonValue(std::string value) : _value(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : _value(std::string(value)) {}
JsonValue::JsonValue(const char* value) : _value(std::string(value)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(uint64_t value) : _value(value)
{
    if (std::in_range<int64_t>(value))
        _value = static_cast<int64_t>(value);
}

JsonValue& JsonValue::operator=(JsonValue other) noexcept
{
    _value = std::move(other._value);
    return *this;
}

JsonValue JsonValue::Array()
{
    return Array({});
}

JsonValue JsonValue::Array(std::vector<JsonValue> items)
{
    JsonValue array;
    array._value = std::move(items);
    return array;
}

JsonValue JsonValue::Object()
{
    return Object({});
}

JsonValue JsonValue::Object(std::vector<JsonMember> members)
{
    if (members.size() > 1)
        mergeRepeatedKeys(members);
    JsonValue object;
    object._value = std::move(members);
    return object;
}

std::string JsonValue::ToString() const
{
    return IsText() ? AsText() : ToJson();
}

JsonValue::Kind JsonValue::GetKind() const
{
    constexpr Kind kinds[] = {Kind::Null,   Kind::Bool, Kind::Number, Kind::Number,
                              Kind::Number, Kind::Text, Kind::Array,  Kind::Object};
    return kinds[_value.index()];
}

const char* JsonValue::KindName() const
{
    constexpr const char* names[] = {"null", "a boolean", "a number", "a text", "an array", "an object"};
    return names[static_cast<size_t>(GetKind())];
}

bool JsonValue::IsInteger() const
{
    return std::holds_alternative<int64_t>(_value) || std::holds_alternative<uint64_t>(_value);
}

bool JsonValue::AsBool() const
{
    if (!IsBool())
        throwExpected("a boolean");
    return std::get<bool>(_value);
}

int32_t JsonValue::AsInt32() const
{
    const int64_t value = AsInt64();
    if (!std::in_range<int32_t>(value))
        throw InvalidCastError("the number does not fit in 32 bits");
    return static_cast<int32_t>(value);
}

int64_t JsonValue::AsInt64() const
{
    if (const auto* integer = std::get_if<int64_t>(&_value))
        return *integer;
    if (const auto* real = std::get_if<double>(&_value); real && isWholeWithin(*real, -TwoToThe63, TwoToThe63))
        return static_cast<int64_t>(*real);
    throwExpected("a whole number within 64 bits");
}

uint64_t JsonValue::AsUInt64() const
{
    if (const auto* large = std::get_if<uint64_t>(&_value))
        return *large;
    if (const auto* integer = std::get_if<int64_t>(&_value); integer && *integer >= 0)
        return static_cast<uint64_t>(*integer);
    if (const auto* real = std::get_if<double>(&_value); real && isWholeWithin(*real, 0, 2 * TwoToThe63))
        return static_cast<uint64_t>(*real);
    throwExpected("a whole number that is not negative");
}

float JsonValue::AsFloat() const
{
    const double value = AsDouble();
    const auto narrowed = static_cast<float>(value);
    if (std::isinf(narrowed) && !std::isinf(value))
        throw InvalidCastError("the number does not fit in 32 bits");
    return narrowed;
}

double JsonValue::AsDouble() const
{
    if (const auto* real = std::get_if<double>(&_value))
        return *real;
    if (const auto* integer = std::get_if<int64_t>(&_value))
        return static_cast<double>(*integer);
    if (const auto* large = std::get_if<uint64_t>(&_value))
        return static_cast<double>(*large);
    throwExpected("a number");
}

const std::string& JsonValue::AsText() const
{
    if (!IsText())
        throwExpected("a text");
    return std::get<std::string>(_value);
}

size_t JsonValue::Count() const
{
    return IsObject() ? Members().size() : Items().size();
}

const std::vector<JsonValue>& JsonValue::Items() const
{
    if (!IsArray())
        throwExpected("an array");
    return std::get<ItemList>(_value);
}

const JsonValue& JsonValue::operator[](size_t index) const
{
    if (index >= Items().size())
        throw OutOfRangeError("the array has no item " + std::to_string(index));
    return Items()[index];
}

void JsonValue::Add(JsonValue item)
{
    if (!IsArray())
        throwExpected("an array");
    std::get<ItemList>(_value).push_back(std::move(item));
}

const std::vector<JsonMember>& JsonValue::Members() const
{
    if (!IsObject())
        throwExpected("an object");
    return std::get<MemberList>(_value);
}

const JsonValue* JsonValue::Find(std::string_view key) const
{
    if (!IsObject())
        return nullptr;
    const auto member = std::ranges::find(Members(), key, &JsonMember::Key);
    return member == Members().end() ? nullptr : &member->Value;
}

JsonValue* JsonValue::Find(std::string_view key)
{
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

const JsonValue& JsonValue::operator[](std::string_view key) const
{
    static const JsonValue absent;
    if (!IsObject())
        throwExpected("an object");
    const JsonValue* value = Find(key);
    return value ? *value : absent;
}

std::string JsonValue::MemberText(std::string_view key) const
{
    const JsonValue& member = (*this)[key];
    return member.IsNull() ? "" : member.ToString();
}

void JsonValue::Set(std::string key, JsonValue value)
{
    if (!IsObject())
        throwExpected("an object");
    if (JsonValue* earlier = Find(key))
        *earlier = std::move(value);
    else
        std::get<MemberList>(_value).push_back({std::move(key), std::move(value)});
}

bool JsonValue::Remove(std::string_view key)
{
    if (!IsObject())
        throwExpected("an object");
    return std::erase_if(std::get<MemberList>(_value), [key](const JsonMember& m) { return m.Key == key; }) > 0;
}

bool JsonValue::operator==(const JsonValue& other) const
{
    if (GetKind() != other.GetKind())
        return false;

    switch (GetKind()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return AsBool() == other.AsBool();
    case Kind::Number:
        // Two integers are compared by their digits, as a double cannot tell large ones apart.
        return IsInteger() && other.IsInteger() ? ToJson() == other.ToJson() : AsDouble() == other.AsDouble();
    case Kind::Text:
        return AsText() == other.AsText();
    case Kind::Array:
        return Items() == other.Items();
    case Kind::Object:
        return Count() == other.Count() && std::ranges::all_of(Members(), [&other](const JsonMember& member) {
                   const JsonValue* counterpart = other.Find(member.Key);
                   return counterpart && *counterpart == member.Value;
               });
    }
    return false;
}

void JsonValue::throwExpected(const char* expected) const
{
    throw InvalidCastError(std::string("expected ") + expected + ", found " + KindName());
}

} // namespace Veltra
