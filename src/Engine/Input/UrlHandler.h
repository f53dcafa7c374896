#pragma once

#include <string>
#include <vector>

namespace Veltra {

/// Hands addresses to the system's browser or store. Main thread only.
class UrlHandler {
public:
    /// Opens `url`, which never passes through a shell; without a window it is only recorded. What does not begin
    /// with a scheme, or names a local file, is refused with a warning.
    static void Open(const std::string& url);

    /// The addresses recorded in this run for want of a window, oldest first.
    static const std::vector<std::string>& Recorded();
};

} // namespace Veltra
