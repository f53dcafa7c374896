/*
 * Keeps accounts, issued tokens and pending codes in memory and answers the passport routes from
 * them. Each login route checks its own proof and ends in `signIn`, which issues a token for the
 * phone number. Routes that change a signed-in user go the other way, from the "token" header to
 * the phone number and on to the record. A code has to be sent to a number before it can log in or
 * reset a password there.
 */
#include "DevServer/PassportServer.h"

#include "Engine/Base/Digest.h"

namespace Veltra::Dev {

namespace {

constexpr const char* OneTapPhone = "13800000000";

/// The text under `key` in the call's JSON body; empty when there is none.
std::string optionalText(const ApiCall& call, const std::string& key)
{
    const JsonValue body = JsonValue::Parse(call.Body);
    return body[key].IsText() ? body[key].AsText() : "";
}

// Missing, non-text and empty values are all refused alike, because `optionalText` turns each of
// them into an empty string.
std::string requiredText(const ApiCall& call, const std::string& key)
{
    std::string text = optionalText(call, key);
    if (text.empty())
        throw Refusal(RefusalCode::BadRequest, key + " is missing");
    return text;
}

} // namespace

JsonValue PassportServer::User::ToJson() const
{
    // Until an identity card is bound, both "nppa_state" and "age" are 0; with an age of 20 they
    // are 1 and 20.
    return JsonValue::Object({{"uid", Uid},
                              {"platform", "official"},
                              {"create_time", std::to_string(CreatedAt)},
                              {"phone", Phone},
                              {"nickname", Nickname},
                              {"avatar", Avatar},
                              {"nppa_state", Age ? 1 : 0},
                              {"age", Age.value_or(0)}});
}

JsonValue PassportServer::SendCode(const ApiCall& call)
{
    _phonesSentACode.insert(requiredText(call, "mobile_phone"));
    return nullptr;
}

JsonValue PassportServer::LoginByCode(const ApiCall& call)
{
    const std::string phone = requiredText(call, "mobile_phone");
    useUpCode(phone, requiredText(call, "code"));
    return signIn(phone);
}

JsonValue PassportServer::LoginByPassword(const ApiCall& call)
{
    const std::string phone = requiredText(call, "mobile_phone");
    const std::string digest = Digest::Sha256(requiredText(call, "password"));
    const auto user = _usersByPhone.find(phone);
    // An account without a password holds no digest, which equals no computed one, so it is
    // refused just like an unknown number.
    if (user == _usersByPhone.end() || user->second.PasswordDigest != digest)
        throw Refusal(RefusalCode::BadCredential, "the phone number or the password is wrong");
    return signIn(phone);
}

JsonValue PassportServer::LoginByOneTap(const ApiCall& call)
{
    // The token only has to be present; its content is not looked at.
    requiredText(call, "access_token");
    return signIn(OneTapPhone);
}

JsonValue PassportServer::ResetPassword(const ApiCall& call)
{
    const std::string phone = requiredText(call, "mobile_phone");
    // Read before the code is used up, so that a request without a new password does not spend the
    // code.
    const std::string password = requiredText(call, "password_new");
    useUpCode(phone, requiredText(call, "code"));
    // A number that never logged in is registered here, so its first login afterwards answers
    // "is_new_user" as false.
    findOrRegister(phone).PasswordDigest = Digest::Sha256(password);
    return nullptr;
}

JsonValue PassportServer::BindIdCard(const ApiCall& call)
{
    const std::string token = call.Header("token");
    User& user = userOf(token);
    user.Age = CheckIdentity(optionalText(call, "real_name"), optionalText(call, "id_card"));
    return JsonValue::Object({{"token", token}, {"is_new_user", false}, {"user", user.ToJson()}});
}

JsonValue PassportServer::SetNickname(const ApiCall& call)
{
    User& user = userOf(call.Header("token"));
    user.Nickname = requiredText(call, "nickname");
    // A call without an avatar clears the one that was set before.
    user.Avatar = optionalText(call, "avatar");
    return JsonValue::Object({{"user", user.ToJson()}});
}

void PassportServer::useUpCode(const std::string& phone, const std::string& code)
{
    // The comparison comes first, so a wrong code leaves the pending one usable. A right one is
    // erased and works once per sending.
    if (code != _smsCode || _phonesSentACode.erase(phone) == 0)
        throw Refusal(RefusalCode::BadCredential, "the code is wrong, used or was never sent");
}

PassportServer::User& PassportServer::findOrRegister(const std::string& phone)
{
    const auto [entry, isNew] = _usersByPhone.try_emplace(phone);
    User& user = entry->second;
    if (isNew) {
        // The size already counts the new entry, so the first user is "u1" and the second "u2".
        user.Uid = "u" + std::to_string(_usersByPhone.size());
        user.Phone = phone;
        user.CreatedAt = UnixTime();
    }
    return user;
}

JsonValue PassportServer::signIn(const std::string& phone)
{
    // Has to be asked before `findOrRegister` below, which adds the number and would make every
    // login look like a returning one.
    const bool isNew = !_usersByPhone.contains(phone);
    const std::string token = NewSecret();
    _phonesByToken[token] = phone;
    return JsonValue::Object({{"token", token}, {"is_new_user", isNew}, {"user", findOrRegister(phone).ToJson()}});
}

PassportServer::User& PassportServer::userOf(const std::string& token)
{
    const auto phone = _phonesByToken.find(token);
    if (phone == _phonesByToken.end())
        throw Refusal(RefusalCode::BadToken, "the passport token is not valid");
    // `signIn` registers the number of each token it issues and users are not removed, so the
    // entry exists.
    return _usersByPhone.at(phone->second);
}

} // namespace Veltra::Dev
