/*
 * Puts a recording server in front of a development server. A request for which the test has set
 * no answer is sent on by `forward` over a real HTTP call, and its status and body come back as
 * the reply. `Settings` directs all of the launcher's services to the recording server, so their
 * requests can be read afterwards with `RequestsWith`.
 */
#include "Support/TestBackend.h"

#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Net/BlockingGet.h"

namespace Veltra {
namespace {

constexpr const char* SigningSecret = "secret-of-the-test";

TestReply forward(const std::string& origin, const TestRequest& request)
{
    WebRequestOptions options{.Url = origin + request.Path + "?" + request.Query};
    // Only these two headers are passed on; "(absent)" stands for one that the request lacks.
    for (const char* name : {"Content-Type", "X-Sid"})
        if (const std::string value = request.Header(name); value != "(absent)")
            options.Headers.Set(name, value);
    if (request.Method == "POST") {
        options.Method = WebMethod::Post;
        options.Body = request.Body;
    }
    WebResponse response = BlockingGet(std::move(options));
    // A status of 0 is no HTTP status, so it is reported as 502, a bad gateway.
    return {.Status = response.StatusCode == 0 ? 502 : static_cast<int>(response.StatusCode),
            .Body = std::move(response.Body)};
}

} // namespace

std::string TestBackend::BuiltCdn()
{
    return Application::ShareFolder() + "/../../cdn";
}

TestBackend::TestBackend(Dev::UpdatePolicy policy, const std::string& cdn)
    : _server({.CdnFolder = cdn, .Update = policy, .SigningSecret = SigningSecret})
{
    // The address is copied into the handler, once `_server` exists to give it.
    AnswerOthers([origin = _server.Url()](const TestRequest& request) { return forward(origin, request); });
}

// The secret is the one that the development server was given, so that both ends sign alike.
EnvironmentChanges TestBackend::Settings() const
{
    return {{"VELTRA_GATEWAY_URL", Url()},           {"VELTRA_CDN_URL", Url()},
            {"VELTRA_PASSPORT_URL", Url()},          {"VELTRA_ANALYTICS_URL", Url()},
            {"VELTRA_ATTRIBUTION_URL", Url()},       {"VELTRA_LOG_URL", Url("/v1.1/")},
            {"VELTRA_SIGNING_SECRET", SigningSecret}};
}

std::vector<TestRequest> TestBackend::RequestsWith(std::string_view partOfPath) const
{
    std::vector<TestRequest> requests = Requests();
    std::erase_if(requests, [&](const TestRequest& request) { return !Strings::Contains(request.Path, partOfPath); });
    return requests;
}

} // namespace Veltra
