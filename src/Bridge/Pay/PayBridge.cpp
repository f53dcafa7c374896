/*
 * Runs one payment at a time through a native plug-in and turns its answer into an `AppPayResult`.
 * `pay` opens a completion source, calls the plug-in and waits; the answer arrives through
 * `OnNativeMessage`. Answer, exception and time limit all end in `finish`, which makes the bridge
 * idle again.
 */
#include "Bridge/Pay/PayBridge.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Strings.h"
#include "Engine/Json/JsonValue.h"

namespace Veltra::Bridge {

namespace {

AppPayResult parseAnswer(const std::string& json, bool defaultSucc)
{
    try {
        const JsonValue answer = JsonValue::Parse(json);
        const std::string code = answer.MemberText("code");
        // A `succ` member outweighs the method that delivered the answer: " TRUE " counts as
        // success, while "false" sent to the success method gives a failure.
        const bool succ = answer.Contains("succ")
                              ? Strings::EqualsIgnoreCase(Strings::Trim(answer.MemberText("succ")), "true")
                              : defaultSucc;
        return succ ? AppPayResult::Success(code, json) : AppPayResult::Fail(code, answer.MemberText("err"), json);
    } catch (const Error& error) {
        // Unreadable text is a failure even when it came through the success method; the raw text
        // is kept.
        return AppPayResult::Fail("parse_failed", error.what(), json);
    }
}

} // namespace

void PayBridge::onSDKPaySuccess(const std::string& json)
{
    finish(parseAnswer(json, true));
}

void PayBridge::onSDKPayFailed(const std::string& json)
{
    finish(parseAnswer(json, false));
}

bool PayBridge::OnNativeMessage(const std::string& method, const std::string& text)
{
    if (method == PAY_SUCCESS_METHOD)
        onSDKPaySuccess(text);
    else if (method == PAY_FAILED_METHOD)
        onSDKPayFailed(text);
    else
        return false;
    return true;
}

Task<AppPayResult> PayBridge::pay(NativeArguments arguments, Action<> prepare)
{
    if (IsPayInProgress())
        co_return AppPayResult::Fail(ALREADY_IN_PROGRESS, Format("{0}支付正在进行中", _profile.Provider));
    if (!Native::HasPlugin(_profile.NativeClass))
        co_return AppPayResult::Fail(_profile.NoSdkCode, Format("未接入{0}支付SDK", _profile.Provider));
    // Runs only once both checks have passed, so a refused payment prepares nothing.
    prepare.CallIfSet();

    _payTcs = CompletionSource<AppPayResult>();
    // Taken before the plug-in is called, because `finish` empties `_payTcs` and may run during
    // that call.
    const Task<AppPayResult> outcome = _payTcs->GetTask();
    if (_profile.HasTimeLimit)
        _timeLimit = StartRoutine(giveUpLater());
    try {
        Native::CallPlugin(_profile.NativeClass, "pay", arguments);
    } catch (const std::exception& error) {
        VLOG_ERROR_LINE(Format("[{0}] 调起{1}支付异常: {2}", _profile.ObjectName, _profile.Provider, error));
        finish(AppPayResult::Fail("exception", error.what()));
    }
    co_return co_await outcome;
}

NativeArguments PayBridge::withReturnAddress(NativeArguments arguments) const
{
    // Tells the plug-in which object to answer and which methods to call, success before failure.
    arguments.insert(arguments.end(), {Name(), PAY_SUCCESS_METHOD, PAY_FAILED_METHOD});
    return arguments;
}

void PayBridge::finish(AppPayResult result)
{
    // Otherwise the old timer could end a later payment.
    _timeLimit.Stop();
    // Idle first, as the caller may pay again as soon as it hears.
    if (const auto pending = std::exchange(_payTcs, std::nullopt))
        pending->TrySetResult(std::move(result));
}

Routine PayBridge::giveUpLater()
{
    co_await Delay(SDK_RESULT_TIMEOUT_SECONDS);
    const std::string reason = Format("等待{0}支付SDK回调超时", _profile.Provider);
    VLOG_ERROR_LINE(Format("[{0}] {1}: {2}s", _profile.ObjectName, reason, SDK_RESULT_TIMEOUT_SECONDS));
    finish(AppPayResult::Fail(SDK_RESULT_TIMEOUT, reason));
}

void PayBridge::OnDestroy()
{
    // Cancels the task, so that whoever awaits the payment is not left waiting.
    if (const auto pending = std::exchange(_payTcs, std::nullopt))
        pending->TrySetCancelled();
}

} // namespace Veltra::Bridge
