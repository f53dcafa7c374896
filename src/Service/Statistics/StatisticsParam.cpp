/*
 * Fills the attribution fields from the launch query: numbers and texts are copied, the
 * advertisement is derived from two of the texts, and the query is kept as one string. The copying
 * must come first, since the choice of the advertisement reads the copied fields.
 */
#include "Service/Statistics/StatisticsParam.h"

#include "Core/Extension/DictionaryExtension.h"
#include "Engine/Base/Strings.h"

namespace Veltra::Service {

using Core::DictionaryExtension;

namespace {

/// The log server's numbers for the two advertising platforms.
constexpr const char* AdInfoPlatform = "20996";
constexpr const char* PromotionPlatform = "20955";

bool namesAnAd(const std::string& id)
{
    return !id.empty() && id != "0";
}

std::string joinUnescaped(const DictionaryExtension::TextMap& query)
{
    std::vector<std::string> pairs;
    for (const auto& [key, value] : query) {
        if (!key.empty())
            pairs.push_back(key + '=' + value);
    }
    return Strings::Join(pairs, "&");
}

} // namespace

void StatisticsParam::ParseLaunchQuery(const OrderedMap<std::string, std::string>& query)
{
    const auto takeNumber = [&](const char* key, int32_t& field) {
        // Without a value the field is left alone, so `channel_id` can keep the configured number.
        DictionaryExtension::TryGetInt(query, key, [&](int32_t value) { field = value; });
    };
    const auto takeText = [&](const char* key, std::string& field) {
        DictionaryExtension::TryGetString(query, key, [&](std::string value) { field = std::move(value); });
    };
    takeNumber("tct_id", tct_id);
    takeNumber("chl_aid", chl_aid);
    takeNumber("chl_sid", chl_sid);
    takeNumber("chl_adbw", chl_adbw);
    takeNumber("channel_id", channel_id);
    takeNumber("player_id", user_invite_uid);
    takeNumber("query_channel", query_channel);
    takeText("promotion_id", promotion_id);
    takeText("weixinadinfo", weixinadinfo);

    // The id is the part before the first dot, or the whole text without one: "123.abc" gives
    // "123". It wins over `promotion_id`, which is used when this id is empty or "0", as in
    // "0.abc".
    if (const std::string queryAdId = weixinadinfo.substr(0, weixinadinfo.find('.')); namesAnAd(queryAdId)) {
        ad_id = queryAdId;
        ad_pf = AdInfoPlatform;
    } else if (namesAnAd(promotion_id)) {
        ad_id = promotion_id;
        ad_pf = PromotionPlatform;
    } else {
        ad_id = ad_pf = "0";
    }
    launch_query = joinUnescaped(query);
}

} // namespace Veltra::Service
