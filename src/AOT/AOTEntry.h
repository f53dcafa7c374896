#pragma once

#include "Core/Localization/LanguageType.h"
#include "Core/Manager/SingletonComponent.h"
#include "Engine/Async/Task.h"
#include "Engine/Host/Settings.h"
#include "Engine/Scene/Transform.h"

namespace Veltra::Core::UI {
class TextPro;
}

namespace Veltra::AOT {

class Com_Launch;

/// The app's entry, on the boot scene. When it wakes it starts the framework, plays the logo and runs the launch flow,
/// which ends in the game's `HotUpdateEntry::Run`. From then on it is the game's way back to the launcher.
/// Main thread only.
class AOTEntry : public Core::SingletonComponent<AOTEntry> {
public:
    /// The launch query with which a direct game ad asks for the playable.
    static constexpr auto DirectGameAdQueryKey = "direct_gamead";
    static constexpr auto DirectGameAdHexMeld = "101";

    /// Where the game cleans up. The next re-launch raises it and drops its listeners, so add one in every `Run`.
    DelegateList<> OnRestartGame;

    /// Lies above the windows, for things that fly across them.
    const Ref<Transform>& RootFly() const { return m_RootFly; }
    const std::string& DebugAccount() const { return m_DebugAccount; }
    void SetVersionUI(const std::string& playerId, const std::string& appVer, const std::string& gameVer);

    /// Starts the product analytics and the reports of the launch's stages. On app builds that is left to the game.
    void InitStastisticsSystem();

    /// The launch screen, or none when it is gone.
    const Ref<Com_Launch>& ExistingComLaunch() const { return m_ComLaunch; }

    // The launch screen. Each of these but the last makes it anew when it is gone.

    Ref<Com_Launch> ComLaunch();
    void ShowProgress();
    void HideProgress();
    /// The launcher takes the bar to 0.3 and leaves the rest to the game. The tip is only logged.
    void UpdateLoadingProgress(float progress, const std::string& tip);
    void PauseProgress();
    void ResumeProgress();
    void DestroyUILaunch();

    // Re-launches. Each raises `OnRestartGame` and runs the launch flow again, up to the game's `Run`.

    /// For the end of a minor's play time: the player stays signed in.
    void DoFcmLogout();
    void DoLogoutAccount();
    /// Once the gateway has deleted the account, forgets all that is stored but the language. A refusal is logged,
    /// and changes nothing.
    void DoDeleteAccount();
    void DoChangeLanguage(Core::LanguageType language);

private:
    // AOTEntryStartUp.cpp
    void Initialize() override;
    void initFrameManager();
    void initFrameWindowUI();
    void initDebugConsole();
    void startLaunchFlow();
    void showPlayableIfDue();

    static void onWindowBeforeAwake(const Ref<SceneObject>& root);
    static Task<> runLaunchAsync(bool initial, CancellationToken overtaken);
    void executeRestart(const Action<>& preCallback);
    void forgetDeletedAccount();

    Ref<Core::UI::TextPro> m_TxtVersion;
    Ref<Com_Launch> m_ComLaunch;
    Ref<Transform> m_RootFly;
    std::string m_DebugAccount = Settings::Get("VELTRA_DEBUG_ACCOUNT");

    VELTRA_COMPONENT(AOTEntry, Component, m_TxtVersion, m_ComLaunch, m_RootFly, m_DebugAccount)
};

} // namespace Veltra::AOT
