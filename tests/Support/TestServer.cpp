/*
 * Runs a small HTTP server on loopback for tests. One thread accepts connections and starts a
 * servant thread for each; a servant reads a request, records it, picks a reply and delivers it,
 * then waits for the next request on the same connection. Requests, replies and open sockets sit
 * in one shared state behind a mutex, which is let go while a handler computes an answer. The
 * threads reach that state through a plain pointer, so the destructor has to end them before the
 * state is freed.
 */
#include "Support/TestServer.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

// Plain sockets rather than an HTTP library: the point is to see the bytes as sent and to break the protocol.

namespace Veltra {

namespace {

/// A socket bound to a free loopback port.
struct BoundSocket {
    int Descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string Origin;

    BoundSocket()
    {
        // The port stays 0, which makes `bind` pick a free one; `getsockname` then reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(Descriptor, generic, size) != 0 || getsockname(Descriptor, generic, &size) != 0)
            throw IoError("No loopback port is free");
        Origin = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    // A copy would close the same descriptor a second time.
    BoundSocket(const BoundSocket&) = delete;
    ~BoundSocket() { close(Descriptor); }
};

// Returns false both when the peer has hung up and when `recv` fails; the buffer is then
// unchanged.
bool receiveMore(int socket, std::string& buffer)
{
    char bytes[16 * 1024];
    const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
    if (count > 0)
        buffer.append(bytes, static_cast<size_t>(count));
    return count > 0;
}

void sendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, a client that hung up early would end the whole test process with
        // SIGPIPE. `send` may also take just a part, so the rest goes out in the next round.
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0)
            return;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
}

/// Removes the text up to and including `separator` from `text`, and returns what stood before the separator.
std::string_view takeUntil(std::string_view& text, std::string_view separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the minimum keeps the cut inside it: "/a"
    // split at "?" asks to remove 2 + 1 characters, but 2 are removed and the text ends up empty.
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

// For "GET /a?b=1 HTTP/1.1" the method is "GET", the path "/a" and the query "b=1". The last
// header line comes without its line break, which `takeUntil` accepts.
TestRequest parseHead(std::string_view head)
{
    TestRequest request;
    std::string_view firstLine = takeUntil(head, "\r\n");
    request.Method = takeUntil(firstLine, " ");
    std::string_view target = takeUntil(firstLine, " ");
    request.Path = takeUntil(target, "?");
    request.Query = target;
    while (!head.empty()) {
        std::string_view line = takeUntil(head, "\r\n");
        const std::string_view name = takeUntil(line, ":");
        request.Headers.Set(std::string(name), std::string(Strings::Trim(line)));
    }
    return request;
}

// Gives nothing when the connection ends before the request is complete, which ends the servant's
// loop.
std::optional<TestRequest> receiveRequest(int socket)
{
    constexpr std::string_view EndOfHead = "\r\n\r\n";
    std::string buffer;
    while (buffer.find(EndOfHead) == std::string::npos) {
        if (!receiveMore(socket, buffer))
            return std::nullopt;
    }
    std::string_view rest = buffer;
    TestRequest request = parseHead(takeUntil(rest, EndOfHead));
    // What arrived together with the head is already the start of the body.
    request.Body = rest;

    const std::string* length = request.Headers.Find("Content-Length");
    while (length && request.Body.size() < std::stoul(*length)) {
        if (!receiveMore(socket, request.Body))
            return std::nullopt;
    }
    return request;
}

// Announces the length of the full body even if `deliver` then sends half of it or none; that
// mismatch is how a client can notice a body that was cut.
void sendHead(int socket, const TestReply& reply)
{
    std::string head = "HTTP/1.1 " + std::to_string(reply.Status) + " Test\r\n";
    for (const auto& [name, value] : reply.Headers)
        head += name + ": " + value + "\r\n";
    sendAll(socket, head + "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n\r\n");
}

/// Returns whether the connection stays open. A stall needs no more than that: the client waits and says nothing.
bool deliver(int socket, const TestRequest& request, const TestReply& reply)
{
    using enum TestReply::Delivery;
    if (reply.How == Reset) {
        // Lingering for 0 seconds makes the later `close` in `Serve` send a reset instead of an
        // orderly end.
        const linger abortive{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        return false;
    }
    if (reply.How == Stall)
        return true;

    sendHead(socket, reply);
    const std::string_view body = reply.Body;
    // Of a 5-byte body, the cut and stalled deliveries send 2 bytes. A HEAD request gets the
    // length but no body.
    if (request.Method != "HEAD")
        sendAll(socket, reply.How == Whole ? body : body.substr(0, body.size() / 2));
    // After a stall within the body the servant goes back to reading, which keeps the connection
    // open and silent.
    return reply.How != Cut;
}

} // namespace

std::string TestRequest::Header(std::string_view name) const
{
    const std::string* value = Headers.Find(name);
    return value ? *value : "(absent)";
}

struct TestServer::State {
    BoundSocket Listener;
    std::thread Acceptor;
    std::vector<std::thread> Servants;

    std::mutex Mutex;
    std::condition_variable Released;
    bool IsHolding = false;
    // Lets the destructor wake servants that are blocked in `recv`.
    std::set<int> OpenSockets;
    std::vector<TestRequest> Requests;
    std::map<std::string, std::deque<TestReply>> OnceReplies;
    std::map<std::string, TestReply> StandingReplies;
    Handler Others;

    void AcceptConnections()
    {
        // Ends when `accept4` fails, which the destructor brings about by shutting the listener
        // down.
        for (int number = 0;; ++number) {
            const int socket = accept4(Listener.Descriptor, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0)
                return;
            const int on = 1;
            // Head and body leave in separate sends; without this option the second could be held
            // back until the first is acknowledged.
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            const std::scoped_lock lock(Mutex);
            OpenSockets.insert(socket);
            Servants.emplace_back(&State::Serve, this, socket, number);
        }
    }

    void Serve(int socket, int connection)
    {
        while (std::optional<TestRequest> request = receiveRequest(socket)) {
            request->Connection = connection;
            if (!deliver(socket, *request, RecordAndChooseReply(*request)))
                break;
        }
        // Erasing and closing happen under one lock, so the destructor cannot shut down a
        // descriptor number that has meanwhile been given to something else.
        const std::scoped_lock lock(Mutex);
        OpenSockets.erase(socket);
        close(socket);
    }

    TestReply RecordAndChooseReply(const TestRequest& request)
    {
        std::unique_lock lock(Mutex);
        // Recorded before the wait, so a test can see a request whose answer is still held back.
        // The wait itself gives up the mutex, so other requests are recorded meanwhile.
        Requests.push_back(request);
        Released.wait(lock, [this] { return !IsHolding; });

        // With two one-time replies and a standing one for a path, the first two requests use up
        // the queue in order and the third gets the standing reply.
        if (auto& queued = OnceReplies[request.Path]; !queued.empty()) {
            TestReply reply = std::move(queued.front());
            queued.pop_front();
            return reply;
        }
        if (const auto standing = StandingReplies.find(request.Path); standing != StandingReplies.end())
            return standing->second;
        // The handler is copied and then run without the lock, so several can run at once and a
        // handler may call the server's own methods.
        const Handler handler = Others;
        lock.unlock();
        return handler ? handler(request) : TestReply::Failure(404);
    }
};

TestServer::TestServer() : _state(std::make_unique<State>())
{
    listen(_state->Listener.Descriptor, SOMAXCONN);
    _state->Acceptor = std::thread(&State::AcceptConnections, _state.get());
}

TestServer::~TestServer()
{
    // The order matters. Once the acceptor has ended, no new servant or socket can appear; then
    // the open sockets are shut to wake servants in `recv`, and those waiting in a hold are
    // released. `Release` locks the mutex itself, so the block above it must have ended.
    shutdown(_state->Listener.Descriptor, SHUT_RDWR);
    _state->Acceptor.join();
    {
        const std::scoped_lock lock(_state->Mutex);
        for (const int socket : _state->OpenSockets)
            shutdown(socket, SHUT_RDWR);
    }
    Release();
    for (std::thread& servant : _state->Servants)
        servant.join();
}

std::string TestServer::Url(std::string_view path) const
{
    return _state->Listener.Origin + std::string(path);
}

// The socket is bound but `listen` is not called on it, so connections to it are refused.
std::string TestServer::DeadUrl()
{
    // Kept bound, so that no other test's server can be given the port.
    static const BoundSocket neverListens;
    return neverListens.Origin;
}

void TestServer::Answer(std::string path, TestReply reply)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->StandingReplies[std::move(path)] = std::move(reply);
}

void TestServer::AnswerOnce(std::string path, TestReply reply)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->OnceReplies[std::move(path)].push_back(std::move(reply));
}

