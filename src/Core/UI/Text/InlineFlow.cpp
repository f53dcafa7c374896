/*
 * Builds lines from left to right and places them only at the end, when their widths and heights
 * are known. Characters gather in `_pendingText`, which becomes a run of the last line when the
 * line wraps, at a line feed and at the end of `AddText`, so an image always finds it empty. The
 * constructor starts the first line, so there is always a last one.
 */
#include "Core/UI/Text/InlineFlow.h"

#include "Engine/Base/Utf.h"
#include "Engine/Text/TextLayout.h"

namespace Veltra::Core::UI {

InlineFlow::InlineFlow(const TextSettings& settings)
    : _settings(settings), _containerWidth(std::max(settings.Area.width, 1.0f)),
      _baseHeight(static_cast<float>(std::max(settings.FontSize, 1)))
{
    startLine();
}

void InlineFlow::AddImage(int32_t index, Vector2 size)
{
    if (_lines.back().Width > 0 && _lines.back().Width + size.x > _containerWidth)
        startLine();
    // In a label 100 wide, an image of 200 by 80 becomes 100 by 40.
    if (size.x > _containerWidth)
        size *= _containerWidth / size.x;
    push({.IsImage = true, .ImageIndex = index, .Width = size.x, .Height = size.y});
}

void InlineFlow::AddText(std::string_view text)
{
    // Looked up again only once it is passed, so that a row of '<' without an end costs one scan.
    size_t tagEnd = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t code = Utf::Next(text, at);
        if (code == U'<' && tagEnd < at)
            tagEnd = text.find_first_of(">\r\n", at);

        // A '<' that meets a line break before any '>' is an ordinary character. A real tag joins
        // the pending text without adding width.
        if (code == U'<' && tagEnd != std::string_view::npos && text[tagEnd] == '>') {
            at = tagEnd + 1;
            _pendingText.Text += text.substr(start, at - start);
        } else if (code == U'\n') {
            pushPendingText();
            startLine();
        } else {
            addCharacter(text.substr(start, at - start));
        }
    }
    pushPendingText();
}

std::vector<LayoutRun> InlineFlow::Finish() &&
{
    // A line feed at the very end opens a line that gets nothing, so "a\n" takes one line. A lone
    // empty line stays.
    if (_lines.size() > 1 && _lines.back().Runs.empty())
        _lines.pop_back();
    float totalHeight = 0;
    for (const Line& line : _lines)
        totalHeight += line.Height;

    const Rect& area = _settings.Area;
    // The y axis points up, so lines go down from the top edge. With a height of 100, lines of 60
    // and a share of 0.5, the first begins 20 below it; lines too high for the rectangle begin at
    // the edge.
    float top = area.Max().y - std::max(area.height - totalHeight, 0.0f) * ShareAbove(_settings.Alignment);
    std::vector<LayoutRun> runs;
    for (Line& line : _lines) {
        float x = area.x + std::max(area.width - line.Width, 0.0f) * ShareLeft(_settings.Alignment);
        for (LayoutRun& run : line.Runs) {
            run.Position = {x, top - line.Height / 2};
            if (!run.IsImage)
                run.Height = line.Height;
            x += run.Width;
            runs.push_back(std::move(run));
        }
        top -= line.Height;
    }
    return runs;
}

void InlineFlow::addCharacter(std::string_view character)
{
    float width = TextLayout::PreferredWidth(character, _settings);
    if (width <= 0)
        return;
    // With 60 on the line and 35 pending, a character of 10 does not fit into 100, so the pending
    // text stays and the character begins the next line.
    if (_lines.back().Width > 0 && _lines.back().Width + _pendingText.Width + width > _containerWidth) {
        pushPendingText();
        startLine();
    }
    if (_lines.back().Width == 0 && _pendingText.Width == 0)
        width = std::min(width, _containerWidth);
    _pendingText.Text += character;
    _pendingText.Width += width;
}

void InlineFlow::pushPendingText()
{
    // The exchange empties the pending text even when it has no width and is not pushed.
    if (LayoutRun run = std::exchange(_pendingText, {}); run.Width > 0)
        push(std::move(run));
}

void InlineFlow::push(LayoutRun run)
{
    Line& line = _lines.back();
    line.Width += run.Width;
    line.Height = std::max(line.Height, run.Height);
    line.Runs.push_back(std::move(run));
}

void InlineFlow::startLine()
{
    _lines.push_back({.Height = _baseHeight});
}

} // namespace Veltra::Core::UI
