#pragma once

namespace Veltra::Bridge {

/// In pixels from the screen's bottom-left corner: despite their names, `Top` is the lower edge and `Bottom` the upper.
struct PlatformSafeArea {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    double Width = 0;
    double Height = 0;
};

struct PlatformScreenInfo {
    double Width = 0;
    double Height = 0;
    PlatformSafeArea SafeArea;
};

} // namespace Veltra::Bridge
