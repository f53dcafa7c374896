#pragma once

#include <string>
#include <string_view>

namespace Veltra {

/// The host names, ids and secrets that come with the build; cmake/Settings.cmake lists them.
class Settings {
public:
    /// The environment variable `name` when it is set, else the build's value; but a build that was given its trusted
    /// keys answers those for "VELTRA_CONTENT_KEYS", whatever the environment says. Throws `ArgumentError` for a name
    /// that the build does not declare. The value may be a secret: do not log it.
    static std::string Get(std::string_view name);
};

} // namespace Veltra
