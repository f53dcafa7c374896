#pragma once

#include "Engine/Base/Errors.h"
#include "Engine/Net/WebHeaders.h"

#include <cstdint>
#include <map>
#include <string>

namespace Veltra::Dev {

/// A request to one of the JSON servers.
struct ApiCall {
    /// The decoded query entries and form fields.
    std::map<std::string, std::string> Fields;
    WebHeaders Headers;
    std::string Body;

    /// Both answer an empty text for what is absent.
    std::string Field(const std::string& key) const;
    std::string Header(std::string_view name) const;
};

/// The servers' own result codes.
enum class RefusalCode : int32_t {
    BadRequest = 10001,
    BadSignature = 10002,
    BadCredential = 10010,
    BadToken = 10011,
    BadIdentity = 10020,
    SessionInvalid = 50002,
};

/// Thrown by a route to turn a call down. The message is sent and printed, so it quotes nothing of the call.
class Refusal : public Error {
public:
    Refusal(RefusalCode code, const std::string& message) : Error(message), Code(code) {}

    RefusalCode Code;
};

/// A text that cannot be guessed: a login id or a token.
std::string NewSecret();

/// The age in years that an 18-character identity number gives its holder. Refuses an empty name or another number.
int32_t CheckIdentity(const std::string& realName, const std::string& idNumber);

/// Seconds since 1970.
int64_t UnixTime();

} // namespace Veltra::Dev
