/*
 * Starts editing on a click and raises a flag that a delayed task lowers again.
 */
#include "Core/UI/WXInputFieldAdapter.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace HotUpdate {

using namespace Veltra;

VELTRA_REGISTER(WXInputFieldAdapter)

void WXInputFieldAdapter::OnPointerClick(const PointerEvent&)
{
    _isClicking = true;
    _inputField->BeginEditing();
    // Cancels the wait of the previous tap and leaves a fresh source for this one; otherwise the
    // earlier wait could clear the flag too soon after a second tap.
    std::exchange(_pendingReset, {}).Cancel();
    resetClicking(_pendingReset.Token()).Forget();
}

void WXInputFieldAdapter::OnPointerExit(const PointerEvent&)
{
    VLOG_INFO("WXInputFieldAdapter OnPointerExit");
}

void WXInputFieldAdapter::OnWake()
{
    _inputField = Owner()->GetComponent<InputField>();
}

Task<> WXInputFieldAdapter::resetClicking(CancellationToken token)
{
    // Runs on scaled time, so slowing the game lengthens the wait.
    co_await Delay(0.02f, Clock::Scaled, token);
    _isClicking = false;
}

} // namespace HotUpdate
