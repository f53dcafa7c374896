#pragma once

#include "Service/StageTrack/StageTrackGroup.h"

#include <cstdint>
#include <string>

namespace Veltra::Service {

/// Times the stages of a launch, and reports their starts and ends to the product analytics. A stage is open from its
/// start until an ending event has been sent; an ending for which the group has no event does nothing at all.
/// Main thread only.
class StageTrackSystem {
public:
    /// `MarkStageStart`, then `StageStartEvent`.
    static void StageBegin(const StageTrackGroup& group);
    /// Opens the stage, or restarts its clock, without an event.
    static void MarkStageStart(const StageTrackGroup& group);
    /// Sends the start event with the time since the mark.
    static void StageStartEvent(const StageTrackGroup& group);

    static void StageSuccess(const StageTrackGroup& group);
    static void StageFailure(const StageTrackGroup& group, const std::string& errorMsg, int64_t errorCode);
    static void StageNoUpdate(const StageTrackGroup& group);
    static void StageFallback(const StageTrackGroup& group);

    /// These two act only on a stage that is open.
    static void TryStageSuccess(const StageTrackGroup& group);
    static void TryStageFailure(const StageTrackGroup& group, const std::string& errorMsg, int64_t errorCode);

    /// "none", "cellular", "wifi" or "unknown": what the device said at first use.
    static std::string NetworkType();
};

} // namespace Veltra::Service
