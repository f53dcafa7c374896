/*
 * Passes the multi-touch switch through to the engine's input, which holds the state, and writes
 * it only on a change.
 */
#include "Bridge/Platform/Modules/TouchModule.h"

#include "Engine/Input/Input.h"

namespace Veltra::Bridge {

bool TouchModule::IsMultiTouchEnabled() const
{
    return Input::IsMultiTouchEnabled();
}

void TouchModule::SetMultiTouchEnabled(bool isEnabled, const std::string& /*owner*/) const
{
    if (IsMultiTouchEnabled() != isEnabled)
        Input::SetMultiTouchEnabled(isEnabled);
}

} // namespace Veltra::Bridge
