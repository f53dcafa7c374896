/*
 * Lays a text out, puts a line feed before the character that must accompany the punctuation at
 * the head of a wrapped line, and lays it out again, because each new break shifts those after it.
 * This ends when a pass adds nothing or after `MaxPassCount` passes. Line positions count code
 * points, so the text is kept in that form beside its UTF-8.
 */
#include "Core/UI/Text/TextCJKLineBreakExtend.h"

#include "Engine/Base/Utf.h"
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <optional>

namespace Veltra::Core::UI {
namespace {

bool isForbidden(char32_t code)
{
    return TextCJKLineBreakExtend::LineHeadForbidden.find(code) != std::u32string_view::npos;
}

/// The last ordinary character of the line above, when `line` begins with punctuation. A line is never emptied.
std::optional<size_t> characterToMoveDown(std::u32string_view text, const TextLine& above, const TextLine& line)
{
    const size_t head = line.FirstCharacter;
    if (head >= text.size() || !isForbidden(text[head]))
        return std::nullopt;
    // Steps back over punctuation too: if "ABC!" is followed by a line that begins with ",", the
    // break goes before the C, giving "AB" and "C!,".
    for (size_t i = head - 1; i > static_cast<size_t>(above.FirstCharacter); --i) {
        if (isForbidden(text[i]))
            continue;
        // A line feed here means that the text itself began the line; one just before means that
        // the break already exists.
        if (text[i] == U'\n' || text[i - 1] == U'\n')
            break;
        return i;
    }
    return std::nullopt;
}

std::u32string withBreaksMoved(std::u32string_view text, std::span<const TextLine> lines)
{
    std::u32string result;
    size_t copied = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (const std::optional<size_t> moved = characterToMoveDown(text, lines[i - 1], lines[i])) {
            // A moved character lies after the start of the line above, and the previous one
            // before it, so the copied pieces never overlap.
            result += text.substr(copied, *moved - copied);
            result += U'\n';
            copied = *moved;
        }
    }
    return result += text.substr(copied);
}

} // namespace

std::string TextCJKLineBreakExtend::Process(const std::string& input, const TextSettings& settings)
{
    if (settings.HorizontalOverflow != HorizontalFit::Wrap || settings.Area.IsEmpty())
        return input;
    if (settings.Tags != MarkUpTags::None && input.find('<') != std::string::npos)
        return input;
    std::u32string codePoints = Utf::ToCodePoints(input);
    if (std::ranges::none_of(codePoints, isForbidden))
        return input;

    std::string text = input;
    TextLayout layout;
    for (int pass = 0; pass < MaxPassCount; ++pass) {
        layout.Arrange(text, settings);
        std::u32string next = withBreaksMoved(codePoints, layout.Lines());
        // A pass can only add characters, so an equal length means that nothing moved.
        if (next.size() == codePoints.size())
            break;
        codePoints = std::move(next);
        text = Utf::FromCodePoints(codePoints);
    }
    return text;
}

std::vector<int> TextCJKLineBreakExtend::InsertedLineFeeds(std::string_view input, std::string_view processed)
{
    const std::u32string original = Utf::ToCodePoints(input);
    std::vector<int> positions;
    size_t next = 0;
    for (const char32_t code : Utf::ToCodePoints(processed)) {
        // `Process` never puts a line feed directly before another, so the first mismatch is
        // always an added one. "ABC\nD," made from "ABCD," gives position 3.
        if (next < original.size() && code == original[next])
            ++next;
        else
            positions.push_back(static_cast<int>(next));
    }
    return positions;
}

} // namespace Veltra::Core::UI
