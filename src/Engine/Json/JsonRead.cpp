#include "Engine/Base/AnyValue.h"
#include "Engine/Base/ColorText.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/TypeName.h"
#include "Engine/Json/Json.h"
#include "Engine/Json/JsonConverters.h"
#include "Engine/Json/JsonPlace.h"
#include "Engine/Render/Color32.h"

#include <algorithm>
#include <utility>

namespace Veltra::Json {
namespace {

template <class T>
T& as(TypedPointer target)
{
    return *static_cast<T*>(target.Value);
}

Color parseColor(std::string_view text)
{
    if (const auto parsed = ParseColor(text))
        return *parsed;
    throw FormatError("expected a colour as #RRGGBB or #RRGGBBAA");
}

DateTime parseDateTime(std::string_view text)
{
    if (const auto parsed = DateTime::Parse(text))
        return *parsed;
    throw FormatError("expected a date and time");
}

/// A scalar becomes the plainest type that holds it; an array or an object stays JSON.
AnyValue toAnyValue(const JsonValue& json)
{
    if (json.IsNull())
        return {};
    if (json.IsBool())
        return json.AsBool();
    if (json.IsText())
        return json.AsText();
    if (!json.IsNumber())
        return AnyValue(json);
    if (!json.IsInteger())
        return json.AsDouble();
    if (json.AsDouble() > 0 && !std::in_range<int64_t>(json.AsUInt64()))
        return json.AsUInt64();
    return std::in_range<int32_t>(json.AsInt64()) ? AnyValue(json.AsInt32()) : AnyValue(json.AsInt64());
}

class Reader {
public:
    explicit Reader(const ReadOptions& options) : _options(options), _place(options.Place) {}

    void Run(TypedPointer target, const JsonValue& json)
    {
        try {
            read(target, json);
        } catch (const std::exception& error) {
            throw _place.Locate(error);
        }
    }

private:
    void read(TypedPointer target, const JsonValue& json)
    {
        if (const auto importer = JsonConverters::FindImporter(*target.Type->Id, json.GetKind()))
            return importer(json, target.Value);

        switch (target.Type->Kind) {
        case TypeKind::Bool:
            as<bool>(target) = json.AsBool();
            return;
        case TypeKind::Text:
            as<std::string>(target) = json.IsNull() ? "" : json.AsText();
            return;
        case TypeKind::Integer:
            return readInteger(target, json);
        case TypeKind::Float:
            return readFloat(target, json);
        case TypeKind::Enum:
            return readEnum(target, json);
        case TypeKind::Record:
            return readRecord(target, json);
        case TypeKind::List:
            return readList(target, json);
        case TypeKind::Optional:
            return readOptional(target, json);
        case TypeKind::Map:
            return readMap(target, json);
        case TypeKind::Reference:
        case TypeKind::Asset:
        case TypeKind::Opaque:
            return readOther(target, json);
        }
    }

    static void readInteger(TypedPointer target, const JsonValue& json)
    {
        const TypeInfo& type = *target.Type;
        if (!type.WriteInteger(target.Value, type.IsSigned ? json.AsInt64() : static_cast<int64_t>(json.AsUInt64())))
            throw FormatError("the number does not fit in " + std::to_string(type.Size * 8) + " bits");
    }

    static void readFloat(TypedPointer target, const JsonValue& json)
    {
        if (target.Type->Size == sizeof(float))
            as<float>(target) = json.AsFloat();
        else
            as<double>(target) = json.AsDouble();
    }

    void readEnum(TypedPointer target, const JsonValue& json) const
    {
        const auto known = target.Type->Enumerators;
        if (!json.IsText())
            return readInteger(target, json);
        const auto named = std::ranges::find(known, json.AsText(), &Enumerator::Name);
        if (named == known.end())
            throw FormatError(TypeName(*target.Type->Id) + " has no " +
                              (_options.Strict ? "value \"" + OutsideText(json.AsText()) + "\"" : "such value"));
        target.Type->WriteInteger(target.Value, named->Value);
    }

