#include "Engine/Json/JsonValue.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

#include <regex>

namespace Veltra {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogOutputTest : public EngineTest {
protected:
    /// The launcher, as a shell runs it.
    std::string Launch(const std::string& script) const
    {
        return "'" + ChildProcess::BuiltProgram("launcher") + "' --headless --data-dir '" + TempFolder() +
               "/data' --script '" + WriteFile("script.txt", script) + "'";
    }
};

/// All that it shows. `script` gives the launcher a pseudo terminal for its standard error, and passes on what it
/// shows there.
std::string RunIn(bool isTerminal, const std::string& launch, const EnvironmentChanges& environment = {})
{
    ChildProcess launcher(isTerminal ? std::vector<std::string>{"script", "-qec", launch, "/dev/null"}
                                     : std::vector<std::string>{"sh", "-c", launch + " 2>&1 | cat"},
                          environment);
    const int status = launcher.WaitForExit();
    const std::string output = launcher.Output();
    // The end says why; a flood before it would bury that.
    EXPECT_EQ(status, 0) << output.substr(output.size() - std::min<size_t>(output.size(), 8192));
    return output;
}

size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(LogOutputTest, ATerminalShowsTheColoursAndAPipeGetsEachLineAsItIs)
{
    const std::string launch = Launch("wait 0");
    const std::string inTerminal = RunIn(true, launch);
    const std::string piped = RunIn(false, launch);

    const std::string orange = "[Info] \x1b[38;2;255;165;0m=== Veltra Log === ";
    EXPECT_THAT(inTerminal, testing::AllOf(HasSubstr(orange), HasSubstr("\x1b[0m\r\n"), Not(HasSubstr("</color>"))));
    EXPECT_THAT(piped, testing::AllOf(HasSubstr("[Info] <color=#FFA500>=== Veltra Log === "), HasSubstr("</color>\n"),
                                      Not(HasSubstr("\x1b"))));
}

TEST_F(LogOutputTest, WhatAServerSaysNeverActsOnTheTerminalNorStartsALineNorFloodsTheLog)
{
    // A new title for the terminal, a line wiped and forged in its place, what follows hidden, a forged line of the
    // log after a line break, a control of the 8-bit kind, and a black colour.
    const std::string hostile = "\x1b]0;title\x07 \x1b[2K\r[Info] fake line \x1b[8m hidden"
                                "\n[Info] === Veltra Log === forged \xc2\x9b"
                                "0m <color=#000000>black</color>";
    // Characters that show nothing, or turn or hide the text around them: each as it comes and as it is shown.
    const std::pair<std::string, std::string> unseen[] = {
        {"\u061c", "\\u061c"}, {"\u200e", "\\u200e"}, {"\u200f", "\\u200f"}, {"\u200b", "\\u200b"},
        {"\ufeff", "\\ufeff"}, {"\u00ad", "\\u00ad"}, {"\ufff9", "\\ufff9"}, {"\U000e0001", "\\U000e0001"}};
    std::string unseenMessage = "unseen:", unseenShown = "unseen:";
    for (const auto& [raw, shown] : unseen) {
        unseenMessage += " " + raw + ".";
        unseenShown += " " + shown + ".";
    }
    std::string flood;
    while (flood.size() < 4 * 1024 * 1024)
        flood += hostile;
    const auto refusal = [](const std::string& message) {
        return TestReply::Ok(R"({"status":true,"result":{"code":5,"msg":)" + JsonValue(message).ToJson() + "}}");
    };
    const std::string hostileVersion = R"({"status":true,"result":{"code":0,"msg":"ok","data":{"app_update":{)"
                                       R"("latest_app_version":"0.0.1","latest_patch_version":)" +
                                       JsonValue(hostile).ToJson() + "}}}}";
    const std::string launch = Launch("wait-log AppInfo请求失败\ntap BtnSure\nwait-log AppInfo请求失败\ntap BtnSure\n"
                                      "tap BtnClose\nwait-log [Sample] running\n"
                                      "wait-log cannot sign in\ntap BtnRetry\nwait-log cannot sign in\ntap BtnRetry\n"
                                      "wait-log [Sample] signed in");
    // Ours: a colour, and the reset.
    const std::regex ownEscapes("\x1b\\[(38;2;[0-9]+;[0-9]+;[0-9]+|0)m");

    for (const bool isTerminal : {true, false}) {
        SCOPED_TRACE(isTerminal ? "on a terminal" : "through a pipe");
        TestBackend backend;
        backend.AnswerOnce("/api/get-app-info", refusal(hostile));
        backend.AnswerOnce("/api/get-app-info", refusal(flood));
        backend.AnswerOnce("/api/get-app-info", TestReply::Ok(hostileVersion));
        // The game's own code hears the sign-in's refusals too.
        backend.AnswerOnce("/api/sdk-login", refusal(hostile + unseenMessage));
        backend.AnswerOnce("/api/sdk-login", refusal(flood));
        const std::string output = RunIn(isTerminal, launch, backend.Settings());
        // First, so that a flood fails here without being printed whole by the checks below.
        ASSERT_LT(output.size(), 1024u * 1024);
        EXPECT_THAT(output,
                    testing::AllOf(HasSubstr("msg=\\x1b]0;title\\x07 \\x1b[2K\\r[Info] fake line"),
                                   HasSubstr("catalog: "), HasSubstr("more bytes)"), HasSubstr("[Sample] signed in"),
                                   HasSubstr("cannot sign in: 5 \\x1b]0;title\\x07"), Not(HasSubstr("38;2;0;0;0")),
                                   Not(HasSubstr("\x07")), Not(HasSubstr("\xc2\x9b"))));
        EXPECT_THAT(std::regex_replace(output, ownEscapes, ""), Not(HasSubstr("\x1b")));
        EXPECT_THAT(output, HasSubstr(unseenShown));
        std::string shownRaw;
        for (const auto& [raw, shown] : unseen)
            if (output.find(raw) != std::string::npos)
                shownRaw += " " + shown;
        EXPECT_EQ(shownRaw, "");
        // Only a raw line break or carriage return could put the server's words at the start of a line.
        EXPECT_EQ(countOf(output, "fake line"), countOf(output, "\\r[Info] fake line"));
        EXPECT_EQ(countOf(output, "forged"), countOf(output, "\\n[Info] === Veltra Log === forged"));
        EXPECT_GE(countOf(output, "forged"), 3u);
    }
}

} // namespace
} // namespace Veltra
