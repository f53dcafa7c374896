#pragma once

#include "Engine/Base/Enum.h"

#include <cstdint>

// The enumerators go to the servers by name, exactly as written here.
namespace Veltra::Ability::Account {

/// What an account signs in with.
enum class AccountPlatform : int32_t {
    unknown,
    official,
    wx_minigame,
    tt_minigame,
    wechat,
    apple_id,
    guest,
    debug,
    huawei
};
VELTRA_ENUM(AccountPlatform, unknown, official, wx_minigame, tt_minigame, wechat, apple_id, guest, debug, huawei)

/// Where a build is distributed.
enum class IssueChannel : int32_t {
    unknown,
    wx_minigame,
    tt_minigame,
    tap_android_cn,
    haoyoukuaibao_android_cn,
    ios_appstore_cn,
    ios_appstore_un,
    huawei_android_cn,
    huawei_harmony_cn,
    xiaomi_android_cn,
    official_android_cn
};
VELTRA_ENUM(IssueChannel, unknown, wx_minigame, tt_minigame, tap_android_cn, haoyoukuaibao_android_cn, ios_appstore_cn,
            ios_appstore_un, huawei_android_cn, huawei_harmony_cn, xiaomi_android_cn, official_android_cn)

/// What a build runs on.
enum class ClientType : int32_t {
    unknown,
    ios,
    android,
    harmony,
    wx_minigame,
    tt_minigame,
    webgl,
    windows,
    mac,
    facebook_gameroom
};
VELTRA_ENUM(ClientType, unknown, ios, android, harmony, wx_minigame, tt_minigame, webgl, windows, mac,
            facebook_gameroom)

/// How a build can take payments.
enum class PayChannel : int32_t {
    wx_minigame_virtual_pay,
    wx_minigame_customer_pay,
    tt_minigame_virtual_pay,
    wechat_pay,
    alipay,
    appstore_iap,
    google_iap,
    xiaomi_iap,
    huawei_iap
};
VELTRA_ENUM(PayChannel, wx_minigame_virtual_pay, wx_minigame_customer_pay, tt_minigame_virtual_pay, wechat_pay, alipay,
            appstore_iap, google_iap, xiaomi_iap, huawei_iap)

} // namespace Veltra::Ability::Account
