/*
 * Drives the playable ad level from boot to hand-over, on a simulated host that says whether the
 * app runs inside a direct ad. Tests that boot go through bootFrom, then look at which of two
 * screens the scene holds, the playable's page or the launch screen. Leaving the ad through the
 * host ends the playable, and one step afterwards lets the effect reach the scene. A stored mark,
 * which survives Restart(), tells a returning player from a new one.
 */
#include "AOT/DirectAdPlayable.h"

#include "AOT/AOTEntry.h"
#include "Bridge/Host/SimulatedHost.h"
#include "Engine/Base/Files.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tweens.h"
#include "Support/BootSceneTest.h"
#include "Support/HexMeldSolution.h"
#include "Support/Pointer.h"

#include <gmock/gmock.h>

#include <span>

namespace Veltra::AOT {
namespace {

using namespace Bridge;

class DirectAdPlayableTest : public BootSceneTest {
protected:
    // The host is installed before Boot(), so that the launch already finds the ad state and the
    // query. A null query adds no launch query at all. The member host only borrows the object, as
    // the shared pointer here ends with the method.
    void bootFrom(bool isInAd, const char* query)
    {
        const auto simulated = std::make_shared<SimulatedHost>();
        if (isInAd)
            simulated->EnterDirectAd();
        if (query)
            simulated->AddLaunchQuery("direct_gamead", query);
        PlatformHost::Install(simulated);
        host = simulated.get();
        Boot();
    }

    /// The launch then stays on its screen.
    void stallGateway() { Backend.Answer("/api/get-app-info", TestReply::Stall()); }

    static bool showsPlayable() { return static_cast<bool>(Scene::Find("page_hex_meld_main")); }
    static bool showsLaunchScreen() { return static_cast<bool>(Scene::Find("UI_Launch")); }

    // Looks the cells up anew for each move, since an earlier move may have changed the board. The
    // count must not exceed the solution's length, as first() requires.
    static void play(size_t moves)
    {
        for (const auto& move : std::span(HexMeldSolution).first(moves))
            Pointer::Drag(Scene::Find(move.From), Scene::Find(move.To));
    }

