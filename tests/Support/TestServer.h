#pragma once

#include "Engine/Net/WebHeaders.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Veltra {

/// A request as it arrived.
struct TestRequest {
    std::string Method;
    /// The target up to its `?`, and what follows it; neither is decoded.
    std::string Path;
    std::string Query;
    WebHeaders Headers;
    std::string Body;
    /// Which connection carried it, counted from 0.
    int Connection = 0;

    /// The header's value, or "(absent)".
    std::string Header(std::string_view name) const;
};

/// What the server does with a request.
struct TestReply {
    enum class Delivery { Whole, Stall, StallInBody, Cut, Reset };

    int Status = 200;
    std::string Body;
    WebHeaders Headers;
    Delivery How = Delivery::Whole;

    static TestReply Ok(std::string body) { return {.Body = std::move(body)}; }
    static TestReply Failure(int status, std::string body = "") { return {.Status = status, .Body = std::move(body)}; }
    static TestReply Redirect(int status, std::string to) { return {.Status = status, .Headers = {{"Location", to}}}; }
    /// Never answers.
    static TestReply Stall() { return {.How = Delivery::Stall}; }
    /// Announces the whole body, sends half of it and then goes silent.
    static TestReply StallInBody(std::string body) { return {.Body = std::move(body), .How = Delivery::StallInBody}; }
    /// Announces the whole body, sends half of it and hangs up.
    static TestReply Cut(std::string body) { return {.Body = std::move(body), .How = Delivery::Cut}; }
    /// Resets the connection without a word.
    static TestReply Reset() { return {.How = Delivery::Reset}; }
};

/// An HTTP server on a free loopback port that records what it receives and can misbehave on demand.
/// A request is answered by the first of these that applies: `AnswerOnce`, `Answer`, `AnswerOthers`, 404.
class TestServer {
public:
    /// Runs on the server's threads, several at a time.
    using Handler = std::function<TestReply(const TestRequest&)>;

    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(std::string_view path = "") const;
    /// The address of a port on which nothing listens.
    static std::string DeadUrl();

    /// Answers every request for `path` so, until told otherwise.
    void Answer(std::string path, TestReply reply);
    /// Answers one request for `path` so. Several such answers are used in the order given.
    void AnswerOnce(std::string path, TestReply reply);
    void AnswerOthers(Handler handler);
    /// Answers the other requests with the files of `folder`.
    void ServeFolder(std::filesystem::path folder);

    /// Keeps recording requests, but holds their answers back until `Release`.
    void Hold();
    void Release();

    /// Everything received so far, oldest first.
    std::vector<TestRequest> Requests() const;
    /// The newest request. Throws when there is none.
    TestRequest LastRequest() const;
    void ForgetRequests();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Veltra
