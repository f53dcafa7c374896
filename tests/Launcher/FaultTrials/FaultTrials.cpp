/*
 * Damages one thing at a time, a stored file, the data folder or a server's answer, and checks
 * that the launcher recovers or stops with a clear message. The first test makes one healthy data
 * folder and gives each trial a fresh copy of it with a single file spoilt. The last one goes
 * through the requests of a launch and breaks each in several ways, then launches normally on what
 * the faults left. The short form leaves out the slow and the repetitive trials.
 */
#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Random.h"
#include "Engine/Json/JsonValue.h"
#include "Support/SamplePack.h"
#include "Support/ScriptedLaunchTest.h"
#include "Support/Trials.h"

#include <filesystem>

namespace Veltra {
namespace {

namespace fs = std::filesystem;

struct FaultTrial : ScriptedLaunchTest {
    const std::string data = TempFolder() + "/data";
    const std::string untilHome = UntilSignedIn + "drag Market Market\n";
};

// Random bytes in the size of the file, but at least 8, so that an empty file is spoilt too.
std::string garbageFor(const fs::path& file)
{
    std::string bytes(std::max<size_t>(fs::file_size(file), 8), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(Random::Bits());
    return bytes;
}

TEST_F(FaultTrial, GarbageInOneFileCostsNoMoreThanThatFile)
{
    const TestBackend backend;
    // Choosing French restarts the game, hence the second wait. It stores language 3, a value the
    // trials can look for afterwards.
    Play(backend, UntilSignedIn + "tap BtnFrench\n" + UntilSignedIn);
    const std::string healthy = TempFolder() + "/healthy";
    // Moved away rather than copied, as each trial builds the data folder anew from it.
    fs::rename(data, healthy);

    int trials = 0;
    for (const auto& entry : fs::recursive_directory_iterator(healthy)) {
        const fs::path name = entry.path().lexically_relative(healthy);
        // In the short form the module stands for all of the cache.
        const bool isSkipped = !IsLongTrial() && name.parent_path().filename() == "files" &&
                               name.filename() != Digest::Sha256(SampleModule());
        if (!entry.is_regular_file() || isSkipped)
            continue;
        SCOPED_TRACE(name);
        ++trials;
        fs::remove_all(data);
        fs::copy(healthy, data, fs::copy_options::recursive);
        Files::Replace(data / name, garbageFor(entry));

        const std::string log = Play(backend, untilHome);
        // With the preferences themselves spoilt, the language and the account may be lost;
        // reaching the home screen is then all that is asked.
        if (name != "preferences.json") {
            EXPECT_EQ(JsonValue::Parse(Files::Read(data + "/preferences.json"))["LastestLanguageType_V1"], 3);
            EXPECT_TRUE(Strings::Contains(log, "account=10001")) << log;
        }
    }
    // Guards against a loop that skips everything and so passes without a trial.
    EXPECT_GE(trials, 3);
}

TEST_F(FaultTrial, ADataFolderThatCannotBeWrittenStopsTheStart)
{
    WriteFile("data", "a file in its place");
    const LauncherRun inPlaceOfAFile = RunLauncher(TempFolder(), "");
    EXPECT_EQ(inPlaceOfAFile.ExitStatus, 1);
    EXPECT_TRUE(Strings::Contains(inPlaceOfAFile.Log, "Cannot create the folder '" + data + "'")) << inPlaceOfAFile.Log;

    // Not even root can make a file there, though the folder exists.
    fs::remove(data);
    // The launcher finds an existing folder here, so it gets past creating it and must fail at the
    // trial of writing instead.
    fs::create_directory_symlink("/proc", data);
    const LauncherRun unwritable = RunLauncher(TempFolder(), "");
    EXPECT_EQ(unwritable.ExitStatus, 1);
    EXPECT_TRUE(Strings::Contains(unwritable.Log, "Cannot write in the folder '" + data + "'")) << unwritable.Log;
}

TEST_F(FaultTrial, AServerThatStallsResetsOrCutsLeadsToARetryOrTheAppsOwnCatalog)
{
    const std::string folder = TestBackend::ChannelFolder;
    const std::string version = Files::Read(TestBackend::BuiltCdn() + folder + "/catalog.version");
    // The script that should follow when the request fails. Only the catalog has a substitute, so
    // its script goes on to the home screen; the others end with a tap on the retry button.
    const struct {
        std::string path, outcome;
    } steps[] = {
        {AppInfoRoute, "wait-log AppInfo请求失败\ntap BtnSure\n"},
        {folder + "/catalog_" + std::string(Strings::Trim(version)) + ".json", untilHome},
        {folder + "/files/" + Digest::Sha256(SampleModule()), "wait-log HotUpdate资源下载失败\ntap BtnSure\n"},
        {LoginRoute, "wait-log cannot sign in\ntap BtnRetry\n"},
    };
    for (const auto& step : steps) {
        for (const TestReply& fault : {TestReply::Stall(), TestReply::Reset(), TestReply::Cut(R"({"status":true})")}) {
            // A stalled download takes 30 s to fail, which is longer than one step of a script waits.
            const bool isSlow = fault.How == TestReply::Delivery::Stall && step.path.starts_with(folder);
            if (isSlow && !IsLongTrial())
                continue;
            SCOPED_TRACE(step.path + " " + std::to_string(static_cast<int>(fault.How)));
            fs::remove_all(data);
            TestBackend failing;
            // The fault stays for the whole launch, unlike with AnswerOnce, so a retry meets it
            // again.
            failing.Answer(step.path, fault);
            // The 20 s come on top of the wait of the step that follows, and together they outlast
            // the 30 s.
            const std::string log = Play(failing, isSlow ? "wait 20\n" + step.outcome : step.outcome);
            EXPECT_FALSE(failing.RequestsWith(step.path).empty());
            // True for the catalog alone: a launch that signs in after any other fault has passed
            // over it.
            EXPECT_EQ(Strings::Contains(log, "[Sample] signed in"), step.outcome == untilHome);
        }
        // The data folder is not cleared first, so this launch must cope with what the cut answer,
        // the last fault of the list, left there.
        Play(TestBackend(), UntilSignedIn);
    }
}

} // namespace
} // namespace Veltra
