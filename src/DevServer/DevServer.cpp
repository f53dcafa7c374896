/*
 * Runs all the development servers behind one HTTP listener on the loopback address. A request's
 * method and path pick a route; readCall turns the request into an ApiCall, the route's function
 * answers it under one mutex, and the route's envelope wraps the result or the refusal as JSON.
 * What matches no route may be the download page or a CDN file, and otherwise gets a 404. Routes
 * must be complete before the listener starts, because the serving threads read them without a
 * lock.
 */
#include "DevServer/DevServer.h"

#include "DevServer/CdnFolder.h"
#include "DevServer/GatewayServer.h"
#include "DevServer/LogServer.h"
#include "DevServer/PassportServer.h"
#include "Engine/Analytics/HttpAnalyticsSdk.h"
#include "Engine/Analytics/HttpAttributionSdk.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace Veltra::Dev {

namespace {

using namespace std::string_literals;

constexpr const char* Host = "127.0.0.1";
// Unlike `.*`, this also matches a path whose decoded form holds a line break, so such a path
// reaches serve too.
constexpr const char* AnyPath = R"([\s\S]*)";
const std::string LogFolder = "/v1.1/";
const std::string DownloadPage = "/download";
/// A kept connection holds on to its thread, and the client downloads on many at once.
constexpr size_t ThreadCount = 32;
constexpr size_t MaxRequestBytes = 16 * 1024 * 1024;

/// Wraps a route's outcome in the JSON of its server.
using Envelope = JsonValue (*)(int32_t code, const std::string& message, const JsonValue& data);

// The outer status stays true even for a refusal; only the inner code tells the two apart, with 0
// for success.
JsonValue resultEnvelope(int32_t code, const std::string& message, const JsonValue& data)
{
    return JsonValue::Object(
        {{"status", true}, {"result", JsonValue::Object({{"code", code}, {"msg", message}, {"data", data}})}});
}

JsonValue passportEnvelope(int32_t code, const std::string& message, const JsonValue& data)
{
    return JsonValue::Object({{"status", code}, {"message", message}, {"data", data}});
}

JsonValue receiverEnvelope(int32_t code, const std::string& message, const JsonValue& data)
{
    return JsonValue::Object({{"code", code}, {"msg", message}, {"received", data}});
}

ApiCall readCall(const httplib::Request& request, std::string body)
{
    // Query entries go in first and form fields after them. The map keeps the first of two equal
    // names, so the query wins over the body.
    httplib::Params fields = request.params;
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        httplib::detail::parse_query_text(body, fields);

    ApiCall call{.Fields = {fields.begin(), fields.end()}, .Headers = {}, .Body = std::move(body)};
    for (const auto& [name, value] : request.headers)
        call.Headers.Set(name, value);
    return call;
}

int bindToLoopback(httplib::Server& http, int port)
{
    // The library's default would let a second server share the port without a word.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http.set_tcp_nodelay(true);
    // Port 0 lets the system choose, and the result is the port really bound. Both ways report
    // failure as a negative number.
    const int bound = port == 0 ? http.bind_to_any_port(Host) : http.bind_to_port(Host, port) ? port : -1;
    if (bound < 0)
        throw IoError("Cannot listen on port " + std::to_string(port));
    return bound;
}

} // namespace

class DevServer::Router {
public:
    // The members are built in the order of their declaration, and the initializers rely on it:
    // the port is bound before `_url` is made from it, and the gateway takes `_url`, the CDN and
    // the passport server. A missing CDN folder throws before any port is taken.
    explicit Router(DevServerOptions options)
        : _options(std::move(options)), _cdn(_options.CdnFolder),
          _url(std::string("http://") + Host + ':' + std::to_string(bindToLoopback(_http, _options.Port))),
          _passport(_options.SmsCode), _gateway(_options.Update, _url + DownloadPage, _cdn, _passport),
          _log(_options.SigningSecret)
    {
        addRoutes();
        startListening();
    }

    // The listener uses the other members through `this`, so it has to end before they are
    // destroyed. A thread still joinable at its own destruction would end the program.
    ~Router()
    {
        _http.stop();
        _listener.join();
    }

    const std::string& Url() const { return _url; }

private:
    struct Route {
        Envelope Wrap;
        std::function<JsonValue(const ApiCall&)> Answer;
    };

