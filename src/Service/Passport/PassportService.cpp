/*
 * Each call builds a request body, posts it as JSON and turns whatever comes back into a response
 * object. `post` bridges the callbacks of the HTTP builder to a task through a completion source,
 * `parse` reads an answer, and `failed` and `parseFailed` put an error into the response type that
 * the caller awaits. The three logins also pass through `requireToken`, which turns a success
 * without a token into a failure.
 */
#include "Service/Passport/PassportService.h"

#include "Core/Extension/JsonMapperUtils.h"
#include "Core/Http/HttpSystem.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Settings.h"
#include "Engine/Json/Json.h"
#include "Service/Passport/PassportRequests.h"

namespace Veltra::Service {

using namespace Core;

namespace {

constexpr const char* PathAuthAliyunDypns = "/user/v1/auth/official/loginByAliyunDypns";
constexpr const char* PATH_BIND_ID_CARD = "/user/v1/auth/bindIDcard";
constexpr const char* PATH_LOGIN_BY_PASSWORD = "/user/v1/auth/official/loginByPassword";
constexpr const char* PATH_RESET_PASSWORD = "/user/v1/auth/official/resetPassword";
constexpr const char* ROUTE_LOGIN_BY_CODE = "/user/v1/auth/official/loginByCode";
constexpr const char* PATH_SMS_SEND = "/user/v1/auth/official/code";
constexpr const char* PATH_PROFILE_NICKNAME_SET = "/user/v1/profile/nickname/set";

template <class T>
T failed(int64_t status, std::string message)
{
    T response;
    // Assigning through the base reference replaces only the Response part, so the fields that T
    // adds keep their defaults.
    static_cast<Response&>(response) = Response::Fail(status, std::move(message));
    return response;
}

template <class T>
T parseFailed(const std::string& reason)
{
    VLOG_ERROR("[Passport] parse failed: " + reason);
    return failed<T>(HttpErrorCode::ResponseParseFailed, "parse_failed");
}

template <class T>
T parse(const std::string& text)
{
    // Parsing and mapping are both inside the try, so an Error from either still gives the waiting
    // caller a response.
    try {
        const JsonValue json = JsonValue::Parse(text);
        // Left at its default, a missing status would read as success.
        if (!json.Contains("status"))
            return parseFailed<T>("the answer has no status");
        return Json::FromValue<T>(json);
    } catch (const Error& error) {
        return parseFailed<T>(error.what());
    }
}

template <class T, class Body>
Task<T> post(const char* path, const Body& body, const WebHeaders& headers = {})
{
    // The callbacks hold copies of this source, so they can complete the task after this function
    // has returned.
    const CompletionSource<T> answer;
    HttpSystem::Create(PassportService::BASE_URL() + path)
        .WithPost()
        .WithJson(JsonMapperUtils::ToJson(body))
        .AddHeaders(headers)
        .WithTimeout(PassportService::TIMEOUT)
        .OnSuccess([answer](const std::string& text) { answer.TrySetResult(parse<T>(text)); })
        .OnFailure([answer](int64_t code, const std::string& error) {
            // A code of 0 is reported as HttpErrorCode::Exception; another code, such as 404,
            // becomes the status as it is.
            answer.TrySetResult(failed<T>(code == 0 ? HttpErrorCode::Exception : code, error));
        })
        .Send();
    return answer.GetTask();
}

// A failed login passes through with its own status. Only a success with an empty token is
// replaced, and then the whole response is dropped.
Task<AuthResponse> requireToken(Task<AuthResponse> login)
{
    const AuthResponse response = co_await login;
    if (response.isSuccess() && response.data.token.empty())
        co_return parseFailed<AuthResponse>("the login has no token");
    co_return response;
}

} // namespace

std::string PassportService::BASE_URL()
{
    // The paths begin with a slash, so one at the end of the setting is cut: "host/" would
    // otherwise give "host//user/v1".
    return std::string(Strings::TrimEnd(Settings::Get("VELTRA_PASSPORT_URL"), "/"));
}

Task<AuthResponse> PassportService::LoginByAliyunDypns(Text accessToken)
{
    return requireToken(post<AuthResponse>(PathAuthAliyunDypns, PassportAliyunRequest{accessToken}));
}

Task<AuthResponse> PassportService::LoginByPassword(Text phone, Text password)
{
    return requireToken(post<AuthResponse>(PATH_LOGIN_BY_PASSWORD, PassportLoginByPasswordRequest{phone, password}));
}

Task<AuthResponse> PassportService::LoginByCode(Text phone, Text code)
{
    return requireToken(post<AuthResponse>(ROUTE_LOGIN_BY_CODE, PassportLoginByCodeRequest{phone, code}));
}

Task<Response> PassportService::SendCode(Text phone, Text usage)
{
    return post<Response>(PATH_SMS_SEND, PassportCodeRequest{phone, usage, "zh-CN"});
}

Task<Response> PassportService::ResetPassword(Text phone, Text code, Text newPassword)
{
    return post<Response>(PATH_RESET_PASSWORD, PassportResetPasswordRequest{phone, code, newPassword});
}

Task<AuthResponse> PassportService::BindIDCard(std::string token, Text idCard, Text realName, Text localization)
{
    // The token travels as a header, not in the body. `requireToken` is left out because a success
    // without a new token is valid here.
    return post<AuthResponse>(PATH_BIND_ID_CARD, PassportBindIDCardRequest{idCard, realName, localization},
                              {{"token", token}});
}

Task<ProfileResponse> PassportService::SetNickname(std::string token, Text nickname, Text avatar)
{
    return post<ProfileResponse>(PATH_PROFILE_NICKNAME_SET, PassportSetNicknameRequest{nickname, avatar},
                                 {{"token", token}});
}

} // namespace Veltra::Service
