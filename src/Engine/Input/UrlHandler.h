#pragma once

#include <string>
#include <vector>

namespace Veltra {

/// Hands addresses to the system's browser or store. Main thread only.
class UrlHandler {
public:
    /// Opens `url` in the browser, never through a shell; without a window it is only recorded. Only a web address is
    /// handed on: `http` or `https` in any case, then "//" and a host, with no control character or space in it. Any
    /// other is refused with one warning line that names it.
    static void Open(const std::string& url);

    /// The addresses recorded in this run for want of a window, oldest first.
    static const std::vector<std::string>& Recorded();
};

} // namespace Veltra
