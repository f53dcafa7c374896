#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Ui/ImmediateGui.h"

#include <deque>
#include <mutex>

namespace Veltra::AOT {

/// Shows the log on the device. A small button opens it; it follows the newest line until it is scrolled back.
class DebugConsole : public ImmediateGui {
public:
    static constexpr size_t KeptLines = 500;

private:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    void OnWake() override;
    void OnDestroy() override;
    void OnGui() override;

    void addLine(LogLevel level, const std::string& text);
    void scrollBack(int32_t lines);
    std::vector<Line> newestShownLines();
    void drawLines(const Rect& area, int32_t fontSize);

    Log::Listener _listener;
    bool _isOpen = false;

    /// Guards the two below: any thread may log.
    std::mutex _lock;
    /// Newest first.
    std::deque<Line> _lines;
    int32_t _linesBelowView = 0;
};

} // namespace Veltra::AOT
