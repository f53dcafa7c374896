#pragma once

#include <cstdint>
#include <string>

namespace Veltra::Core {

/// The options of a window class. A class declares them once, and its subclasses inherit the declaration:
///
///     static WindowOptionsAttribute DeclareOptions() { return {.IsFullScreen = true, .SortingLayerName = "Top"}; }
struct WindowOptionsAttribute {
    /// The loading indicator shows while the window is being created.
    bool IsShowLoading = true;
    /// Never the top window, never carries the global mask, and is left open by `CloseWindowsAbove`.
    bool IsTransparentWindow = false;
    /// Goes to the bottom of the stack whenever another window would go to its top.
    bool IsAlwaysBase = false;
    /// Covers the windows below it.
    bool IsFullScreen = false;
    /// Keeps the sorting order that its template has, and takes none from the stack.
    bool IsSkipSortingOrder = false;
    /// Clicks on the mask are ignored while the window is still opening.
    bool IsMaskClickAtOpened = true;
    /// Is dimmed behind by the global mask; its own "UIMask" child is then never seen.
    bool IsUseGlobalMask = true;
    /// Covers like a full-screen window, unless a parameter says otherwise.
    bool HideCoveredWindows = false;
    /// Without this, the window is hidden for as long as another covers it.
    bool KeepVisibleWhenCovered = true;

    std::string SortingLayerName = "UI";
    /// The sorting orders that it takes up for itself and its children.
    int32_t SortingOrderThickness = 10;

    std::string WinOpenSoundName = "Sfx_window_open";
    std::string WinCloseSoundName;

    bool IsUseAwakeAnim = true;
    bool IsUseShowAnim = false;
    bool IsUseHideAnim = false;
    bool IsUseCloseAnim = false;
};

} // namespace Veltra::Core