    void readRecord(TypedPointer target, const JsonValue& json)
    {
        if (json.IsNull())
            return;
        if (target.Type->IsFloatTuple && json.IsArray())
            return readTuple(target, json);
        if (json.IsText() && *target.Type->Id == typeid(Color)) {
            as<Color>(target) = parseColor(json.AsText());
            return;
        }
        if (json.IsText() && *target.Type->Id == typeid(Color32)) {
            as<Color32>(target) = parseColor(json.AsText());
            return;
        }
        for (const JsonMember& member : json.Members())
            _place.AtKey(member.Key, [&] { readField(target, member); });
    }

    void readField(TypedPointer record, const JsonMember& member)
    {
        if (const TypedPointer field = record.Type->FindField(record.Value, member.Key))
            read(field, member.Value);
        else if (_options.Strict)
            throw FormatError(TypeName(*record.Type->Id) + " has no such field");
    }

    /// A `Vector3` may leave out z and a colour its alpha; those keep their values.
    void readTuple(TypedPointer target, const JsonValue& json)
    {
        const std::vector<FieldInfo>& fields = target.Type->Fields;
        const bool mayOmitLast = *target.Type->Id == typeid(Vector3) || *target.Type->Id == typeid(Color);
        if (json.Count() != fields.size() && !(mayOmitLast && json.Count() == fields.size() - 1))
            throw FormatError("expected " + std::to_string(fields.size()) + " numbers");
        for (size_t i = 0; i < json.Count(); ++i)
            _place.AtIndex(i, [&] { read({&fields[i].Type(), fields[i].In(target.Value)}, json[i]); });
    }

    void readList(TypedPointer target, const JsonValue& json)
    {
        const TypeInfo& type = *target.Type;
        if (json.IsNull())
            return type.Reset(target.Value, 0);
        const std::vector<JsonValue>& items = json.Items();
        type.Reset(target.Value, items.size());
        if (type.Count(target.Value) != items.size())
            throw FormatError("expected " + std::to_string(type.Count(target.Value)) + " items");
        for (size_t i = 0; i < items.size(); ++i)
            _place.AtIndex(i, [&] { read({&type.Item(), type.ItemAt(target.Value, i)}, items[i]); });
    }

    void readOptional(TypedPointer target, const JsonValue& json)
    {
        const TypeInfo& type = *target.Type;
        type.Reset(target.Value, json.IsNull() ? 0 : 1);
        if (!json.IsNull())
            read({&type.Item(), type.ItemAt(target.Value, 0)}, json);
    }

    void readMap(TypedPointer target, const JsonValue& json)
    {
        const TypeInfo& type = *target.Type;
        type.Reset(target.Value, 0);
        if (json.IsNull())
            return;
        for (const JsonMember& member : json.Members())
            _place.AtKey(member.Key,
                         [&] { read({&type.Item(), type.Insert(target.Value, member.Key)}, member.Value); });
    }

    void readOther(TypedPointer target, const JsonValue& json) const
    {
        const std::type_info& id = *target.Type->Id;
        if (id == typeid(JsonValue))
            as<JsonValue>(target) = json;
        else if (id == typeid(AnyValue))
            as<AnyValue>(target) = toAnyValue(json);
        else if (id == typeid(DateTime))
            as<DateTime>(target) = parseDateTime(json.AsText());
        else if (_options.ReadOther)
            _options.ReadOther(target, json, _place.Text());
        else
            throw FormatError(TypeName(id) + " has no JSON form");
    }

    const ReadOptions& _options;
    Place _place;
};

} // namespace

void ReadInto(TypedPointer target, const JsonValue& json, const ReadOptions& options)
{
    Reader(options).Run(target, json);
}

void ReadTextInto(TypedPointer target, std::string_view text, const ReadOptions& options)
{
    const bool isNone = target.Type->Kind == TypeKind::Optional && Strings::IsBlank(text);
    ReadInto(target, isNone ? JsonValue() : JsonValue::Parse(text), options);
}

} // namespace Veltra::Json
