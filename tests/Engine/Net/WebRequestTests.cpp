/*
 * Runs HTTP requests against local servers and checks both ends: the response that the caller gets
 * and the request that the server saw. Fetch sends a request and awaits its task, while
 * BlockingGet does without frames and runs on the calling thread. The RecordingSink takes a body
 * in place of the response and can be told to fail, which shows how an exception in a sink becomes
 * an outcome. Several tests also count the owners of the sink, to see that a finished or dropped
 * request lets go of it.
 */
#include "Engine/Net/BlockingGet.h"
#include "Engine/Net/WebForm.h"
#include "Engine/Net/WebRequest.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/TestServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace Veltra {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

struct RecordingSink : BodySink {
    std::string Bytes;
    // Counts the bodies that were accepted as complete; a call that throws is not counted.
    int Finishes = 0;
    bool RefusesWrite = false;
    bool RefusesFinish = false;

    void Write(std::string_view bytes) override
    {
        if (RefusesWrite)
            throw IoError("disk full");
        Bytes += bytes;
    }

    void Finish() override
    {
        if (RefusesFinish)
            throw IoError("wrong digest");
        ++Finishes;
    }
};

struct WebRequestThreads : EngineTest {
    TestServer server;

    // The request is a temporary that lives until the end of the full expression, so it outlasts
    // the wait for its own task.
    static WebResponse Fetch(WebRequestOptions options) { return Await(WebRequest(std::move(options)).Send()); }
};

TEST(WebForm, EscapesKeysAndValuesInTheOrderAdded)
{
    WebForm form;
    form.AddField("z k", "a+b&c=d/中");
    form.AddField("a", "");
    form.AddField("safe", "A-z_0.9*~%");
    // Space becomes a plus sign, and the Chinese character becomes its three UTF-8 bytes. The star
    // stays as it is, but the tilde is escaped.
    EXPECT_EQ(form.Encoded(), "z+k=a%2Bb%26c%3Dd%2F%E4%B8%AD&a=&safe=A-z_0.9*%7E%25");
}

TEST_F(WebRequestThreads, SendsEveryMethodOverOneConnection)
{
    // The explicit length keeps the zero byte, so a body cut off at it would show.
    const std::string binary("a\0b", 3);
    const struct {
        WebMethod method;
        std::optional<std::string> body;
        const char* verb;
        // "(absent)" is what the server reports for a header that did not arrive. A POST without a
        // body still announces a length of 0, and 2 << 20 is 2097152.
        const char* length;
    } cases[] = {{WebMethod::Get, {}, "GET", "(absent)"},
                 {WebMethod::Head, {}, "HEAD", "(absent)"},
                 {WebMethod::Post, {}, "POST", "0"},
                 {WebMethod::Put, binary, "PUT", "3"},
                 {WebMethod::Delete, {}, "DELETE", "(absent)"},
                 {WebMethod::Post, std::string(2 << 20, 'x'), "POST", "2097152"}};
    server.Answer("/a", TestReply::Ok(binary));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        const WebResponse response = Fetch({.Method = c.method,
                                            .Url = server.Url("/a?q=1"),
                                            .Headers = {{"X-Empty", ""}, {"X-A", "1"}, {"x-a", "2"}},
                                            .Body = c.body});
        EXPECT_EQ(response.Outcome, WebOutcome::Success);
        EXPECT_EQ(response.Body, c.method == WebMethod::Head ? "" : binary);

        const TestRequest arrived = server.LastRequest();
        EXPECT_EQ(arrived.Method, c.verb);
        EXPECT_EQ(arrived.Query, "q=1");
        // Compared inside EXPECT_TRUE, so that a failure does not print two megabytes.
        EXPECT_TRUE(arrived.Body == c.body.value_or(""));
        EXPECT_EQ(arrived.Header("Content-Length"), c.length);
        EXPECT_EQ(arrived.Header("X-Empty"), "");
        // Header names ignore case, so "x-a" replaces the earlier "X-A" and its value 2 is what
        // arrives.
        EXPECT_EQ(arrived.Header("X-A"), "2");
        // The same connection number for all six requests shows that the connection is reused,
        // even after HEAD and the large body.
        EXPECT_EQ(arrived.Connection, 0);
    }
}

