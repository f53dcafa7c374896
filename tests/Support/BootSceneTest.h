#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"
#include "Support/SettingOverride.h"
#include "Support/TestBackend.h"

#include <list>

namespace Veltra {

/// The launcher inside the test's own process, on the hand-stepped clock, with its settings pointing at `Backend`.
class BootSceneTest : public EngineTest {
protected:
    BootSceneTest();

    /// Loads the boot scene, which starts the app; the logo has yet to play.
    static void Boot();
    /// Runs frames until `count` lines that hold `text` have been logged.
    void StepUntilLogged(const std::string& text, int count = 1) const;
    /// Runs frames until a pointer can reach the object whose path ends in `path`, and taps it.
    static void Tap(const std::string& path);
    /// The text of the active label whose path ends in `path`.
    static std::string TextOf(const std::string& path);

    TestBackend Backend;

private:
    const EnvironmentChanges _settings = Backend.Settings();
    std::list<SettingOverride> _overrides;
};

} // namespace Veltra
