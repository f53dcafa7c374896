/*
 * Turns the plug-in's callback messages into results that a coroutine can await. Each operation
 * checks its preconditions, then `ask` fills that operation's slot, calls the plug-in and waits.
 * The answer comes in through `OnNativeMessage`, which finds the slot by the method name and
 * completes it. A filled slot also marks its operation as busy.
 */
#include "Bridge/SignIn/AliAuthSDKBridge.h"

#include "Core/Async/ScopeGuard.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Strings.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {

namespace {

using AliResult = AliAuthSDKBridge::Result;

const std::string InitAnswer = "handleAliInitResult";
const std::string AccelerateAnswer = "handleAliAccelerateLoginPageResult";
const std::string LoginAnswer = "handleAliAuthLoginResult";
const std::string NotInitedMessage = "AliAuth未初始化";

// Written only by `Init`, from the plug-in's answer; the other two operations refuse to start
// while it is false.
RunState<bool> isInited;

AliResult fail(std::string msg)
{
    return {.msg = std::move(msg)};
}

/// For the log: the SDK's words.
std::string formatError(const AliResult& result)
{
    return OutsideText(result.code.empty() ? result.msg : result.code + ": " + result.msg);
}

AliResult parseAnswer(const std::string& json)
{
    // Unreadable JSON becomes a failed result instead of an exception, so the waiting call still
    // gets an answer and its slot is freed.
    try {
        return Json::Read<AliResult>(json);
    } catch (const FormatError& error) {
        VLOG_ERROR("[AliAuth] 回调数据解析失败: ", error.what());
        return fail(error.what());
    }
}

} // namespace

int64_t AliResult::GetCode() const
{
    return Strings::Parse<int64_t>(code).value_or(0);
}

bool AliAuthSDKBridge::IsInited()
{
    return *isInited;
}

Task<AliResult> AliAuthSDKBridge::Init(std::string accessKey)
{
    // A repeated call succeeds without reaching the plug-in, and its key is not even looked at.
    if (IsInited())
        co_return Result{.succ = true};
    if (Strings::IsBlank(accessKey))
        co_return fail("accessKey为空");
    // Must come before `ask`, which would replace the completion source that the first caller is
    // still waiting on.
    if (instance()._tcsInit)
        co_return fail("正在初始化过程中，不能再次调用");

    try {
        const Result result =
            co_await instance().ask(&AliAuthSDKBridge::_tcsInit, "Init", {accessKey, instance().Name(), InitAnswer});
        if (!result.succ)
            VLOG_ERROR("[AliAuth] 初始化失败: " + formatError(result));
        *isInited = result.succ;
        co_return result;
    } catch (const std::exception& error) {
        VLOG_ERROR(Format("[AliAuth] 初始化失败: {0}", error));
        co_return fail(error.what());
    }
}

Task<AliResult> AliAuthSDKBridge::AccelerateLoginPage()
{
    if (!IsInited())
        co_return fail(NotInitedMessage);
    if (instance()._tcsAccelerateLoginPage)
        co_return fail("正在预取号过程中，不能再次调用");

    try {
        const Result result = co_await instance().ask(&AliAuthSDKBridge::_tcsAccelerateLoginPage, "AccelerateLoginPage",
                                                      {AccelerateAnswer});
        if (!result.succ)
            VLOG_ERROR("[AliAuth] 预取号失败: " + formatError(result));
        co_return result;
    } catch (const std::exception& error) {
        co_return fail(error.what());
    }
}

Task<AliResult> AliAuthSDKBridge::Login(bool showPreviewAccountLogin)
{
    if (!IsInited())
        co_return fail(NotInitedMessage);
    if (instance()._tcsLogin)
        co_return fail("正在登录授权过程中，不能再次调用");

    try {
        const Result result = co_await instance().ask(&AliAuthSDKBridge::_tcsLogin, "Login",
                                                      {LoginAnswer, int32_t{showPreviewAccountLogin}});
        // Closing the page or choosing another login is the player's decision, so it is not logged
        // as an error. The result still comes back without `succ`.
        if (!result.succ && !result.is_cancel && !result.is_change)
            VLOG_ERROR("[AliAuth] 登录授权失败: " + formatError(result));
        co_return result;
    } catch (const std::exception& error) {
        co_return fail(error.what());
    }
}

bool AliAuthSDKBridge::OnNativeMessage(const std::string& method, const std::string& text)
{
    const Pending* pending = method == InitAnswer         ? &_tcsInit
                             : method == AccelerateAnswer ? &_tcsAccelerateLoginPage
                             : method == LoginAnswer      ? &_tcsLogin
                                                          : nullptr;
    // The text is parsed only when a call waits for it.
    if (pending && *pending)
        (*pending)->TrySetResult(parseAnswer(text));
    // True for a known method even when nobody waits, so a late answer still counts as handled.
    return pending != nullptr;
}

AliAuthSDKBridge& AliAuthSDKBridge::instance()
{
    return PersistentComponent<AliAuthSDKBridge>("AliAuthSDKBridge");
}

Task<AliResult> AliAuthSDKBridge::ask(Pending AliAuthSDKBridge::* slot, std::string method, NativeArguments arguments)
{
    Pending& pending = this->*slot;
    // The slot is filled before the plug-in is called, so that an answer given during that call
    // finds it. The guard lives until the coroutine ends and empties the slot on success and on an
    // exception alike, which lets the operation run again.
    const auto busy = Core::ScopeGuard::Lock([&] { pending = CompletionSource<Result>(); }, [&] { pending.reset(); });
    Native::CallPlugin(AndroidNativeClass, method, arguments);
    co_return co_await pending->GetTask();
}

} // namespace Veltra::Bridge
