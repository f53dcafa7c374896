#pragma once

#include "DevServer/ApiCall.h"
#include "Engine/Json/JsonValue.h"

#include <map>
#include <optional>
#include <set>

namespace Veltra::Dev {

/// The owner of the official accounts. Each route answers the `data` of its envelope or throws `Refusal`.
class PassportServer {
public:
    explicit PassportServer(std::string smsCode) : _smsCode(std::move(smsCode)) {}

    JsonValue SendCode(const ApiCall& call);
    /// Registers the phone number at its first login.
    JsonValue LoginByCode(const ApiCall& call);
    JsonValue LoginByPassword(const ApiCall& call);
    /// There is no carrier to ask, so every one-tap token stands for one and the same phone number.
    JsonValue LoginByOneTap(const ApiCall& call);
    JsonValue ResetPassword(const ApiCall& call);
    JsonValue BindIdCard(const ApiCall& call);
    JsonValue SetNickname(const ApiCall& call);

    /// The id of the user that the token was issued to. Refuses any other token.
    const std::string& UserIdOf(const std::string& token) { return userOf(token).Uid; }

private:
    struct User {
        std::string Uid;
        std::string Phone;
        int64_t CreatedAt = 0;
        std::string Nickname;
        std::string Avatar;
        std::optional<std::string> PasswordDigest;
        /// Known once the identity card is bound.
        std::optional<int32_t> Age;

        JsonValue ToJson() const;
    };

    void useUpCode(const std::string& phone, const std::string& code);
    User& findOrRegister(const std::string& phone);
    JsonValue signIn(const std::string& phone);
    User& userOf(const std::string& token);

    std::string _smsCode;
    std::set<std::string> _phonesSentACode;
    std::map<std::string, User> _usersByPhone;
    std::map<std::string, std::string> _phonesByToken;
};

} // namespace Veltra::Dev
