/*
 * Launches the app as if the player had tapped an advertisement and checks which launches open the
 * playable instead of the game. Each test builds one text script from waits, taps, drags and
 * screenshots, and plays it against a backend that lives as long as the test. The first test then
 * launches a second time with the same query, so what the first run stored must decide that the
 * game comes at once.
 */
#include "Engine/Base/Format.h"
#include "Support/HexMeldSolution.h"
#include "Support/ScriptedLaunchTest.h"

#include <span>

namespace Veltra {
namespace {

class DirectAdTest : public ScriptedLaunchTest {
protected:
    std::string playFromAd(const std::string& query, const std::string& script) const
    {
        return Play(backend, script, {"--direct-ad", "--launch-query", "direct_gamead=" + query});
    }

    std::string shootAfter(float seconds, const std::string& name) const
    {
        return Format("wait {0}\nscreenshot {1}\n", seconds, PicturePath("hexmeld-" + name));
    }

    // Moves `first` to `first + count - 1` of the solution as script lines; the range must lie
    // within the solution, as subspan does not check it.
    static std::string drags(size_t first, size_t count)
    {
        std::string script;
        for (const auto& move : std::span(HexMeldSolution).subspan(first, count))
            script += Format("drag {0} {1}\n", move.From, move.To);
        return script;
    }

    /// Fails while the playable or the launch screen covers the sample's window.
    const std::string useTheGame = "tap BtnFrench\nwait-log [Sample] running\n";
    TestBackend backend;
};

TEST_F(DirectAdTest, ANewPlayerWinsThePlayableEntersTheGameAndIsNotNewAgain)
{
    std::string script = UntilSignedIn + shootAfter(0.4f, "0-start") + "tap cell_0_0\n" + shootAfter(0.8f, "1-hand");
    script += drags(0, 1) + shootAfter(0.05f, "2-merge");
    // The three calls take move 0, moves 1 to 3 and moves 4 to 11, so each goes on where the one
    // before it stopped.
    script += drags(1, 3) + shootAfter(0.7f, "3-coins");
    script += drags(4, 8) + "wait-log 全部订单已交付\n" + shootAfter(0, "4-won");
    script += "leave-ad\n" + shootAfter(1.5f, "5-game") + useTheGame;
    playFromAd("101", script);

    playFromAd("101", UntilSignedIn + useTheGame);
}

TEST_F(DirectAdTest, AnotherAdGetsTheNormalLaunch)
{
    playFromAd("100", UntilSignedIn + useTheGame);
}

} // namespace
} // namespace Veltra
