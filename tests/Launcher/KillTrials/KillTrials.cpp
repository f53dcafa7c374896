/*
 * Kills the launcher without warning while it starts, updates or saves, and checks that no
 * half-written file is left and that the next launch works. Each round waits for a log line picked
 * at random, adds a short random delay and sends SIGKILL, which a process cannot catch, so nothing
 * gets the chance to tidy up. The files are examined before the next launch could repair them.
 */
#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Random.h"
#include "Engine/Json/JsonValue.h"
#include "Support/SamplePack.h"
#include "Support/ScriptedLaunchTest.h"
#include "Support/Trials.h"

#include <csignal>
#include <filesystem>
#include <thread>

namespace Veltra {
namespace {

namespace fs = std::filesystem;

/// Kills the launcher at a random moment, looks at what it left on the disk, and launches again.
class KillTrial : public ScriptedLaunchTest {
protected:
    // Rounds for each test. They are random, so more rounds hit more moments.
    static int kills() { return IsLongTrial() ? 67 : 3; }

    std::string data() const { return TempFolder() + "/data"; }
    JsonValue preferences() const { return JsonValue::Parse(Files::Read(data() + "/preferences.json")); }

    /// The kill comes up to 40 ms after one of `moments` has been logged.
    void killDuring(const TestBackend& backend, const std::string& script,
                    const std::vector<std::string>& moments) const
    {
        // The wait at the end keeps the launcher alive after its script is done, so that the
        // signal still finds it running.
        ChildProcess launcher({ChildProcess::BuiltProgram("launcher"), "--headless", "--data-dir", data(), "--script",
                               WriteFile("doomed.txt", script + "wait 60\n")},
                              backend.Settings());
        // The upper bound is the size itself, so the pick relies on Range never returning it.
        launcher.WaitForOutput(moments[Random::Range(0, static_cast<int32_t>(moments.size()))]);
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 40'000)));
        launcher.Signal(SIGKILL);
        // 128 + 9 = 137 proves that the signal ended the launcher; any other status means that it
        // had ended by itself.
        ASSERT_EQ(launcher.WaitForExit(), 128 + SIGKILL) << launcher.Output();
        expectWholeFiles();
    }

    // Every .json file must parse, and a file in a "files" folder must match the digest in its
    // name. Files with another extension are passed over, whatever they hold.
    void expectWholeFiles() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(data())) {
            const fs::path& file = entry.path();
            if (file.extension() == ".json")
                EXPECT_NO_THROW(JsonValue::Parse(Files::Read(file))) << file;
            else if (file.parent_path().filename() == "files" && !file.has_extension())
                EXPECT_EQ(Digest::Sha256(Files::Read(file)), file.filename());
        }
    }

    const std::vector<std::string> launchMoments{"AppInfo接口请求中", "初始环境中", "热更资源加载中... 0%",
                                                 "加载HotUpdate程序集中", "[Sample] signed in"};
};

TEST_F(KillTrial, DuringAColdLaunch)
{
    const TestBackend backend;
    // HasFailure is needed because a failed ASSERT in killDuring leaves only that method, not the
    // test. Stopping also keeps the data folder of the failed round.
    for (int i = 0; i < kills() && !HasFailure(); ++i) {
        fs::remove_all(data());
        killDuring(backend, "", launchMoments);
        Play(backend, UntilSignedIn);
    }
}

TEST_F(KillTrial, DuringAnUpdate)
{
    const std::string cdn = TempFolder() + "/cdn";
    PackSample(cdn, SampleModule());
    const TestBackend backend(Dev::UpdatePolicy::None, cdn);
    Play(backend, UntilSignedIn);
    const JsonValue device = preferences()["Device_UniqueId"];

    for (int i = 0; i < kills() && !HasFailure(); ++i) {
        // 1000 + i keeps four digits, so "[Sample] new1000" has the 16 characters of "[Sample]
        // running" and the module keeps its size. A new number gives each round a new module to
        // download.
        const std::string line = "[Sample] new" + std::to_string(1000 + i);
        PackSample(cdn, Strings::Replace(SampleModule(), "[Sample] running", line));
        killDuring(backend, "", launchMoments);
        Play(backend, "wait-log " + line + "\n" + UntilSignedIn);
        // A lost preferences file would be made anew with another id, so the same id shows that
        // the kill cost nothing.
        EXPECT_EQ(preferences()["Device_UniqueId"], device);
    }
}

TEST_F(KillTrial, DuringASave)
{
    const TestBackend backend;
    Play(backend, UntilSignedIn + "tap BtnEnglish\n" + UntilSignedIn);
    const JsonValue before = preferences();

    // Every pause saves what the sign-in and the change of language have stored.
    const std::string saving = UntilSignedIn + "pause\nresume\ntap BtnFrench\npause\nresume\n";
    for (int i = 0; i < kills() && !HasFailure(); ++i) {
        killDuring(backend, saving, {"[Sample] signed in", "Switch to handleOnHide", "开始执行游戏重启流程"});
        const JsonValue after = preferences();
        EXPECT_EQ(after["Device_UniqueId"], before["Device_UniqueId"]);
        // 1 is English and 3 is French: the kill may come before or after the change is saved, but
        // nothing in between may be stored.
        EXPECT_TRUE(after["LastestLanguageType_V1"] == 1 || after["LastestLanguageType_V1"] == 3);
        EXPECT_TRUE(after.Contains("T7_Prod_V4_Gateway_Session_v1"));
        // Goes back to English, so that the next round has a change to save again.
        Play(backend, UntilSignedIn + "tap BtnEnglish\n");
    }
}

} // namespace
} // namespace Veltra
