#include "ProtoDebug/ProtoMsgExtension.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

namespace Veltra::Core::ProtoMsgExtension {
namespace {

// The runtime indents by one space and has no setting for it. Line breaks inside JSON texts are escaped, so the
// blanks that begin a line are always indentation.
std::string withDoubledIndent(const std::string& json)
{
    std::vector<std::string> lines = Strings::Split(json, '\n', Strings::EmptyParts::Drop);
    for (std::string& line : lines)
        line.insert(0, line.size() - Strings::TrimStart(line, " ").size(), ' ');
    return Strings::Join(lines, "\n");
}

} // namespace

std::string Print(const google::protobuf::Message* message)
{
    return message ? message->Utf8DebugString() : std::string();
}

std::string PrintAsJson(const google::protobuf::Message* message)
{
    if (!message)
        return "{}";
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(*message, &json, options);
    if (!status.ok())
        throw FormatError(status.ToString());
    return withDoubledIndent(json);
}

std::string PrintForDebug(const google::protobuf::Message* message)
{
    if (!message)
        return "Message is null.";
    return Format("Message Type: {0}\n{1}", message->GetDescriptor()->name(), Print(message));
}

} // namespace Veltra::Core::ProtoMsgExtension
