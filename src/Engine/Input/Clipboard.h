#pragma once

#include <string>

namespace Veltra {

/// The system's clipboard. Without a window it is one that only this process sees. Main thread only.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

} // namespace Veltra
