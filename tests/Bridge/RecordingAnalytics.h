/*
 * Takes the place of the analytics SDK and turns calls into text, events into one list and the
 * other recorded calls into a second, so that tests can compare whole sequences.
 */
#pragma once

#include "Engine/Analytics/AnalyticsSdk.h"
#include "Engine/Json/Json.h"

namespace Veltra::Bridge {

/// An analytics SDK that notes what it is handed.
struct RecordingAnalytics : AnalyticsSdk {
    /// Each like `level_end{"level":3}`; an event without properties is its name alone.
    std::vector<std::string> Events;
    std::vector<std::string> Calls;
    // While set, the recording calls throw before anything is stored; DeviceId and DistinctId
    // still answer.
    bool IsBroken = false;

    // Returns a reference although the local pointer ends here, so it holds for as long as the
    // installed pointer keeps the object alive.
    static RecordingAnalytics& InstallNew()
    {
        const auto sdk = std::make_shared<RecordingAnalytics>();
        Install(sdk);
        return *sdk;
    }

    void Start(const std::string& appId, const std::string& url) override { note(Calls, "Start " + appId + " " + url); }
    void SetLogEnabled(bool isEnabled) override { note(Calls, "Log " + ToText(isEnabled)); }
    void SetSuperProperties(const EventProperties& properties) override { note(Calls, Json::Write(properties)); }
    void Login(const std::string& accountId) override { note(Calls, "Login " + accountId); }
    void EnableAutoTrack(uint32_t events) override { note(Calls, "Auto " + ToText(events)); }
    std::string DeviceId() override { return "device"; }
    std::string DistinctId() override { return "distinct"; }

    void Track(const std::string& eventName, const EventProperties& properties) override
    {
        note(Events, properties.empty() ? eventName : eventName + Json::Write(properties));
    }

private:
    void note(std::vector<std::string>& list, std::string entry) const
    {
        if (IsBroken)
            throw IoError("broken");
        list.push_back(std::move(entry));
    }
};

} // namespace Veltra::Bridge
