/*
 * Pins the exact debug text and JSON of a small message, with Chinese kept readable and the
 * newline escaped.
 */
#include "ProtoDebug/ProtoMsgExtension.h"

#include <google/protobuf/type.pb.h>
#include <gtest/gtest.h>

namespace Veltra::Core {
namespace {

TEST(ProtoMsgExtension, WritesTextAndJsonForms)
{
    google::protobuf::Type message;
    message.set_name("宝箱");
    message.mutable_source_context()->set_file_name("a\n b");

    EXPECT_EQ(ProtoMsgExtension::PrintForDebug(&message),
              "Message Type: Type\nname: \"宝箱\"\nsource_context {\n  file_name: \"a\\n b\"\n}\n");
    EXPECT_EQ(ProtoMsgExtension::PrintAsJson(&message),
              "{\n  \"name\": \"宝箱\",\n  \"sourceContext\": {\n    \"fileName\": \"a\\n b\"\n  }\n}");

    // Null is accepted by each form but gives a different result: empty text, an empty JSON object
    // or a sentence.
    EXPECT_EQ(ProtoMsgExtension::Print(nullptr), "");
    EXPECT_EQ(ProtoMsgExtension::PrintAsJson(nullptr), "{}");
    EXPECT_EQ(ProtoMsgExtension::PrintForDebug(nullptr), "Message is null.");
}

} // namespace
} // namespace Veltra::Core