TEST_F(WebRequestThreads, EveryFailureHasItsOutcomeAndAnErrorTextWithoutTheQuery)
{
    using enum WebOutcome;
    server.Answer("/missing", TestReply::Failure(404));
    server.Answer("/cut", TestReply::Cut("0123456789"));
    server.Answer("/reset", TestReply::Reset());
    server.Answer("/stall", TestReply::Stall());
    server.Answer("/stall-in-body", TestReply::StallInBody("0123456789"));
    server.Answer("/large", TestReply::Ok("0123456789"));
    server.Answer("/loop", TestReply::Redirect(302, "/loop"));
    server.Answer("/to-file", TestReply::Redirect(302, "file:///etc/passwd"));
    // The status is 0 where the failure comes before a response, and 200 where the headers had
    // arrived and the body then failed. For the redirects it is that of the last answer. The body
    // of /large is 10 bytes, one over its limit of 9.
    const struct {
        WebRequestOptions options;
        WebOutcome outcome;
        int64_t status;
        const char* error;
    } cases[] = {
        {{.Url = server.Url("/missing")}, ProtocolError, 404, "404"},
        {{.Url = server.Url("/cut")}, ConnectionError, 200, "remaining"},
        {{.Url = server.Url("/reset")}, ConnectionError, 0, "reset"},
        {{.Url = server.Url("/stall"), .Timeout = 50ms}, ConnectionError, 0, "timed out"},
        {{.Url = server.Url("/stall"), .StallLimit = 50ms}, ConnectionError, 0, "stalled"},
        {{.Url = server.Url("/stall-in-body"), .StallLimit = 500ms}, ConnectionError, 200, "stalled"},
        {{.Url = server.Url("/large"), .MaxBodyBytes = 9}, DataProcessingError, 200, "larger"},
        {{.Url = server.Url("/loop")}, ConnectionError, 302, "redirects"},
        {{.Url = server.Url("/to-file")}, ConnectionError, 302, "not an HTTP"},
        {{.Url = TestServer::DeadUrl()}, ConnectionError, 0, "connect"},
        {{.Url = "log/reg"}, ConnectionError, 0, "not an HTTP"},
        {{.Url = server.Url("/large"), .Headers = {{"X-Sid", "a\r\nX-Admin: 1"}}}, ConnectionError, 0, "header"},
    };
    // Bound by value, so the query can be added to a copy while the table stays as it is.
    for (auto [options, outcome, status, error] : cases) {
        SCOPED_TRACE(options.Url);
        // Added to every address, including "log/reg", so that each error text is checked for
        // leaking it.
        options.Url += "?token=hush";
        const WebResponse response = Fetch(options);
        EXPECT_EQ(response.Outcome, outcome);
        EXPECT_EQ(response.StatusCode, status);
        EXPECT_THAT(response.ErrorText, HasSubstr(error));
        EXPECT_THAT(response.ErrorText, Not(HasSubstr("hush")));
    }
}

