#pragma once

#include <string>
#include <string_view>

namespace Veltra::Core {

struct LoggerConfig {
    static constexpr std::string_view LogPrefix = "=== Veltra Log ===";

    /// When off, the logger writes nothing.
    bool IsOpenLog = true;
    bool IsShowTime = true;
    bool IsShowThread = false;
    /// Shows the frame-rate overlay.
    bool IsShowFPS = true;
    /// Copies the whole engine log to a file.
    bool IsLocalFileSave = false;
    bool IsShowColorName = false;

    std::string LogFileSavePath() const;
    /// The product's name and the time of this call.
    std::string LogFileName() const;
};

} // namespace Veltra::Core
