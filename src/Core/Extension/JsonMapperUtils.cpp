#include "Core/Extension/JsonMapperUtils.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Log.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace Veltra::Core {

void JsonMapperUtils::ToObject(std::string_view json, TypedPointer record)
{
    readLogging(record, json,
                "JsonMapperUtils -> object ToObject: Failed to deserialize JSON string to " +
                    TypeName(*record.Type->Id) + ": ");
}

void JsonMapperUtils::RegisterCustomConverters()
{
    RegisterExporter<DateTime>(
        [](const DateTime& moment) { return JsonValue(moment.ToString("yyyy-MM-dd HH:mm:ss")); });
    RegisterImporter<std::string, DateTime>([](const std::string& text) {
        if (const auto moment = DateTime::Parse(text))
            return *moment;
        throw FormatError("The text is not a date.");
    });
}

void JsonMapperUtils::readLogging(TypedPointer record, std::string_view json, std::string_view failurePrefix)
{
    try {
        Json::ReadTextInto(record, json);
    } catch (const std::exception& failure) {
        Log::Error(std::string(failurePrefix) + failure.what());
        throw;
    }
}

std::string JsonMapperUtils::readAll(std::istream& reader)
{
    return {std::istreambuf_iterator<char>(reader), {}};
}

void JsonMapperUtils::writeAll(std::ostream& writer, const std::string& json)
{
    if (!(writer << json))
        throw IoError("The JSON text could not be written.");
}

} // namespace Veltra::Core
