#pragma once

#include "Engine/Text/TextSettings.h"

#include <string>
#include <vector>

namespace Veltra::Core::UI {

/// An image, or a piece of text on one line.
struct LayoutRun {
    bool IsImage = false;
    int32_t ImageIndex = -1;
    std::string Text;
    float Width = 0;
    float Height = 0;
    /// The middle of its left edge, in the label's space.
    Vector2 Position;
};

/// Flows images and texts into the lines of a label. Only a text that follows something on its line wraps: the first
/// run of a line is never broken, however long.
class InlineFlow {
public:
    /// Takes the label's font, size, style, alignment and rectangle.
    explicit InlineFlow(const TextSettings& settings);

    /// An image wider than the label is scaled down to fit.
    void AddImage(int32_t index, Vector2 size);
    void AddText(std::string_view text);

    /// The runs in reading order, aligned in the rectangle. A text run is as high as its line.
    std::vector<LayoutRun> Finish() &&;

private:
    struct Line {
        std::vector<LayoutRun> Runs;
        float Width = 0;
        float Height = 0;
    };

    void addCharacter(std::string_view character);
    void pushPendingText();
    void push(LayoutRun run);
    void startLine();

    TextSettings _settings;
    float _containerWidth;
    float _baseHeight;
    std::vector<Line> _lines;
    LayoutRun _pendingText;
};

} // namespace Veltra::Core::UI
