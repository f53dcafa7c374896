#pragma once

#include "DevServer/ApiCall.h"
#include "Engine/Json/JsonValue.h"

namespace Veltra::Dev {

/// The statistics log server: checks each report and keeps none. Each route answers the `data` of its envelope or
/// throws `Refusal`.
class LogServer {
public:
    explicit LogServer(std::string signingSecret) : _signingSecret(std::move(signingSecret)) {}

    /// A registration or an activity report, which is answered with the user's record.
    JsonValue TakeUserReport(const ApiCall& call);
    JsonValue TakePlainReport(const ApiCall& call);
    JsonValue TakeBehaviorBatch(const ApiCall& call);

private:
    void checkSignature(const ApiCall& call) const;

    std::string _signingSecret;
};

} // namespace Veltra::Dev
