/*
 * Supplies the texts that go into behaviour events: the first set names the event in an entry's
 * `key`, the second says what diamonds went on and travels in `ext`. `BehaviorService` has a
 * helper for each event name that passes it to `Report`. The texts are stored with the queue and
 * uploaded as they are, so after a change the entries still waiting carry the old text.
 */
#pragma once

namespace Veltra::Service {

/// The events that the log server knows.
struct BehaviorKey {
    static constexpr const char* Login = "login";
    static constexpr const char* Logout = "logout";
    static constexpr const char* Reg = "reg";
    static constexpr const char* LoadFinish = "loadfinish";
    // The sent text is not the constant's name: `ReportGuide(3)` queues key "guidefinish" with val
    // "3".
    static constexpr const char* Guide = "guidefinish";
    // `ReportPay(7, 600)` queues val "600" and ext "7", so the amount is the value and the product
    // id the extra.
    static constexpr const char* Pay = "pay";
    static constexpr const char* Order = "order";
    static constexpr const char* UpLevel = "uplevel";
    static constexpr const char* Build = "build";
    static constexpr const char* OnlineTime = "onlinetime";
    static constexpr const char* GetCard = "getcard";
    static constexpr const char* SpendDiamond = "spenddiamond";
    static constexpr const char* Share = "share";
    static constexpr const char* Favorites = "favorites";
    static constexpr const char* Shortcut = "shortcut";
    static constexpr const char* Navigate = "navigate";
    static constexpr const char* BrowseShop = "browseshop";
    static constexpr const char* GameClub = "gameclub";
    static constexpr const char* BrowseActivity = "browseactivity";
};

/// What diamonds were spent on.
struct BehaviorSpendDiamondType {
    static constexpr const char* Hp = "hp";
    static constexpr const char* Bubble = "bubble";
    static constexpr const char* Creater = "creater";
    static constexpr const char* Cooking = "cooking";
    static constexpr const char* Chess = "chess";
    static constexpr const char* Refresh = "refresh";
    static constexpr const char* GiftBox = "giftbox";
    static constexpr const char* Storage = "storage";
};

} // namespace Veltra::Service
