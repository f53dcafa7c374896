#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/RunState.h"

#include <string>

namespace Veltra::Bridge {

/// The pair of static slots through which a sign-in service answers. The game assigns them before it asks for a
/// sign-in; the service calls the first with the credential (an authorisation code, an identity token) or the second
/// with the error text. A service keeps its pair at namespace scope in its own .cpp file, and both slots are empty
/// again in each run of the engine.
class SignInSlots {
public:
    Action<const std::string&>& OnSuccess() { return _slots->Success; }
    Action<const std::string&>& OnFailure() { return _slots->Failure; }

private:
    struct Pair {
        Action<const std::string&> Success;
        Action<const std::string&> Failure;
    };

    RunState<Pair> _slots;
};

} // namespace Veltra::Bridge
