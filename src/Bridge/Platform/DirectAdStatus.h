#pragma once

namespace Veltra::Bridge {

/// Whether the game is being played inside an advertisement.
struct DirectAdStatus {
    bool IsInMask = false;
    bool IsInDirectGameAd = false;
};

struct DirectAdStatusChange {
    bool IsInMask = false;
    bool IsInDirectGameAd = false;
    bool IsEndByAbnormal = false;
};

} // namespace Veltra::Bridge
