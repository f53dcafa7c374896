/*
 * Checks the signature of each report first, then answers a fixed, echoed or counted result and
 * keeps nothing.
 */
#include "DevServer/LogServer.h"

#include "Engine/Base/Base64.h"
#include "Engine/Base/Digest.h"
#include "Engine/Base/Strings.h"

namespace Veltra::Dev {

JsonValue LogServer::TakeUserReport(const ApiCall& call)
{
    checkSignature(call);
    // A missing or unreadable number counts as 0.
    const auto number = [&](const char* key) { return Strings::Parse<int32_t>(call.Field(key)).value_or(0); };
    const JsonValue user = JsonValue::Object({{"user_id", call.Field("user_id")},
                                              {"reg_time", number("reg_time")},
                                              {"channel_id", number("channel_id")},
                                              {"user_shield", 0},
                                              {"user_invite_uid", number("user_invite_uid")}});
    const JsonValue tactics = JsonValue::Object(
        {{"integral", 0}, {"share_break", 0}, {"video_break", 0}, {"share_finish", 0}, {"video_finish", 0}});
    return JsonValue::Object({{"user_data", user}, {"tactic_data", tactics}});
}

JsonValue LogServer::TakePlainReport(const ApiCall& call)
{
    checkSignature(call);
    return "ok";
}

JsonValue LogServer::TakeBehaviorBatch(const ApiCall& call)
{
    checkSignature(call);
    const JsonValue entries = JsonValue::Parse(Base64::Decode(call.Field("behavior_data")));
    // The count goes out as text: three entries give "3".
    return std::to_string(entries.Items().size());
}

// Worked out apart from the client's signing code, so that a fault there shows. No report has a numeric key, so the
// map's own order is the signing order.
void LogServer::checkSignature(const ApiCall& call) const
{
    if (_signingSecret.empty())
        return;
    std::string signedText;
    // The `sign` entry stays in the text with an empty value, since it cannot cover itself: a=1,
    // b=2 and sign=X give "a=1&b=2&sign=&", and the secret follows the last '&'.
    for (const auto& [key, value] : call.Fields)
        signedText += key + '=' + (key == "sign" ? "" : value) + '&';
    // A report without `sign` is refused here too, as its empty text equals no digest.
    if (call.Field("sign") != Digest::Sha1(signedText + _signingSecret))
        throw Refusal(RefusalCode::BadSignature, "the signature does not match");
}

} // namespace Veltra::Dev
