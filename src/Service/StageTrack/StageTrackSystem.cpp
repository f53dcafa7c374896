/*
 * Keeps a start time for each open stage, keyed by the stage's name, and sends analytics events
 * that carry the time since then. Marking writes the time, a start event only reads it, and the
 * endings go through `endStage`, which sends first and then removes the entry. All calls share one
 * `Stages` object, which asks the device for the network type when it is built.
 */
#include "Service/StageTrack/StageTrackSystem.h"

#include "Bridge/Analytics/AnalyticsSDKSystem.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Timer/TimeTools.h"
#include "Engine/Base/RunState.h"

#include <unordered_map>

namespace Veltra::Service {
namespace {

struct Stages {
    std::unordered_map<std::string, int64_t> _stageStartTimeDict;
    std::string _networkType = "unknown";

    // Until the callback runs, events carry "unknown".
    Stages() { Bridge::VSDKSystem::Device().GetNetworkType({this, &Stages::handleNetworkType}); }

    void handleNetworkType(const std::string& networkType)
    {
        _networkType = networkType.empty() ? "unknown" : networkType;
    }
};

RunState<Stages> stages;

bool hasStageStart(const StageTrackGroup& group)
{
    return stages->_stageStartTimeDict.contains(std::string(group.Stage));
}

int64_t getDurationMs(std::string_view stage)
{
    const auto start = stages->_stageStartTimeDict.find(std::string(stage));
    // A stage that was never marked can still send events; their duration is 0.
    if (start == stages->_stageStartTimeDict.end())
        return 0;
    // If the clock is set back during a stage, the duration is 0: a start at 5000 and an end at
    // 4000 do not give -1000.
    return std::max<int64_t>(Core::TimeTools::GetLocalTimestampMillisecond() - start->second, 0);
}

void sendTrack(std::string_view eventName, std::string_view stage, int64_t errorCode, const std::string& errorMsg)
{
    Bridge::AnalyticsSDKSystem::I()
        .Add("error_code", errorCode)
        .Add("error_msg", errorMsg)
        .Add("loading_stage", stage)
        .Add("network_type", stages->_networkType)
        .Add("duration_ms", getDurationMs(stage))
        .SendTrack(std::string(eventName));
}

void endStage(std::string_view eventName, std::string_view stage, int64_t errorCode = 0,
              const std::string& errorMsg = "")
{
    // The stage stays open here, so a later ending can still report its full duration.
    if (eventName.empty())
        return;
    // Send before erasing: `sendTrack` looks up the start time, and without the entry the duration
    // would be 0.
    sendTrack(eventName, stage, errorCode, errorMsg);
    stages->_stageStartTimeDict.erase(std::string(stage));
}

} // namespace

void StageTrackSystem::StageBegin(const StageTrackGroup& group)
{
    MarkStageStart(group);
    StageStartEvent(group);
}

void StageTrackSystem::MarkStageStart(const StageTrackGroup& group)
{
    if (!group.Stage.empty())
        stages->_stageStartTimeDict[std::string(group.Stage)] = Core::TimeTools::GetLocalTimestampMillisecond();
}

void StageTrackSystem::StageStartEvent(const StageTrackGroup& group)
{
    if (!group.StartEvent.empty())
        sendTrack(group.StartEvent, group.Stage, 0, "");
}

void StageTrackSystem::StageSuccess(const StageTrackGroup& group)
{
    endStage(group.SuccessEvent, group.Stage);
}

void StageTrackSystem::StageFailure(const StageTrackGroup& group, const std::string& errorMsg, int64_t errorCode)
{
    endStage(group.FailureEvent, group.Stage, errorCode, errorMsg);
}

void StageTrackSystem::StageNoUpdate(const StageTrackGroup& group)
{
    endStage(group.NoUpdateEvent, group.Stage);
}

void StageTrackSystem::StageFallback(const StageTrackGroup& group)
{
    endStage(group.FallbackEvent, group.Stage);
}

void StageTrackSystem::TryStageSuccess(const StageTrackGroup& group)
{
    // A second ending finds no entry and sends nothing, whereas `StageSuccess` would send again
    // with duration 0.
    if (hasStageStart(group))
        StageSuccess(group);
}

void StageTrackSystem::TryStageFailure(const StageTrackGroup& group, const std::string& errorMsg, int64_t errorCode)
{
    if (hasStageStart(group))
        StageFailure(group, errorMsg, errorCode);
}

std::string StageTrackSystem::NetworkType()
{
    return stages->_networkType;
}

} // namespace Veltra::Service