void TestServer::AnswerOthers(Handler handler)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->Others = std::move(handler);
}

void TestServer::ServeFolder(std::filesystem::path folder)
{
    AnswerOthers([folder = std::move(folder)](const TestRequest& request) {
        // The leading slash has to go, because joining a folder with an absolute path would drop
        // the folder.
        const std::filesystem::path file = folder / request.Path.substr(1);
        return is_regular_file(file) ? TestReply::Ok(Files::Read(file)) : TestReply::Failure(404);
    });
}

void TestServer::Hold()
{
    const std::scoped_lock lock(_state->Mutex);
    _state->IsHolding = true;
}

void TestServer::Release()
{
    const std::scoped_lock lock(_state->Mutex);
    _state->IsHolding = false;
    _state->Released.notify_all();
}

std::vector<TestRequest> TestServer::Requests() const
{
    const std::scoped_lock lock(_state->Mutex);
    return _state->Requests;
}

TestRequest TestServer::LastRequest() const
{
    const std::scoped_lock lock(_state->Mutex);
    if (_state->Requests.empty())
        throw InvalidOperationError("The test server has received no request");
    return _state->Requests.back();
}

void TestServer::ForgetRequests()
{
    const std::scoped_lock lock(_state->Mutex);
    _state->Requests.clear();
}

} // namespace Veltra
