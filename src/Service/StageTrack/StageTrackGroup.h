#pragma once

#include <string_view>

namespace Veltra::Service {

/// One stage of a launch and the names of its analytics events. An empty name means that the stage has no event of
/// that kind. Declare it as a constant, from literals.
struct StageTrackGroup {
    const std::string_view Stage;
    const std::string_view StartEvent;
    const std::string_view SuccessEvent;
    const std::string_view FailureEvent;
    const std::string_view NoUpdateEvent;
    const std::string_view FallbackEvent;
};

} // namespace Veltra::Service
