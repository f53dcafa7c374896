/*
 * Runs the mini-game launch: after the account system is set up, one branch signs the player in
 * while the other asks the gateway for the catalog and starts the asset system, and the game's
 * entry is called once both are done. The branches share one context but write different fields of
 * it. Failed logins and gateway requests stay inside retry loops that wait for the player, whereas
 * a failed asset start fails the run.
 */
#include "AOT/Launch/LaunchFlowMiniGame.h"

#include "AOT/AOTEntry.h"
#include "AOT/Channel/CdnPathUtility.h"
#include "AOT/Channel/ChannelData.h"
#include "AOT/Launch/AppInfoRequest.h"
#include "AOT/Launch/LaunchAssemblyLoader.h"
#include "AOT/Launch/LaunchFlowCtx.h"
#include "AOT/Launch/LaunchTrackStages.h"
#include "Ability/Account/AccountSystem.h"
#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Asset/AssetBootstrap.h"
#include "Core/Localization/LocalizationExtension.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Service/Behavior/BehaviorService.h"
#include "Service/StageTrack/StageTrackSystem.h"
#include "Service/Statistics/StatisticsService.h"

namespace Veltra::AOT {

using namespace Ability::Account;
using namespace LaunchTrackStages;
using namespace Service;
using Bridge::AnalyticsSDKSystem;

namespace {

/// Shared, because one branch goes on when the other has failed the run.
using Ctx = std::shared_ptr<LaunchFlowCtx>;

constexpr const char* Name = LaunchFlowMiniGame::PipelineName;
constexpr float LoginCodeRetrySeconds = 1;

// Carries a refused login up to the loop in `tryLoginAsync`. `Msg` keeps the raw text for tracking
// and the retry window; the error's own message is the escaped form.
struct LoginFailedException : Error {
    LoginFailedException(int64_t code, const std::string& msg) : Error(OutsideText(msg)), Code(code), Msg(msg) {}

