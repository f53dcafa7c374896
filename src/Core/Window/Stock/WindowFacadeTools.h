#pragma once

#include "Core/Window/Stock/AlertArgs.h"
#include "Core/Window/Stock/ConfirmArgs.h"

/// Opens and closes the stock windows, of which there is at most one each. Nothing here waits or reports a failure.
///
///     WindowFacadeTools::ShowConfirm({.TextDescribe = "Leave the level?", .OnSureClick = {this, &Level::leave}});
namespace Veltra::Core::WindowFacadeTools {

/// While one of its kind is open, that one keeps its texts and callbacks, and `data` is dropped.
void ShowAlert(AlertArgs data);
void ShowConfirm(ConfirmArgs data);

/// A toast for `duration` seconds of scaled time. It takes the place of the one that is showing.
void ShowTip(std::string content, float duration = 2);

/// An invisible window that keeps taps from everything below it.
void ShowBlank();
void HideBlank();

/// An empty tip reads "Loading...". A loading window that is open keeps its tip.
void ShowLoading(std::string tipStr = "Loading...");
void HideLoading();

} // namespace Veltra::Core::WindowFacadeTools
