/*
 * Plays the Android side of the Huawei bridge: a fake activity records the native calls, and
 * messages sent back by name complete the pending tasks. The sign-in and the shop share one bridge
 * name for their answers. The tests check that late or unreadable answers do no harm, that one
 * purchase runs at a time and that the game decides on an exit request.
 */
#include "Bridge/Huawei/HuaweiAndroidSDKBridge.h"
#include "Bridge/Huawei/HuaweiIAPBridge.h"
#include "Engine/Host/Application.h"
#include "Support/EngineTest.h"
#include "Support/FakePlugin.h"

#include <gmock/gmock.h>

namespace Veltra::Bridge {
namespace {

using testing::ElementsAre;

struct Huawei : EngineTest {
    const std::shared_ptr<FakePlugin> activity = std::make_shared<FakePlugin>();
    HuaweiAndroidSDKBridge& bridge = HuaweiAndroidSDKBridge::Instance();
    const HuaweiIAPBridge& shop = HuaweiIAPBridge::Instance();

    Huawei() { Native::RegisterActivity(activity); }

    // Sends a native answer and then runs one frame, so that the waiting task has finished when
    // the test reads its result.
    static void answer(const char* method, const std::string& text)
    {
        Native::SendMessage("HuaweiAndroidSDKBridge", method, text);
        Step();
    }
};

TEST_F(Huawei, StartsOnceSignsInAndSavesTheRole)
{
    const auto init = bridge.Init();
    answer("onSDKInitSuccess", "");
    // A failure that comes after the success must not change the finished task. The second Init
    // below succeeds without a second native call.
    answer("onSDKInitFailed", "late");
    EXPECT_TRUE(init.Result().succ);
    EXPECT_TRUE(bridge.Init().Result().succ);
    // Before a sign-in there is no user to save for, so the call logs an error and never reaches
    // the activity.
    bridge.SavePlayerRole("1", "Ann", "2", "East");
    EXPECT_EQ(Logged("用户未登录，不能保存游戏角色数据", LogLevel::Error), 1);

    const auto login = bridge.Login();
    answer("onSDKLoginSuccess", R"({"unionId":"u","level":3,"other":1})");
    EXPECT_EQ(login.Result().second->level, 3);
    bridge.LogOut();
    // The saved role still carries the union id "u" after LogOut, so signing out does not clear
    // the user record.
    bridge.SavePlayerRole("1", "Ann", "2", "East");

    EXPECT_THAT(activity->Calls, ElementsAre("Init(HuaweiAndroidSDKBridge)", "SignIn()", "SignOut()",
                                             "SavePlayerRole(u, 1, Ann, 2, East)"));
}

TEST_F(Huawei, NothingButAReadableRecordIsASignIn)
{
    // Covers empty text, null, the wrong kind of JSON, a cut-off record and a field of the wrong
    // type. The last two contain "secret", which must not be copied into the error line.
    for (const char* garbage : {"", "null", "[]", R"({"authorizationCode":"secret)", R"({"level":"secret"})"}) {
        const auto login = bridge.Login();
        answer("onSDKLoginSuccess", garbage);
        EXPECT_FALSE(login.Result().first.succ || login.Result().second) << garbage;
        EXPECT_EQ(Logged("secret"), 0);
        EXPECT_EQ(TakeLogged("HuaweiAndroidSDKBridge: Login 回调数据解析失败 ", LogLevel::Error), 1) << garbage;
    }
    const auto refused = bridge.Login();
    answer("onSDKLoginFailed", "6004");
    EXPECT_EQ(refused.Result().first.GetCode(), 6004);

    // A missing method comes out as an exception when the result is read, whereas a missing
    // activity gives an ordinary failed result.
    activity->MissingMethod = "SignIn";
    EXPECT_THROW(bridge.Login().Result(), InvalidOperationError);
    Native::RegisterActivity(nullptr);
    EXPECT_EQ(bridge.Login().Result().first.err, "编辑器环境无法调用原生方法");
    EXPECT_FALSE(bridge.userInfo());
}

TEST_F(Huawei, APurchaseWaitsAloneAndForAsLongAsItTakes)
{
    const auto purchase = shop.Purchase("gems", "payload");
    // One frame of an hour passes and the purchase is still open, so it has no time limit. A
    // second purchase is refused at once and leaves the first running.
    FrameLoop::Step(3600);
    EXPECT_EQ(shop.Purchase("coins", "").Result().first.Err, "一个购买操作正在进行中，不能再次发起购买");
    EXPECT_TRUE(shop.IsPurchaseInProgress());

    // The order is JSON text within JSON, hence the escaped quotes. The time is too large for 32
    // bits.
    answer("onSDKPurchaseSuccess", R"({"data":"{\"orderId\":\"o1\",\"purchaseTime\":1736942400000}"})");
    const auto [result, order] = purchase.Result();
    EXPECT_TRUE(result.Succ);
    EXPECT_EQ(order->OrderId, "o1");
    EXPECT_EQ(order->PurchaseTime, 1736942400000);
    EXPECT_FALSE(shop.IsPurchaseInProgress());
    EXPECT_THAT(activity->Calls, ElementsAre("Purchase(gems, payload)"));
}

TEST_F(Huawei, AnUnreadableOrderComesOutEmptyAmongTheOthers)
{
    const auto query = shop.QueryPendingOrders();
    // The price of the first order is an array, which cannot be read. The order stays in the list
    // as an empty one, so the second keeps its place.
    answer("onSDKQueryPendingOrderSuccess",
           R"([{"data":"{\"orderId\":\"o1\",\"price\":[]}"},{"data":"{\"orderId\":\"o2\"}"}])");

    EXPECT_THAT(*query.Result().second, ElementsAre(testing::Field(&HuaweiIAPPurchase::OrderId, ""),
                                                    testing::Field(&HuaweiIAPPurchase::OrderId, "o2")));
    EXPECT_EQ(Logged("订单数据解析失败", LogLevel::Error), 1);
}

TEST_F(Huawei, TheLastPredicateDecidesOnAnExitRequest)
{
    // The first predicate always agrees, yet "later" does not quit, because only the answer of the
    // last one counts.
    bridge.onSDKTryToExitGame = {[](const std::string&) { return true; },
                                 [](const std::string& text) { return text == "now"; }};
    answer("onSDKExitGame", "later");
    EXPECT_FALSE(Application::IsQuitRequested());
    answer("onSDKExitGame", "now");
    EXPECT_TRUE(Application::IsQuitRequested());
}

} // namespace
} // namespace Veltra::Bridge
