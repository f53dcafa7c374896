#pragma once

#include <string>

namespace Veltra::Bridge {

class TouchModule {
public:
    bool IsMultiTouchEnabled() const;
    /// `owner` says who asks; the app does not use it.
    void SetMultiTouchEnabled(bool isEnabled, const std::string& owner) const;
};

} // namespace Veltra::Bridge