    SimulatedHost* host = nullptr;
};

TEST_F(DirectAdPlayableTest, OnlyANewPlayerInTheRightAdGetsThePlayable)
{
    stallGateway();
    // The first row meets every condition; each later row breaks exactly one: another query, no
    // query, no ad, a returning player.
    const struct {
        bool isInAd;
        const char* query;
        bool isReturning, isShown;
    } cases[] = {{true, "101", false, true},
                 {true, "100", false, false},
                 {true, nullptr, false, false},
                 {false, "101", false, false},
                 {true, "101", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The returning player has to stay in the last row: the mark is stored and outlives
        // Restart(), so it would also count for rows after it.
        if (c.isReturning)
            DirectAdPlayable::MarkHasMerged();
        Restart();
        bootFrom(c.isInAd, c.query);
        EXPECT_EQ(showsPlayable(), c.isShown);
        EXPECT_EQ(showsLaunchScreen(), !c.isShown);
        // Without a playable there is nothing to wait for, so the task is done at once; otherwise
        // it stays pending.
        EXPECT_EQ(DirectAdPlayable::I().WaitForContinueAsync().IsDone(), !c.isShown);
    }
}

TEST_F(DirectAdPlayableTest, TheMarkIsStoredAtOnceAndOnlyOnce)
{
    DirectAdPlayable::MarkHasMerged();
    EXPECT_THAT(Files::Read(PreferenceStore::FilePath()), testing::HasSubstr("DirectAd_HasEnteredMainGame"));
    // Removing the key directly reveals a second write: if the next call stored the mark again,
    // the player would no longer be new.
    PreferenceStore::DeleteKey("DirectAd_HasEnteredMainGame");
    DirectAdPlayable::MarkHasMerged();
    EXPECT_TRUE(DirectAdPlayable::IsNewUser());
}

TEST_F(DirectAdPlayableTest, TheLaunchGoesOnBehindAndTheGameWaitsUntilTheAdIsLeft)
{
    bootFrom(true, "101");
    DirectAdPlayable::I().Show();
    // Before the download, which may outlast the start page.
    Tap("btn_play");
    StepUntilLogged("[Sample] signed in");
    play(std::size(HexMeldSolution));
    StepUntilLogged("全部订单已交付");
    EXPECT_EQ(TextOf("txt_coin"), "9066");

    // A status change that still reports the direct ad must not end the playable, nor bring up the
    // home window behind it.
    host->DirectAdStatusChanged({.IsInMask = true, .IsInDirectGameAd = true});
    RunFor(1);
    EXPECT_TRUE(showsPlayable() && !showsLaunchScreen() && !Scene::Find("UI_Home"));
    // Even the completed level leaves the player new; the mark is only there once the ad is left
    // and the home window is up.
    EXPECT_TRUE(DirectAdPlayable::IsNewUser());

    host->LeaveDirectAd();
    Step();
    EXPECT_TRUE(!showsPlayable() && showsLaunchScreen() && !Scene::Find("AnimatorLogo"));
    StepUntil([] { return !showsLaunchScreen(); });
    EXPECT_TRUE(Scene::Find("UI_Home"));
    EXPECT_FALSE(DirectAdPlayable::IsNewUser());
}

TEST_F(DirectAdPlayableTest, ALaunchScreenThatTheGameDestroyedStaysAway)
{
    stallGateway();
    bootFrom(true, "101");
    // Taken while the playable is up, so that this very task can be seen to complete when the ad
    // is left.
    const Task<> handedOver = DirectAdPlayable::I().WaitForContinueAsync();
    AOTEntry::I().DestroyUILaunch();
    Step();
    host->LeaveDirectAd();
    Step();
    EXPECT_TRUE(handedOver.IsSucceeded());
    EXPECT_FALSE(showsLaunchScreen() || showsPlayable());
}

TEST_F(DirectAdPlayableTest, LeavingInTheMiddleOfAnythingLeavesNothingBehind)
{
    const auto holdPiece = [] {
        Pointer::Press(Scene::Find("cell_3_1"));
        Pointer::MoveTo(Scene::Find("cell_3_2"));
    };
    // underWay names an object that exists only while the interruption point lasts. The assertion
    // below finds it first, so a row cannot pass by leaving too late or too early.
    const struct {
        const char* underWay;
        Action<> begin;
    } cases[] = {{"page_hex_meld_start", [] {}},
                 {"DragGhost", holdPiece},
                 {"DragGhost", [] { Pointer::Drag(Scene::Find("cell_3_1"), Scene::Find("cell_0_0")); }},
                 {"FingerHand", [] { RunFor(1.5f); }},
                 {"OrderFlyer", [] {
                      play(4);
                      RunFor(0.7f);
                  }}};

    // Over a finished launch, where no request can time out meanwhile.
    bootFrom(false, nullptr);
    StepUntil([] { return Scene::Find("UI_Home") && !showsLaunchScreen(); });
    RunFor(3);
    const auto objectCount = [] {
        // Inactive objects count too, or something merely hidden would pass as removed.
        return Scene::Find("UIRoot")->GetComponentsInChildren<Transform>(Search::IncludeInactive).size();
    };
    const size_t objectsBefore = objectCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        host->EnterDirectAd();
        DirectAdPlayable::I().Show();
        Tap("btn_play");
        c.begin();
        ASSERT_TRUE(Scene::Find(c.underWay));
        host->LeaveDirectAd();
        Step();
        // In the held-piece row the pointer is still down when the playable goes, so its release
        // arrives with no piece left to drop.
        Pointer::Release();
        EXPECT_EQ(objectCount(), objectsBefore);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
    // Gives delayed work time to run after its objects have gone.
    RunFor(3);
}

} // namespace
} // namespace Veltra::AOT
