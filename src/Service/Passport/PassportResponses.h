#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Veltra::Service {

/// The state of the national real-name verification.
enum class eNPPAState : int32_t { NPPA_Check_None, NPPA_Check_Success, NPPA_Check_Pending, NPPA_Check_Fail };
VELTRA_ENUM(eNPPAState, NPPA_Check_None, NPPA_Check_Success, NPPA_Check_Pending, NPPA_Check_Fail)

/// An official account.
struct User {
    std::string uid;
    std::string platform;
    std::string create_time;
    std::string phone;
    std::string nickname;
    std::string avatar;
    eNPPAState nppa_state = eNPPAState::NPPA_Check_None;
    int32_t age = 0;
    VELTRA_FIELDS(User, (), uid, platform, create_time, phone, nickname, avatar, nppa_state, age)
};

/// The envelope in which the passport server answers.
struct Response {
    /// 0 for success; else the server's own status, an HTTP status, -100 for no response, or -4 for an unreadable one.
    int64_t status = 0;
    std::string message;
    VELTRA_FIELDS(Response, (), status, message)

    bool isSuccess() const { return status == 0; }
    static Response Fail(int64_t status, std::string message) { return {status, std::move(message)}; }
};

struct AuthResponse : Response {
    struct Data {
        /// The passport token: a secret.
        std::string token;
        bool is_new_user = false;
        std::optional<User> user;
        VELTRA_FIELDS(Data, (), token, is_new_user, user)
    };

    Data data;
    VELTRA_FIELDS(AuthResponse, (Response), data)
};

struct ProfileResponse : Response {
    struct Data {
        std::optional<User> user;
        VELTRA_FIELDS(Data, (), user)
    };

    Data data;
    VELTRA_FIELDS(ProfileResponse, (Response), data)
};

} // namespace Veltra::Service
