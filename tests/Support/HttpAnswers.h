#pragma once

#include "Core/Http/HttpTypes.h"
#include "Support/EngineTest.h"
#include "Support/TestServer.h"

namespace Veltra {

/// A successful answer of the gateway or the log server, around the JSON text of its data.
inline TestReply Envelope(const std::string& data)
{
    return TestReply::Ok(R"({"status":true,"result":{"code":0,"msg":"ok","data":)" + data + "}}");
}

/// Their answer when they turn a call down, with the message "no".
inline TestReply RefusalEnvelope(int32_t code)
{
    return TestReply::Ok(Format(R"({{"status":true,"result":{{"code":{0},"msg":"no"}}}})", code));
}

/// Makes the two callbacks of an HTTP call and writes down what they hear: "ok:" and the text form of the data, or
/// the code, ":" and the message.
class HttpAnswers {
public:
    auto Success()
    {
        return [this](const auto& data) { _heard.push_back("ok:" + ToText(data)); };
    }

    Core::HttpFailure Failure()
    {
        return [this](int64_t code, const std::string& message) { _heard.push_back(Format("{0}:{1}", code, message)); };
    }

    /// Runs frames until there is an answer, and takes it. Fails the test when there are several.
    std::string Next()
    {
        EngineTest::StepUntil([this] { return !_heard.empty(); });
        EXPECT_EQ(_heard.size(), 1u);
        return std::exchange(_heard, {}).front();
    }

private:
    std::vector<std::string> _heard;
};

} // namespace Veltra
