/*
 * Answers the gateway's routes from two maps in memory: one from login ids to accounts, one from
 * accounts to players. Login turns a platform's credential into an account name, registers a
 * player for it at the first use and issues a login id; the other account routes start from that
 * id. Each login id must name a player that exists, since the lookups use `at`, whose exception is
 * not a Refusal. GetAppInfo stands apart and depends on just the update policy, the request and
 * the CDN's catalog.
 */
#include "DevServer/GatewayServer.h"

#include "DevServer/CdnFolder.h"
#include "DevServer/PassportServer.h"
#include "Engine/Base/Digest.h"
#include "Engine/Base/Strings.h"

#include <set>

namespace Veltra::Dev {

namespace {

constexpr int32_t AdultAge = 18;
constexpr int64_t MinorPlaySeconds = 3600;

/// "1.4.2" gives "2.0.0".
std::string nextMajorVersion(const std::string& version)
{
    // Without a dot the whole text is taken, and what is no number counts as 0: "7" gives "8.0.0",
    // an empty text "1.0.0". The 64-bit type leaves room to add 1 to the largest int32_t.
    const int64_t major = Strings::Parse<int32_t>(version.substr(0, version.find('.'))).value_or(0);
    return std::to_string(major + 1) + ".0.0";
}

int32_t ageGroupOf(std::optional<int32_t> age)
{
    if (!age)
        return 0;
    // Group 1 goes up to 7 years, 2 from 8 to 15, 3 covers 16 and 17, and 4 starts at 18; the 0
    // above stands for an unknown age.
    return *age < 8 ? 1 : *age < 16 ? 2 : *age < AdultAge ? 3 : 4;
}

void setPlayLimits(JsonValue& answer, std::optional<int32_t> age)
{
    const bool isMinor = age && *age < AdultAge;
    answer.Set("age_grp", ageGroupOf(age));
    answer.Set("canplay", true);
    // The hour runs from this call and is not stored. Adults and players of unknown age get 0.
    answer.Set("canplay_end_at", isMinor ? UnixTime() + MinorPlaySeconds : 0);
}

} // namespace

// The CDN and the passport server are kept by reference and must outlive this object.
GatewayServer::GatewayServer(UpdatePolicy policy, std::string downloadUrl, const CdnFolder& cdn,
                             PassportServer& passport)
    : _policy(policy), _downloadUrl(std::move(downloadUrl)), _cdn(cdn), _passport(passport)
{}

JsonValue GatewayServer::GetAppInfo(const ApiCall& call)
{
    const std::string catalog = _cdn.NewestCatalogVersion(call.Field("issue_channel"));
    JsonValue info =
        JsonValue::Object({{"in_review", false}, {"patch", JsonValue::Object({{"catalogVersion", catalog}})}});
    if (_policy == UpdatePolicy::HotFix) {
        info.Set("res_update", JsonValue::Object({{"patch_version", catalog}}));
        return info;
    }

    // The client sees "no update" in a latest version that equals its own, and still learns the catalog from it.
    const std::string installed = call.Field("app_version");
    const std::string latest = _policy == UpdatePolicy::None ? installed : nextMajorVersion(installed);
    const bool isForced = _policy == UpdatePolicy::Forced;
    // From an installed 1.4.2, Forced gives 2.0.0 as both minimum and latest; Recommended has the
    // same latest but leaves the minimum at 1.4.2.
    info.Set("app_update", JsonValue::Object({{"force", isForced},
                                              {"gray_hit", false},
                                              {"download_url", _downloadUrl},
                                              {"min_app_version", isForced ? latest : installed},
                                              {"latest_app_version", latest},
                                              {"latest_game_version", latest},
                                              {"latest_patch_version", catalog}}));
    return info;
}

JsonValue GatewayServer::Login(const ApiCall& call)
{
    if (const std::string sid = call.Field("sid"); !sid.empty())
        return describeSession(sid, false);

    const std::string account = accountOfCredential(call);
    const bool isNew = !_playersByAccount.contains(account);
    // The credential has been accepted by now, so a refused one registers nobody. The first player
    // gets id 10001.
    if (isNew)
        _playersByAccount[account] = {++_lastPlayerId, call.Field("sdk_channel"), UnixTime(), std::nullopt};
    const std::string sid = NewSecret();
    _accountsBySid[sid] = account;
    return describeSession(sid, isNew);
}

JsonValue GatewayServer::SetRealName(const ApiCall& call)
{
    Player& player = _playersByAccount.at(accountOfSid(call.Field("sid")));
    // A refusal here throws before the assignment and leaves the former age in place.
    player.Age = CheckIdentity(call.Field("real_name"), call.Field("id_card_num"));
    JsonValue answer = JsonValue::Object();
    setPlayLimits(answer, player.Age);
    return answer;
}

JsonValue GatewayServer::DeleteAccount(const ApiCall& call)
{
    const std::string account = accountOfSid(call.Header("X-Sid"));
    _playersByAccount.erase(account);
    // All logins of the account go with it; one left behind would name a missing player.
    std::erase_if(_accountsBySid, [&](const auto& entry) { return entry.second == account; });
    return "deleted";
}

JsonValue GatewayServer::VerifyApplePayment(const ApiCall& call)
{
    // Called for its refusal alone; the account is not used.
    accountOfSid(call.Header("X-Sid"));
    if (call.Body.empty())
        throw Refusal(RefusalCode::BadRequest, "the receipt is missing");
    const int32_t orderId = ++_lastOrderId;
    // The same receipt gives the same transaction id each time, but a new order id.
    return JsonValue::Object({{"transaction_id", Digest::Sha1(call.Body)},
                              {"bill_no", "dev-" + std::to_string(orderId)},
                              {"order_id", orderId},
                              {"success", true}});
}

// Names an account by platform and id, so that device "x" is one player as "guest:x" and another
// as "huawei:x". Under debug the token itself is the id.
std::string GatewayServer::accountOfCredential(const ApiCall& call)
{
    static const std::set<std::string> outsidePlatforms{"wx_minigame", "tt_minigame", "wechat", "apple_id", "huawei"};
    const std::string platform = call.Field("sdk_channel");
    const std::string token = call.Field("platform_token");
    if (platform == "official")
        return platform + ':' + _passport.UserIdOf(token);
    if (platform == "debug")
        return platform + ':' + token;
    if (platform == "guest" || (outsidePlatforms.contains(platform) && !token.empty()))
        return platform + ':' + call.Field("device_id");
    throw Refusal(RefusalCode::BadCredential, "the platform is unknown or its token is missing");
}

std::string GatewayServer::accountOfSid(const std::string& sid) const
{
    const auto account = _accountsBySid.find(sid);
    if (account == _accountsBySid.end())
        throw Refusal(RefusalCode::SessionInvalid, "the login is not valid");
    return account->second;
}

JsonValue GatewayServer::describeSession(const std::string& sid, bool isNew) const
{
    const Player& player = _playersByAccount.at(accountOfSid(sid));
    JsonValue session = JsonValue::Object({{"sts", UnixTime()},
                                           {"sid", sid},
                                           {"open_id", "open-" + std::to_string(player.Id)},
                                           {"player_id", player.Id},
                                           {"user_level", 1},
                                           {"need_guide", isNew},
                                           {"reg_time", player.RegisteredAt},
                                           {"env", "local"},
                                           {"is_new", isNew},
                                           {"channel_uid", "union-" + std::to_string(player.Id)},
                                           {"is_auth", player.Age.has_value()},
                                           {"login_platform", player.Platform}});
    setPlayLimits(session, player.Age);
    return session;
}

} // namespace Veltra::Dev
