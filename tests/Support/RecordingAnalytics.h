/*
 * Takes the place of the analytics SDK and keeps tracked events as text, in the order they came.
 * `Installed` registers a new recorder and returns it, so the test reads `Events` from the same
 * object that the engine reports to. Of the other calls, only `Start` leaves a trace.
 */
#pragma once

#include "Engine/Analytics/AnalyticsSdk.h"

namespace Veltra {

/// Stands in for the analytics SDK, and writes each event down as "name key=value key=value".
struct RecordingAnalytics : AnalyticsSdk {
    std::vector<std::string> Events;
    bool IsStarted = false;

    static std::shared_ptr<RecordingAnalytics> Installed()
    {
        const auto sdk = std::make_shared<RecordingAnalytics>();
        Install(sdk);
        return sdk;
    }

    void Track(const std::string& eventName, const EventProperties& properties) override
    {
        // A reference into the list, so the loop extends the stored entry: "win" with level 3
        // becomes "win level=3".
        std::string& event = Events.emplace_back(eventName);
        for (const auto& [key, value] : properties)
            event += " " + key + "=" + value.ToString();
    }

    void Start(const std::string&, const std::string&) override { IsStarted = true; }
    void SetLogEnabled(bool) override {}
    void SetSuperProperties(const EventProperties&) override {}
    void Login(const std::string&) override {}
    void EnableAutoTrack(uint32_t) override {}
    std::string DeviceId() override { return "device"; }
    std::string DistinctId() override { return "device"; }
};

} // namespace Veltra