    void addRoutes()
    {
        // Each helper binds a method to a server object inside this Router, by address, so the
        // Router must stay where it is. DevServer keeps it on the heap.
        const auto gateway = [this](auto answer) { return Route{resultEnvelope, std::bind_front(answer, &_gateway)}; };
        const auto log = [this](auto answer) { return Route{resultEnvelope, std::bind_front(answer, &_log)}; };
        const auto passport = [this](auto answer) {
            return Route{passportEnvelope, std::bind_front(answer, &_passport)};
        };
        // The receivers store nothing: they answer the number of events, or whether the body is a
        // JSON object.
        const auto countEvents = [](const ApiCall& call) { return JsonValue::Parse(call.Body)["events"].Count(); };
        const auto takePlayer = [](const ApiCall& call) { return JsonValue::Parse(call.Body).IsObject(); };
        _routes = {
            {"GET /api/get-app-info", gateway(&GatewayServer::GetAppInfo)},
            {"GET /api/sdk-login", gateway(&GatewayServer::Login)},
            {"GET /api/real-name-auth", gateway(&GatewayServer::SetRealName)},
            {"POST /api/account/delete", gateway(&GatewayServer::DeleteAccount)},
            {"POST /api/pay/apple/verify", gateway(&GatewayServer::VerifyApplePayment)},

            {"POST " + LogFolder + "log/reg", log(&LogServer::TakeUserReport)},
            {"POST " + LogFolder + "log/active", log(&LogServer::TakeUserReport)},
            {"POST " + LogFolder + "datalog/login", log(&LogServer::TakePlainReport)},
            {"POST " + LogFolder + "datalog/logout", log(&LogServer::TakePlainReport)},
            {"POST " + LogFolder + "log/newLoadingFinish", log(&LogServer::TakePlainReport)},
            {"POST " + LogFolder + "log/batchBehavior", log(&LogServer::TakeBehaviorBatch)},

            {"POST /user/v1/auth/official/code", passport(&PassportServer::SendCode)},
            {"POST /user/v1/auth/official/loginByCode", passport(&PassportServer::LoginByCode)},
            {"POST /user/v1/auth/official/loginByPassword", passport(&PassportServer::LoginByPassword)},
            {"POST /user/v1/auth/official/loginByAliyunDypns", passport(&PassportServer::LoginByOneTap)},
            {"POST /user/v1/auth/official/resetPassword", passport(&PassportServer::ResetPassword)},
            {"POST /user/v1/auth/bindIDcard", passport(&PassportServer::BindIdCard)},
            {"POST /user/v1/profile/nickname/set", passport(&PassportServer::SetNickname)},

            {"POST "s + HttpAnalyticsSdk::BatchRoute, {receiverEnvelope, countEvents}},
            {"POST "s + HttpAttributionSdk::BatchRoute, {receiverEnvelope, countEvents}},
            {"POST "s + HttpAttributionSdk::InitializeRoute, {receiverEnvelope, takePlayer}},
        };
    }

    void startListening()
    {
        _http.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
        _http.set_payload_max_length(MaxRequestBytes);
        // Stopping waits for kept connections to run out.
        _http.set_keep_alive_timeout(1);
        _http.set_keep_alive_max_count(1000);
        _http.Get(AnyPath, [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, "", response);
        });
        // Read by hand: the library's own reading turns down a form above 8 KiB, which a behaviour batch can be.
        _http.Post(AnyPath, [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
            std::string body;
            // The library hands the body over in pieces. One that breaks off or exceeds the limit
            // reaches no route and prints no line.
            const bool isWhole = read([&](const char* data, size_t size) {
                body.append(data, size);
                return true;
            });
            if (isWhole)
                serve(request, std::move(body), response);
        });

        _listener = std::thread([this] { _http.listen_after_bind(); });
        // A stop that came before the listener runs would be lost.
        while (!_http.is_running())
            std::this_thread::yield();
    }

    void serve(const httplib::Request& request, std::string body, httplib::Response& response)
    {
        std::string remark;
        // Refusals go out with 200 too; only the envelope tells them from success.
        response.status = 200;
        // The key must match exactly, as in "GET /api/sdk-login"; the query is not part of the
        // path.
        if (const auto route = _routes.find(request.method + ' ' + request.path); route != _routes.end())
            remark = answer(route->second, readCall(request, std::move(body)), response);
        else if (request.path == DownloadPage)
            response.set_content("A released build would open its store page here.\n", "text/plain");
        else if (const auto file = _cdn.Find(request.path); file && request.method != "POST")
            response.set_content(Files::Read(*file), "application/octet-stream");
        else
            response.status = 404;
        // answer has let go of the mutex by now; printLine locks the same one, which is not
        // recursive.
        printLine(request, response.status, remark);
    }

    /// Returns what the request's line should say of a refusal.
    std::string answer(const Route& route, const ApiCall& call, httplib::Response& response)
    {
        const auto refuse = [&](RefusalCode code, const std::string& message) {
            response.set_content(route.Wrap(int32_t(code), message, nullptr).ToJson(), "application/json");
            return " refused with " + std::to_string(int32_t(code)) + ": " + message;
        };
        // Refusal is an Error and must be caught first, or its code and message would be lost to
        // the general answer. Unwinding has released the lock before either handler runs.
        try {
            // One lock covers all routes, so the gateway can use the passport server's accounts
            // while no other route changes them.
            const std::scoped_lock lock(_mutex);
            response.set_content(route.Wrap(0, "ok", route.Answer(call)).ToJson(), "application/json");
            return "";
        } catch (const Refusal& refusal) {
            return refuse(refusal.Code, refusal.what());
        } catch (const Error&) {
            return refuse(RefusalCode::BadRequest, "the request is malformed");
        }
    }

    // Encodes the path and then puts its slashes back: a decoded line break shows as %0A, so one
    // request stays on one line.
    void printLine(const httplib::Request& request, int status, const std::string& remark)
    {
        if (!_options.OnRequestLine)
            return;
        // The query carries credentials, and a decoded path could carry a line break.
        const std::string path = Strings::Replace(Strings::PercentEncode(request.path), "%2F", "/");
        const std::scoped_lock lock(_mutex);
        _options.OnRequestLine(request.method + ' ' + path + ' ' + std::to_string(status) + remark);
    }

    DevServerOptions _options;
    CdnFolder _cdn;
    httplib::Server _http;
    std::string _url;

    std::mutex _mutex;
    PassportServer _passport;
    GatewayServer _gateway;
    LogServer _log;
    std::map<std::string, Route> _routes;
    std::thread _listener;
};

DevServer::DevServer(DevServerOptions options) : _router(std::make_unique<Router>(std::move(options))) {}

// Defined here because the unique_ptr can delete Router only where the class is complete.
DevServer::~DevServer() = default;

std::string DevServer::Url() const
{
    return _router->Url();
}

std::string DevServer::LogUrl() const
{
    // The folder's closing slash stays, so a report's path can be appended directly: "/v1.1/" and
    // "log/reg" form a route.
    return Url() + LogFolder;
}

} // namespace Veltra::Dev
