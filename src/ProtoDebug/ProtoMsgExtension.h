#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

/// Protocol-buffers messages as text for logs. A library of its own, so that only a game that uses such messages
/// loads their runtime. The message may be null.
namespace Veltra::Core::ProtoMsgExtension {

/// The runtime's text form; empty for null.
std::string Print(const google::protobuf::Message* message);

/// Indented by two spaces; "{}" for null. Throws `FormatError` for a message that has no JSON form.
std::string PrintAsJson(const google::protobuf::Message* message);

/// A line with the type's name, then the text form.
std::string PrintForDebug(const google::protobuf::Message* message);

} // namespace Veltra::Core::ProtoMsgExtension