    int64_t Code;
    std::string Msg;
};

/// In seconds of the real clock.
RunState<double> beforeSceneLoadTimestamp;

void OnRecordBeforeSceneLoadTimestamp()
{
    *beforeSceneLoadTimestamp = Time::Now(Clock::Real);
}

// The time stored by this hook is the zero point for the launch cost that a new account's login
// reports.
const StartupHook recordTimestamp{&OnRecordBeforeSceneLoadTimestamp};

/// Ends only when the host reports the player's answer.
Task<> waitForRetryAsync(int64_t code, const std::string& message)
{
    using Core::LocalizationExtension::GetLngTxt;

    const CompletionSource<> answered;
    // There is no cancel button and the callback ignores its argument, so any answer means retry.
    // The callback owns a copy of `answered`, which lets the answer come after this function has
    // returned.
    Bridge::VSDKSystem::Device().ShowModal({.Title = GetLngTxt("UI_LOGIN_TITLE_KR"),
                                            .Content = GetLngTxt(ToText(code), message),
                                            .ShowCancelButton = false,
                                            .ConfirmText = GetLngTxt("UI_LOGIN_BTN_RETRY"),
                                            .Callback = [answered](int32_t) { answered.TrySetResult(); }});
    return answered.GetTask();
}

void step0_InitAccountSystem()
{
    AccountSystem::I().Init({.AppVersion = Application::Version(),
                             .GameVersion = Application::Version(),
                             .DebugAccount = AOTEntry::I().DebugAccount(),
                             .GameBaseUrl = ChannelData::GameGatewayUrl()});
}

void logFromBeforeSceneLoadTogCost()
{
    // Clock values are in seconds: a stored 1.2 and a current 3.7 give 2500 ms.
    const double ms = (Time::Now(Clock::Real) - *beforeSceneLoadTimestamp) * 1000;
    Log::Warning(Format("SendRegister() 距 BeforeSceneLoad 耗时:{0:F2}ms", ms));
    AnalyticsSDKSystem::I().Add("launchTime", ms).SendTrack("cost_launch_time");
}

void logMiniGameLogin(const GatewaySession& session)
{
    if (session.is_new)
        logFromBeforeSceneLoadTogCost();
    // Sent for each login that gets here, new account or not; only the tracked events around it
    // are limited to new accounts. `ReportReg` waits for the callback.
    StatisticsService::I().SendRegister([](const auto&) { BehaviorService::I().ReportReg(); });
    if (session.is_new)
        AnalyticsSDKSystem::I().Add("register_time", session.reg_time).SendTrack("register");
}

GatewaySession reportedSession(const LoginResult& login)
{
    // Turning a failed result into an exception brings reconnects and fresh logins to the same
    // retry loop, and keeps failures out of the registration reports.
    if (!login.IsOk)
        throw LoginFailedException(login.Code, login.Msg);
    logMiniGameLogin(login.Value);
    return login.Value;
}

Task<GatewaySession> reqDebugLogin()
{
    GatewayLoginRequest request;
    request.AccountPlatform = EnumName(AccountPlatform::debug);
    request.PlatformToken = AOTEntry::I().DebugAccount();
    request.DeviceId = AnalyticsSDKSystem::I().DeviceID();
    request.ClientType = EnumName(ChannelData::GetClientType());
    request.IssueChannel = EnumName(ChannelData::GetIssueChannel());

    const LoginResult login = co_await AccountSystem::I().LoginGateway(std::move(request));
    // The debug login returns its session directly instead of through `reportedSession`, so it
    // sends no registration.
    if (login.IsOk)
        co_return login.Value;
    VLOG_ERROR("[LaunchFlowMiniGame] 编辑器环境测调试账号登录失败 " + OutsideText(login.Msg));
    throw LoginFailedException(login.Code, login.Msg);
}

Task<AuthCredential> reqPlatformCode()
{
    // Repeats without limit and without asking the player, pausing between attempts; a refused
    // login, by contrast, goes through the retry window.
    for (;;) {
        StageTrackSystem::StageBegin(MiniGetLoginCode);
        const AuthResult code = co_await AccountSystem::I().AuthAccountPlatform(AccountPlatform::wx_minigame);
        if (code.IsOk) {
            VLOG_INFO(Format("[{0}] 获取平台Code成功: {1}", Name, code.Code));
            StageTrackSystem::StageSuccess(MiniGetLoginCode);
            co_return code.Value;
        }
        VLOG_ERROR(Format("[{0}] 获取平台Code失败: {1}", Name, code.Code));
        StageTrackSystem::StageFailure(MiniGetLoginCode, code.Msg, -1);
        co_await Delay(LoginCodeRetrySeconds, Clock::Real);
    }
}

Task<GatewaySession> reqPlatformCodeAndLogin()
{
    const AuthCredential credential = co_await reqPlatformCode();
    // Begins only when the code is there, so time spent waiting for the code belongs to the
    // `MiniGetLoginCode` stage.
    StageTrackSystem::StageBegin(MiniSdkLogin);
    co_return reportedSession(
        co_await AccountSystem::I().LoginGateway(GatewayLoginExtensions::ToLoginRequest(credential)));
}

Task<GatewaySession> reqSilentLoginAsync()
{
    const auto saved = AccountSystem::I().LoadSavedGatewaySession();
    // A valid saved session comes first, in the editor too. Without one, the editor uses the debug
    // account and other builds ask the platform for a code.
    if (GatewayLoginExtensions::IsValid(saved)) {
        VLOG_INFO("[LaunchFlowMiniGame] 检测到有效Session，尝试自动登录");
        StageTrackSystem::StageBegin(MiniSdkLogin);
        co_return reportedSession(co_await AccountSystem::I().AutoReconnectGateway(saved));
    }
    if (Application::IsEditor())
        co_return co_await reqDebugLogin();
    VLOG_INFO("[LaunchFlowMiniGame] 无有效Session，获取平台Code进行登录");
    co_return co_await reqPlatformCodeAndLogin();
}

Task<GatewaySession> tryLoginAsync()
{
    for (;;) {
        // C++ forbids `co_await` inside a catch handler, so the error is copied out here and the
        // wait for the player follows after the handler.
        std::optional<LoginFailedException> failure;
        try {
            co_return co_await reqSilentLoginAsync();
        } catch (const LoginFailedException& error) {
            failure = error;
        }
        VLOG_ERROR(Format("[{0}] 登录失败: code={1}, msg={2}", Name, failure->Code, OutsideText(failure->Msg)));
        StageTrackSystem::StageFailure(MiniSdkLogin, failure->Msg, failure->Code);
        // After the answer, the next round starts again from the saved session rather than from
        // the step that failed.
        co_await waitForRetryAsync(failure->Code, failure->Msg);
    }
}

// The context is taken by value so that the coroutine's frame holds its own share; a reference to
// the caller's pointer could dangle once `RunAsync` has ended.
Task<> step1_SilentLogin(Ctx ctx)
{
    AOTEntry::I().UpdateLoadingProgress(0, "Mini - 登录中...");
    const GatewaySession session = co_await tryLoginAsync();
    VLOG_GREEN("[LaunchFlowMiniGame] 登录成功，进入下一步");
    BehaviorService::I().ReportLogin();
    StageTrackSystem::StageSuccess(MiniSdkLogin);
    AOTEntry::I().SetVersionUI(ToText(session.player_id), Application::Version(), "");
    ctx->PlayerId = session.player_id;
}

/// Unlike the app's flow, this one falls back on the gateway's standing catalog.
std::string getCatalogVersion(const GatewayGetAppInfoResponse& response)
{
    std::string version = UpdateCatalogVersion(response);
    // `UpdateCatalogVersion` can still return a blank version taken from the resource update, so
    // it is tested again: " " there and "7" in `patch` give "7".
    if (!Strings::IsBlank(version))
        return version;
    return response.patch ? response.patch->catalogVersion : "";
}

Task<> step2_GetAppInfo(Ctx ctx)
{
    for (;;) {
        AOTEntry::I().UpdateLoadingProgress(0.1f, "Mini - AppInfo接口请求中...");
        StageTrackSystem::StageBegin(MiniGetAppInfo);
        // Holds the error beyond the handler, where awaiting is allowed. Only this exception type
        // leads to a retry; any other leaves the loop and fails the branch.
        std::optional<AppInfoFailedException> failure;
        try {
            ctx->CatalogHash = getCatalogVersion(co_await RequestAppInfoAsync());
            co_return StageTrackSystem::StageSuccess(MiniGetAppInfo);
        } catch (const AppInfoFailedException& error) {
            failure = error;
        }
        VLOG_ERROR(Format("[{0}] AppInfo请求失败: code={1}, msg={2}", Name, failure->Code, OutsideText(failure->Msg)));
        StageTrackSystem::StageFailure(MiniGetAppInfo, failure->Msg, failure->Code);
        co_await waitForRetryAsync(failure->Code, failure->Msg);
    }
}

Task<> step3_InitializeAddressable(Ctx ctx)
{
    AOTEntry::I().UpdateLoadingProgress(0.2f, "Mini - 初始化资源系统...");
    StageTrackSystem::StageBegin(AotAddressable);
    const std::string hash = ChannelData::IsRemoteCatalogDisable() ? "" : ctx->CatalogHash;
    try {
        co_await Core::AssetBootstrap::InitForMiniGameAsync(CdnPathUtility::GetCdnBaseUrl(), hash,
                                                            Application::Version());
    } catch (const std::exception& error) {
        // Tracked here and then passed on, because this step has no retry: the exception fails the
        // branch and, through `WhenAll`, the launch.
        StageTrackSystem::StageFailure(AotAddressable, error.what(), -1);
        throw;
    }
    StageTrackSystem::StageSuccess(AotAddressable);
}

Task<> step2_GetAppInfoAndInitAddressable(Ctx ctx)
{
    // Has to finish first, since it fills in the `CatalogHash` that the asset start reads.
    co_await step2_GetAppInfo(ctx);
    co_await step3_InitializeAddressable(ctx);
}

void step5_LoadHotUpdateAssembly()
{
    AOTEntry::I().UpdateLoadingProgress(0.25f, "Mini - 加载程序集...");
    LaunchAssemblyLoader::RunHotUpdateAssembly(Name);
}

} // namespace

Task<> LaunchFlowMiniGame::RunAsync()
{
    VLOG_LINE("[LaunchFlowMiniGame] 启动小游戏管线（两段式：AOT → HotUpdate）");
    const Ctx ctx = std::make_shared<LaunchFlowCtx>();
    step0_InitAccountSystem();
    // A statement of its own fixes the order: as two arguments of `WhenAll`, the calls could be
    // evaluated either way round, and sign-in might not be the first to be called.
    const Task<> login = step1_SilentLogin(ctx);
    co_await WhenAll(login, step2_GetAppInfoAndInitAddressable(ctx));
    // Reached only when both branches have succeeded, so the game's entry finds the player signed
    // in and the asset system started.
    step5_LoadHotUpdateAssembly();
}

void LaunchFlowMiniGame::OnBeforeRestart()
{
    VLOG_LINE("[LaunchFlowMiniGame] 执行重启前清理");
    AccountSystem::I().ClearGatewaySession();
}

} // namespace Veltra::AOT
