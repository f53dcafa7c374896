#include "Engine/Base/AnyValue.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/TypeName.h"
#include "Engine/Json/Json.h"
#include "Engine/Json/JsonConverters.h"
#include "Engine/Json/JsonPlace.h"

#include <algorithm>

namespace Veltra::Json {
namespace {

template <class T>
const T& as(TypedPointer source)
{
    return *static_cast<const T*>(source.Value);
}

std::string dateTimeText(const DateTime& time)
{
    return time.ToString("yyyy-MM-ddTHH:mm:ss.fff") + (time.GetZone() == DateTime::Zone::Utc ? "Z" : "");
}

/// Null when `any` holds none of the `Candidates`.
template <class... Candidates>
TypedPointer contentOf(const AnyValue& any)
{
    for (const TypedPointer content :
         {TypedPointer{&TypeOf<Candidates>(), const_cast<Candidates*>(any.Find<Candidates>())}...})
        if (content)
            return content;
    return {};
}

class Writer {
public:
    explicit Writer(const WriteOptions& options) : _options(options) {}

    JsonValue Run(TypedPointer source)
    {
        try {
            return write(source);
        } catch (const std::exception& error) {
            throw _place.Locate(error);
        }
    }

private:
    JsonValue write(TypedPointer source)
    {
        const TypeInfo& type = *source.Type;
        if (const auto exporter = JsonConverters::FindExporter(*type.Id))
            return exporter(source.Value);

        switch (type.Kind) {
        case TypeKind::Bool:
            return as<bool>(source);
        case TypeKind::Text:
            return as<std::string>(source);
        case TypeKind::Integer:
            return writeInteger(source);
        case TypeKind::Float:
            return type.Size == sizeof(float) ? JsonValue(as<float>(source)) : JsonValue(as<double>(source));
        case TypeKind::Enum:
            return writeEnum(source);
        case TypeKind::Record:
            return type.IsFloatTuple && _options.Readable ? writeTuple(source) : writeRecord(source);
        case TypeKind::List:
            return writeList(source);
        case TypeKind::Optional:
            return type.Count(source.Value) == 0 ? JsonValue() : write(itemOf(source, 0));
        case TypeKind::Map:
            return writeMap(source);
        case TypeKind::Reference:
        case TypeKind::Asset:
        case TypeKind::Opaque:
            break;
        }
        return writeOther(source);
    }

    static TypedPointer itemOf(TypedPointer source, size_t index)
    {
        return {&source.Type->Item(), source.Type->ItemAt(source.Value, index)};
    }

    static JsonValue writeInteger(TypedPointer source)
    {
        const int64_t number = source.Type->ReadInteger(source.Value);
        return source.Type->IsSigned ? JsonValue(number) : JsonValue(static_cast<uint64_t>(number));
    }

    JsonValue writeEnum(TypedPointer source) const
    {
        const auto known = source.Type->Enumerators;
        const auto named = std::ranges::find(known, source.Type->ReadInteger(source.Value), &Enumerator::Value);
        return _options.Readable && named != known.end() ? JsonValue(named->Name) : writeInteger(source);
    }

    JsonValue writeTuple(TypedPointer source)
    {
        JsonValue numbers = JsonValue::Array();
        source.Type->ForEachField(source.Value,
                                  [&](std::string_view, TypedPointer field) { numbers.Add(write(field)); });
        return numbers;
    }

    JsonValue writeRecord(TypedPointer source)
    {
        // Records that share each other can form a ring.
        if (++_openRecords > JsonValue::MaxDepth)
            throw FormatError("records are nested too deeply");
        std::vector<JsonMember> members;
        source.Type->ForEachField(source.Value, [&](std::string_view name, TypedPointer field) {
            _place.AtKey(name, [&] { members.push_back({std::string(name), write(field)}); });
        });
        --_openRecords;
        return JsonValue::Object(std::move(members));
    }

    JsonValue writeList(TypedPointer source)
    {
        JsonValue items = JsonValue::Array();
        for (size_t i = 0; i < source.Type->Count(source.Value); ++i)
            _place.AtIndex(i, [&] { items.Add(write(itemOf(source, i))); });
        return items;
    }

    JsonValue writeMap(TypedPointer source)
    {
        std::vector<JsonMember> members;
        for (size_t i = 0; i < source.Type->Count(source.Value); ++i) {
            const std::string& key = source.Type->KeyAt(source.Value, i);
            _place.AtKey(key, [&] { members.push_back({key, write(itemOf(source, i))}); });
        }
        return JsonValue::Object(std::move(members));
    }

    JsonValue writeAny(const AnyValue& any)
    {
        if (any.IsNone())
            return {};
        const TypedPointer content =
            contentOf<std::string, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
                      float, double, DateTime, JsonValue, std::vector<int32_t>, std::vector<std::string>,
                      std::vector<AnyValue>, OrderedMap<std::string, std::string>, OrderedMap<std::string, AnyValue>>(
                any);
        return content ? write(content) : JsonValue(any.ToString());
    }

    JsonValue writeOther(TypedPointer source)
    {
        const std::type_info& id = *source.Type->Id;
        if (id == typeid(JsonValue))
            return as<JsonValue>(source);
        if (id == typeid(AnyValue))
            return writeAny(as<AnyValue>(source));
        if (id == typeid(DateTime))
            return dateTimeText(as<DateTime>(source));
        if (_options.WriteOther)
            return _options.WriteOther(source);
        throw FormatError(TypeName(id) + " has no JSON form");
    }

    const WriteOptions& _options;
    Place _place;
    int _openRecords = 0;
};

} // namespace

JsonValue ToValue(const TypeInfo& type, const void* value, const WriteOptions& options)
{
    // `TypeInfo` has no read-only walk; the writer changes nothing.
    return Writer(options).Run({&type, const_cast<void*>(value)});
}

} // namespace Veltra::Json
