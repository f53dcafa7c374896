#pragma once

namespace Veltra::AOT::PlatformHooks {

/// Makes the app answer the platform: it reports and saves power while hidden, frees memory when warned, and fills
/// and reports the shares that the player makes from the host's menu. Start-up calls it once.
void Install();

} // namespace Veltra::AOT::PlatformHooks
