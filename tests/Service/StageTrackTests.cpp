/*
 * Checks which calls on a stage send an analytics event and what duration each event carries, with
 * the clock moved by hand.
 */
#include "Engine/Host/Time.h"
#include "Service/StageTrack/StageTrackSystem.h"
#include "Support/EngineTest.h"
#include "Support/RecordingAnalytics.h"

#include <gmock/gmock.h>

namespace Veltra::Service {
namespace {

using StageTrackTest = EngineTest;

TEST_F(StageTrackTest, AStageIsOpenUntilAnEventHasEndedIt)
{
    const auto analytics = RecordingAnalytics::Installed();
    constexpr StageTrackGroup load{"load", "start", "done", "fail"};

    // No stage is open yet, so this sends nothing.
    StageTrackSystem::TryStageSuccess(load);
    // Opens the stage without an event, and durations count from here: the start event a second
    // later carries 1000.
    StageTrackSystem::MarkStageStart(load);
    Time::AdvanceRealTime(1);
    StageTrackSystem::StageStartEvent(load);
    // Sends nothing and leaves the stage open, so the failure below is still sent, with 2000.
    StageTrackSystem::StageNoUpdate(load);
    Time::AdvanceRealTime(1);
    StageTrackSystem::TryStageFailure(load, "gone", 404);
    // The failure has ended the stage, so this success is ignored.
    StageTrackSystem::TryStageSuccess(load);

    StageTrackSystem::StageBegin(load);
    // The clock is set anew while the stage is open, and the duration must still come out as 0.
    Time::UseManualClock(StartMilliseconds);
    StageTrackSystem::StageSuccess(load);

    const std::string common = " loading_stage=load network_type=" + StageTrackSystem::NetworkType() + " duration_ms=";
    EXPECT_THAT(analytics->Events, testing::ElementsAre("start error_code=0 error_msg=" + common + "1000",
                                                        "fail error_code=404 error_msg=gone" + common + "2000",
                                                        "start error_code=0 error_msg=" + common + "0",
                                                        "done error_code=0 error_msg=" + common + "0"));
}

} // namespace
} // namespace Veltra::Service
