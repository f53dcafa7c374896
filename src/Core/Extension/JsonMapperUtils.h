#pragma once

#include "Engine/Base/Files.h"
#include "Engine/Json/Json.h"
#include "Engine/Json/JsonConverters.h"

#include <iosfwd>

namespace Veltra::Core {

/// The framework's way to and from JSON text; "Engine/Json/Json.h" says how each type maps. Every failure is thrown,
/// and where it says so is also written to the engine's error log first.
class JsonMapperUtils {
public:
    template <class T>
    static std::string ToJson(const T& record)
    {
        return Json::Write(record);
    }

    template <class T>
    static void ToJson(const T& record, std::ostream& writer)
    {
        writeAll(writer, ToJson(record));
    }

    /// Logs a failure, without the text.
    template <class T>
    static T ToObject(std::string_view json)
    {
        T record{};
        readLogging({&TypeOf<T>(), &record}, json,
                    "JsonMapperUtils -> T ToObject<T>(): Failed to deserialize JSON string : ");
        return record;
    }

    /// Fills a record whose type is known only at run time. Logs a failure, without the text.
    static void ToObject(std::string_view json, TypedPointer record);

    /// Logs a failure with the whole text, so it is not for texts that may hold a login or a token.
    template <class T>
    static T ToObjectWithLogging(std::string_view json)
    {
        T record{};
        readLogging({&TypeOf<T>(), &record}, json,
                    "JSON Deserialization failed for JSON: " + std::string(json) + "\nError: ");
        return record;
    }

    static JsonValue ToObject(std::string_view json) { return JsonValue::Parse(json); }
    static JsonValue ToObject(std::istream& reader) { return ToObject(readAll(reader)); }

    template <class T>
    static T ToObject(std::istream& reader)
    {
        return Json::Read<T>(readAll(reader));
    }

    /// Whatever `factory` makes of the dynamic value in `source`, a text or a stream.
    template <class Factory, class Source>
    static auto ToWrapper(const Factory& factory, Source&& source)
    {
        return factory(ToObject(source));
    }

    /// A failure leaves the file as it was.
    template <class T>
    static void ToJsonToFile(const T& record, const std::string& path)
    {
        Files::Replace(path, ToJson(record));
    }

    /// Throws `FileNotFoundError` when there is no such file.
    template <class T>
    static T ToObjectFromFile(const std::string& path)
    {
        if (!Files::Exists(path))
            throw FileNotFoundError("File not found: " + path);
        return Json::Read<T>(Files::ReadText(path));
    }

    template <class T>
    static void RegisterExporter(Delegate<JsonValue(const T&)> exporter)
    {
        JsonConverters::RegisterExporter<T>(std::move(exporter));
    }

    /// `TJson` is the scalar to read from: `bool`, `std::string`, `int32_t`, `int64_t` or a float.
    template <class TJson, class TValue>
    static void RegisterImporter(Delegate<TValue(const TJson&)> importer)
    {
        JsonConverters::RegisterImporter<TValue>(
            kindOf<TJson>(), [importer](const JsonValue& json) { return importer(scalarOf<TJson>(json)); });
    }

    static void UnregisterExporters() { JsonConverters::UnregisterExporters(); }
    static void UnregisterImporters() { JsonConverters::UnregisterImporters(); }

    /// From now on a `DateTime` is written as "yyyy-MM-dd HH:mm:ss".
    static void RegisterCustomConverters();

private:
    template <class T>
    static JsonValue::Kind kindOf()
    {
        return JsonValue(T()).GetKind();
    }

    // Not through the mapper, which would ask an importer from `T` to `T` again and again.
    template <class T>
    static T scalarOf(const JsonValue& json)
    {
        if constexpr (std::same_as<T, bool>)
            return json.AsBool();
        else if constexpr (std::same_as<T, int32_t>)
            return json.AsInt32();
        else if constexpr (std::same_as<T, int64_t>)
            return json.AsInt64();
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(json.AsDouble());
        else
            return json.AsText();
    }

    static void readLogging(TypedPointer record, std::string_view json, std::string_view failurePrefix);
    static std::string readAll(std::istream& reader);
    static void writeAll(std::ostream& writer, const std::string& json);
};

} // namespace Veltra::Core
