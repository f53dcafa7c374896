#include "Bridge/Huawei/HuaweiAndroidSDKBridge.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Scene.h"

namespace Veltra::Bridge {

using Huawei = HuaweiAndroidSDKBridge;

/// What tells one awaited operation from another.
struct Huawei::Operation {
    Pending Huawei::* Source;
    const char* ApiName;
    const char* SuccessMethod;
    const char* FailureMethod;
    const char* BusyMessage;
    // How its error lines go on after the class's name.
    const char* BusyPrefix;
    const char* FailurePrefix;
    const char* ParsePrefix;
};

const Huawei::Operation Huawei::InitOperation{
    .Source = &Huawei::tcsInit,
    .ApiName = "Init",
    .SuccessMethod = "onSDKInitSuccess",
    .FailureMethod = "onSDKInitFailed",
    .BusyMessage = "正在初始化过程中，不能再次调用",
    .BusyPrefix = "",
    .FailurePrefix = "初始化失败 ",
};

const Huawei::Operation Huawei::LoginOperation{
    .Source = &Huawei::tcsLogin,
    .ApiName = "SignIn",
    .SuccessMethod = "onSDKLoginSuccess",
    .FailureMethod = "onSDKLoginFailed",
    .BusyMessage = "正在登录过程中，不能再次调用",
    .BusyPrefix = "Login ",
    .FailurePrefix = "Login 失败 ",
    .ParsePrefix = "Login 回调数据解析失败 ",
};

const Huawei::Operation Huawei::PurchaseOperation{
    .Source = &Huawei::tcsPurchase,
    .ApiName = "Purchase",
    .SuccessMethod = "onSDKPurchaseSuccess",
    .FailureMethod = "onSDKPurchaseFailed",
    .BusyMessage = "一个购买操作正在进行中，不能再次发起购买",
    .BusyPrefix = "Purchase failed ",
    .FailurePrefix = "Purchase failed ",
    .ParsePrefix = "Purchase 回调数据解析失败 ",
};

const Huawei::Operation Huawei::QueryPendingOperation{
    .Source = &Huawei::tcsQueryPending,
    .ApiName = "QueryPendingOrders",
    .SuccessMethod = "onSDKQueryPendingOrderSuccess",
    .FailureMethod = "onSDKQueryPendingOrderFailed",
    .BusyMessage = "一个查询未结订单的操作正在进行中，不能再次发起",
    .BusyPrefix = "QueryPendingOrders failed ",
    .FailurePrefix = "QueryPendingOrders failed ",
    .ParsePrefix = "QueryPendingOrders 回调数据解析失败 ",
};

namespace {

void logError(const char* prefix, const std::string& text)
{
    VLOG_ERROR(Format("HuaweiAndroidSDKBridge: {0}{1}", prefix, OutsideText(text)));
}

template <class Record>
Record readRecord(const std::string& json)
{
    if (std::optional<Record> record = Json::Read<std::optional<Record>>(json))
        return std::move(*record);
    throw FormatError("the answer holds no record");
}

} // namespace

int32_t Huawei::Result::GetCode() const
{
    return Strings::Parse<int32_t>(err).value_or(0);
}

const Huawei::PurchaseData& Huawei::PurchaseResult::Data() const
{
    if (!_parsed) {
        try {
            _parsed = readRecord<PurchaseData>(data);
        } catch (const FormatError& error) {
            logError("订单数据解析失败 ", ErrorText(error));
            _parsed = PurchaseData();
        }
    }
    return *_parsed;
}

Huawei& Huawei::Instance()
{
    static RunState<Ref<Huawei>> instance;
    if (!*instance) {
        const Ref<Huawei> placed = Scene::FindFirst<Huawei>();
        *instance = placed ? placed : SceneObject::Create(OBJ_NAME)->AddComponent<Huawei>();
        (*instance)->Owner()->KeepAcrossScenes();
    }
    return **instance;
}

bool Huawei::callNativeMethod(const std::string& apiName, const NativeArguments& arguments)
{
    VLOG_INFO("HuaweiAndroidSDKBridge: callNativeMethod " + apiName);
    if (!Native::HasActivity())
        return false;
    Native::CallActivity(apiName, arguments);
    return true;
}

Task<Huawei::Answer> Huawei::ask(Operation operation, NativeArguments arguments)
{
    Pending& pending = this->*operation.Source;
    if (pending) {
        logError(operation.BusyPrefix, operation.BusyMessage);
        co_return Answer{false, operation.BusyMessage};
    }

    pending = CompletionSource<Answer>();
    try {
        if (!callNativeMethod(operation.ApiName, arguments))
            pending->TrySetResult(Answer{false, "编辑器环境无法调用原生方法"});
    } catch (...) {
        pending.reset();
        throw;
    }
    const Answer answer = co_await pending->GetTask();
    pending.reset();

    if (!answer.IsSuccess)
        logError(operation.FailurePrefix, answer.Text);
    co_return answer;
}

template <class Record>
Task<Huawei::Outcome<Record>> Huawei::askFor(Operation operation, NativeArguments arguments)
{
    const Answer answer = co_await ask(operation, std::move(arguments));
    if (!answer.IsSuccess)
        co_return Outcome<Record>{{false, answer.Text}, std::nullopt};
    try {
        co_return Outcome<Record>{{true}, readRecord<Record>(answer.Text)};
    } catch (const FormatError& error) {
        logError(operation.ParsePrefix, error.what());
        co_return Outcome<Record>{{false, error.what()}, std::nullopt};
    }
}

Task<Huawei::Result> Huawei::Init()
{
    if (_isInited)
        co_return Result{true};
    const Answer answer = co_await ask(InitOperation, {Name()});
    if (!answer.IsSuccess)
        co_return Result{false, answer.Text};
    _isInited = true;
    co_return Result{true};
}

Task<Huawei::Outcome<Huawei::UserInfo>> Huawei::Login()
{
    const Outcome<UserInfo> outcome = co_await askFor<UserInfo>(LoginOperation, {});
    if (outcome.second)
        _userInfo = outcome.second;
    co_return outcome;
}

void Huawei::LogOut() const
{
    callNativeMethod("SignOut");
}

void Huawei::SavePlayerRole(const std::string& roleId, const std::string& roleName, const std::string& serverId,
                            const std::string& serverName) const
{
    if (_userInfo)
        callNativeMethod("SavePlayerRole", {_userInfo->unionId, roleId, roleName, serverId, serverName});
    else
        logError("", "用户未登录，不能保存游戏角色数据");
}

Task<Huawei::Outcome<Huawei::PurchaseResult>> Huawei::Purchase(const std::string& productId, const std::string& payload)
{
    return askFor<PurchaseResult>(PurchaseOperation, {productId, payload});
}

void Huawei::Consume(const std::string& orderid, const std::string& purchaseToken) const
{
    callNativeMethod("Consume", {orderid, purchaseToken});
}

Task<Huawei::Outcome<std::vector<Huawei::PurchaseResult>>> Huawei::QueryPendingOrders()
{
    return askFor<std::vector<PurchaseResult>>(QueryPendingOperation, {});
}

bool Huawei::OnNativeMessage(const std::string& method, const std::string& text)
{
    if (method == "onSDKExitGame") {
        onSDKExitGame(text);
        return true;
    }
    for (const Operation& operation : {InitOperation, LoginOperation, PurchaseOperation, QueryPendingOperation}) {
        if (method != operation.SuccessMethod && method != operation.FailureMethod)
            continue;
        if (const Pending pending = this->*operation.Source)
            pending->TrySetResult(Answer{method == operation.SuccessMethod, text});
        return true;
    }
    return false;
}

void Huawei::onSDKExitGame(const std::string& text) const
{
    VLOG_INFO("HuaweiAndroidSDKBridge: 退出游戏 " + OutsideText(text));
    bool mayQuit = true;
    // A copy, as a predicate may remove itself.
    for (const ExitPredicate& predicate : std::vector(onSDKTryToExitGame))
        mayQuit = predicate(text);
    if (mayQuit)
        Application::Quit();
}

} // namespace Veltra::Bridge
