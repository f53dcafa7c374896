#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Host/Script.h"

#include <optional>
#include <string>
#include <variant>

namespace Veltra {

enum ExitStatus : int { Success = 0, Failure = 1, BadUsage = 2 };

/// The launcher's command line.
struct LaunchOptions {
    bool IsHeadless = false;
    std::optional<std::string> DataFolder;
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    std::optional<Rect> SafeArea;
    OrderedMap<std::string, std::string> LaunchQuery;
    bool IsDirectAd = false;
    std::optional<Script> PlayerScript;

    /// Also reads the script. Answers the status to exit with instead once it has printed the usage: for `--help` on
    /// standard output, and else on standard error after what is wrong.
    static std::variant<LaunchOptions, ExitStatus> Parse(int argc, const char* const* argv);
};

} // namespace Veltra
