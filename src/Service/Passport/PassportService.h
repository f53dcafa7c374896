#pragma once

#include "Engine/Async/Task.h"
#include "Service/Passport/PassportResponses.h"

namespace Veltra::Service {

/// The client of the passport server, which owns the official accounts. Main thread only. No task of it fails:
/// whatever happens on the wire is in the response's `status`. A login that succeeds always carries a token.
class PassportService {
public:
    /// An argument that is none is sent as a JSON null.
    using Text = std::optional<std::string>;

    /// In seconds.
    static constexpr int32_t TIMEOUT = 6;

    /// The setting VELTRA_PASSPORT_URL.
    static std::string BASE_URL();

    /// Logs in with the token of the carrier's one-tap page.
    static Task<AuthResponse> LoginByAliyunDypns(Text accessToken);
    static Task<AuthResponse> LoginByPassword(Text phone, Text password);
    static Task<AuthResponse> LoginByCode(Text phone, Text code);

    static Task<Response> SendCode(Text phone, Text usage);
    static Task<Response> ResetPassword(Text phone, Text code, Text newPassword);

    /// The real-name check. Its success may come without a token.
    static Task<AuthResponse> BindIDCard(std::string token, Text idCard, Text realName, Text localization);
    static Task<ProfileResponse> SetNickname(std::string token, Text nickname, Text avatar);
};

} // namespace Veltra::Service
