/*
 * Collects log lines from any thread and draws them with immediate-mode controls. The listener set
 * in OnWake feeds addLine, which fills a bounded queue under the lock; OnGui reads a copy of the
 * visible part and draws it upwards from the bottom. The scroll position is shared by both sides,
 * so it changes only under that lock.
 */
#include "AOT/DebugConsole.h"

#include "Engine/Render/Screen.h"

namespace Veltra::AOT {
namespace {

constexpr int32_t ScrollStep = 10;
/// More than a screen holds.
constexpr size_t MostShownLines = 100;

Color colorOf(LogLevel level)
{
    if (level == LogLevel::Info)
        return Color::White();
    return level == LogLevel::Warning ? Color{1, 0.85f, 0.3f} : Color{1, 0.45f, 0.4f};
}

} // namespace

void DebugConsole::OnWake()
{
    // Kept in a field because OnDestroy needs it to unregister. It captures this, so it must not
    // outlive the object.
    _listener = [this](LogLevel level, const std::string& text) { addLine(level, text); };
    Log::AddListener(_listener);
}

void DebugConsole::OnDestroy()
{
    Log::RemoveListener(_listener);
}

void DebugConsole::OnGui()
{
    const Rect safe = Screen::SafeArea();
    // Screen areas count y from the bottom, the GUI from the top. With a height of 2400 and a safe
    // area that ends at 2300, the buttons start at 100.
    const float top = Screen::Size().y - safe.Max().y;
    // Follows the shorter side, so turning the device keeps the size: 1080 pixels give 27, and
    // buttons of 162 x 81.
    const int32_t fontSize = std::max(12, std::min(Screen::Width(), Screen::Height()) / 40);
    const Vector2 button = Vector2(6, 3) * static_cast<float>(fontSize);
    const auto drawButton = [&](float column, const char* text) {
        return DrawButton({safe.x + column * (button.x + 4), top, button.x, button.y}, text, {fontSize});
    };

    if (_isOpen) {
        DrawBox(Screen::Area());
        drawLines({safe.x + 8, top + button.y, safe.width - 16, safe.height - button.y}, fontSize);
        if (drawButton(1, "Older"))
            scrollBack(ScrollStep);
        if (drawButton(2, "Newer"))
            scrollBack(-ScrollStep);
    }
    if (drawButton(0, "Log"))
        _isOpen = !_isOpen;
}

void DebugConsole::addLine(LogLevel level, const std::string& text)
{
    // Log nothing while holding this lock: the listener would try to take it again on the same
    // thread.
    const std::lock_guard guard(_lock);
    _lines.push_front({level, text});
    if (_lines.size() > KeptLines)
        _lines.pop_back();
    // Keeps a scrolled-back view on the same lines: a start at 10 becomes 11 when a line arrives
    // in front. At 0 the view follows the newest line, and the bound keeps the index inside the
    // queue.
    if (_linesBelowView > 0 && _linesBelowView + 1 < std::ssize(_lines))
        ++_linesBelowView;
}

void DebugConsole::scrollBack(int32_t lines)
{
    const std::lock_guard guard(_lock);
    // The lower bound is applied last, because an empty queue makes the upper one -1.
    _linesBelowView = std::max(0, std::min(_linesBelowView + lines, static_cast<int32_t>(_lines.size()) - 1));
}

/// A copy, because drawing may log.
std::vector<DebugConsole::Line> DebugConsole::newestShownLines()
{
    const std::lock_guard guard(_lock);
    const auto first = _lines.begin() + _linesBelowView;
    return {first, first + std::min<ptrdiff_t>(MostShownLines, _lines.end() - first)};
}

void DebugConsole::drawLines(const Rect& area, int32_t fontSize)
{
    float bottom = area.Max().y;
    for (const Line& line : newestShownLines()) {
        const GuiStyle style{fontSize, colorOf(line.Level)};
        // The cap lets a newest line that is taller than the whole area still be drawn, instead of
        // leaving the view blank.
        const float height = std::min(MeasureHeight(line.Text, area.width, style), area.height);
        bottom -= height;
        if (bottom < area.y)
            return;
        DrawLabel({area.x, bottom, area.width, height}, line.Text, style);
    }
}

} // namespace Veltra::AOT
