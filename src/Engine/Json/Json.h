#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/TypeInfo.h"
#include "Engine/Json/JsonValue.h"

#include <string>
#include <string_view>

/// Maps values to and from JSON by what `TypeOf<T>()` says of them.
///
/// | type                           | written as                  | also read from                                 |
/// |--------------------------------|-----------------------------|------------------------------------------------|
/// | record (`VELTRA_FIELDS`)       | object, in field order      | null (changes nothing)                         |
/// | text, list, `OrderedMap`       | text, array, object         | null (empty)                                   |
/// | `optional`, `shared_ptr`       | null or the value           |                                                |
/// | enumeration                    | its number                  | the enumerator's name                          |
/// | vector, `Color`, `Rect`        | object of its fields        | array of numbers; a colour from "#RRGGBB[AA]"  |
/// | `JsonValue`, `AnyValue`        | what it holds               |                                                |
/// | `DateTime`                     | "2024-03-05T07:08:09.500"   | what `DateTime::Parse` takes                   |
///
/// An `AnyValue` that holds anything but a scalar, a date, JSON, or a list or map of such values is written as its text
/// form; give it `Json::ToValue(record)` in place of a record.
///
/// Keys are matched exactly, and a field that the object lacks keeps its value. Every failure is a `FormatError` that
/// names the place, like `a.b[2].c`, and quotes no value unless reading is strict.
namespace Veltra::Json {

struct ReadOptions {
    /// For files written by hand: an unknown key is an error, and an unknown enumerator is quoted.
    bool Strict = false;
    /// Where the value lies in its document; the places in errors start with it.
    std::string Place;
    /// Reads a `Ref`, an asset pointer or a type that the mapper does not know, also from null. What it throws is
    /// reported with the place.
    Action<TypedPointer, const JsonValue&, const std::string& /*place*/> ReadOther;
};

struct WriteOptions {
    JsonLayout Layout = JsonLayout::Compact;
    /// For files that people read: enumerators by name; vectors, colours and rectangles as arrays.
    bool Readable = false;
    /// Writes a `Ref`, an asset pointer or a type that the mapper does not know.
    Delegate<JsonValue(TypedPointer)> WriteOther;
};

/// Fills `target` from `json`. After a failure, some of its fields may have been written.
void ReadInto(TypedPointer target, const JsonValue& json, const ReadOptions& options = {});
/// The same from text. Blank text is none to an optional target and malformed to any other.
void ReadTextInto(TypedPointer target, std::string_view text, const ReadOptions& options = {});

JsonValue ToValue(const TypeInfo& type, const void* value, const WriteOptions& options = {});

/// Read a `std::optional<T>` to tell a document that holds nothing from one that holds an empty record.
template <class T>
T Read(std::string_view text, const ReadOptions& options = {})
{
    T value{};
    ReadTextInto({&TypeOf<T>(), &value}, text, options);
    return value;
}

template <class T>
T FromValue(const JsonValue& json, const ReadOptions& options = {})
{
    T value{};
    ReadInto({&TypeOf<T>(), &value}, json, options);
    return value;
}

template <class T>
JsonValue ToValue(const T& value, const WriteOptions& options = {})
{
    if constexpr (std::is_convertible_v<const T&, const char*> || std::same_as<T, std::string_view>)
        return JsonValue(value);
    else
        return ToValue(TypeOf<T>(), &value, options);
}

template <class T>
std::string Write(const T& value, const WriteOptions& options = {})
{
    return ToValue(value, options).ToJson(options.Layout);
}

} // namespace Veltra::Json