TEST_F(WebRequestThreads, RefusesACertificateThatNobodyVouchesFor)
{
    // Key and certificate go into the same file, because the server below is given just this one
    // path.
    const std::string pem = TempFolder() + "/self-signed.pem";
    ChildProcess maker({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                        pem, "-out", pem});
    ASSERT_EQ(maker.WaitForExit(), 0) << maker.Output();
    // Port 0 lets the system pick a free port, which the server then prints after "ACCEPT".
    ChildProcess impostor({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", pem, "-www"});
    impostor.WaitForOutput("ACCEPT 127.0.0.1:");
    // Takes what follows the last colon; stoi stops at the first character that is not a digit.
    const std::string port = std::to_string(std::stoi(impostor.Output().substr(impostor.Output().rfind(':') + 1)));

    const WebResponse response = Fetch({.Url = "https://127.0.0.1:" + port});
    EXPECT_EQ(response.Outcome, WebOutcome::ConnectionError);
    EXPECT_THAT(response.ErrorText, HasSubstr("certificate"));
}

TEST_F(WebRequestThreads, RedirectsTakeHeadersToTheSameServerOnly)
{
    TestServer other;
    // A 307 keeps the method and the body, so /b gets the POST again. The 302 after it turns the
    // request into a GET without a body, and the token is dropped because the server changes.
    server.Answer("/a", TestReply::Redirect(307, "/b"));
    server.Answer("/b", TestReply::Redirect(302, other.Url("/c")));
    other.Answer("/c", TestReply::Ok("there"));

    EXPECT_EQ(
        Fetch({.Method = WebMethod::Post, .Url = server.Url("/a"), .Headers = {{"token", "t"}}, .Body = "b"}).Body,
        "there");

    EXPECT_EQ(server.LastRequest().Header("token"), "t");
    EXPECT_EQ(server.LastRequest().Body, "b");
    EXPECT_EQ(other.LastRequest().Header("token"), "(absent)");
    EXPECT_EQ(other.LastRequest().Method, "GET");
    EXPECT_EQ(other.LastRequest().Body, "");
}

TEST_F(WebRequestThreads, ASinkGetsOnlyTheWantedBodyAndCanRefuseIt)
{
    const std::string file(1 << 20, 'f');
    // The redirect has a body of its own, which must reach neither the sink nor the byte count.
    server.Answer("/moved", {.Status = 301, .Body = "moved", .Headers = {{"Location", "/file"}}});
    server.Answer("/file", TestReply::Ok(file));
    server.Answer("/error", TestReply::Failure(500, "oops"));
    server.Answer("/cut", TestReply::Cut("0123"));
    const auto sink = std::make_shared<RecordingSink>();

    // The body of an error page stays out of the sink; otherwise "oops" would stand before the
    // file in the comparison below.
    EXPECT_EQ(Fetch({.Url = server.Url("/error"), .Sink = sink}).Outcome, WebOutcome::ProtocolError);
    // The limit of 100 bytes does not stop the file of 1 MiB, as it does not apply to a body that
    // goes to a sink.
    WebRequest request({.Url = server.Url("/moved"), .Sink = sink, .MaxBodyBytes = 100});
    EXPECT_TRUE(Await(request.Send()).IsSuccess());
    EXPECT_EQ(request.BytesReceived(), file.size());
    EXPECT_TRUE(sink->Bytes == file);
    // The request still exists here, so it must have released the sink when it ended.
    EXPECT_EQ(sink.use_count(), 1);

    EXPECT_FALSE(Fetch({.Url = server.Url("/cut"), .Sink = sink}).IsSuccess());
    // The one Finish is from the whole file. The cut body and the error page did not get one, so a
    // sink can take Finish as the sign of a complete body.
    EXPECT_EQ(sink->Finishes, 1);

    sink->RefusesFinish = true;
    EXPECT_EQ(Fetch({.Url = server.Url("/file"), .Sink = sink}).ErrorText, "wrong digest");
    // RefusesFinish is still set, but Write fails first, so its message is the one reported.
    sink->RefusesWrite = true;
    const WebResponse refused = Fetch({.Url = server.Url("/file"), .Sink = sink});
    EXPECT_EQ(refused.Outcome, WebOutcome::DataProcessingError);
    EXPECT_EQ(refused.ErrorText, "disk full");
}

TEST_F(WebRequestThreads, AStalledRequestHoldsUpNoOtherAndEndsWithItsOwner)
{
    server.Answer("/stall", TestReply::StallInBody("0123"));
    server.Answer("/ok", TestReply::Ok(""));
    const auto sink = std::make_shared<RecordingSink>();
    auto stalled = std::make_unique<WebRequest>(WebRequestOptions{.Url = server.Url("/stall"), .Sink = sink});
    const Task<WebResponse> task = stalled->Send();
    // Two of the four bytes arrive and then nothing more, so the request is surely in the middle
    // of its body when the next one starts.
    StepUntil([&] { return stalled->BytesReceived() == 2; });
    EXPECT_TRUE(Fetch({.Url = server.Url("/ok")}).IsSuccess());

    stalled.reset();
    // Checked before another frame runs: destroying the request has to release the sink at once.
    // The task outlives its request and still yields a response.
    EXPECT_EQ(sink.use_count(), 1);
    EXPECT_THAT(Await(task).ErrorText, HasSubstr("aborted"));

    // Still under way when the engine restarts, and destroyed only at the end of the test, in the
    // new run.
    WebRequest outlivesTheRun({.Url = server.Url("/stall")});
    outlivesTheRun.Send().Forget();
    Restart();
    EXPECT_TRUE(Fetch({.Url = server.Url("/ok")}).IsSuccess());
}

TEST_F(WebRequestThreads, BlockingGetNeedsNoFramesAndStopsOnRequest)
{
    server.Answer("/ok", TestReply::Ok("bytes"));
    server.Answer("/stall", TestReply::Stall());
    // No frame is stepped during this call, so an answer that needed one would hang the test.
    EXPECT_EQ(BlockingGet({.Url = server.Url("/ok")}).Body, "bytes");

    WebResponse stopped;
    std::jthread worker([&](std::stop_token stop) { stopped = BlockingGet({.Url = server.Url("/stall")}, stop); });
    // The first request was /ok, so the second means that the worker is now waiting on the stalled
    // reply.
    StepUntil([&] { return server.Requests().size() == 2; });
    worker.request_stop();
    // The worker writes to stopped, so it must have ended before the text is read.
    worker.join();
    EXPECT_THAT(stopped.ErrorText, HasSubstr("aborted"));
}

} // namespace
} // namespace Veltra
