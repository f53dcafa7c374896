/*
 * Breaks marked-up text into lines, gives each character a place and builds four textured vertices
 * for it. `Generate` first runs `Arrange`, which parses the tags, settles the font size, stacks
 * the lines down from zero, drops those that do not fit if asked to, and then moves the rest into
 * the rectangle. Each step reads what the one before left in the members, so their order matters.
 * Best fit repeats the line breaking at several sizes. The y axis points up, so lower lines have
 * smaller tops.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Text/CharacterClass.h"
#include "Engine/Text/FontAsset.h"
#include "Engine/Text/Typeface.h"

#include <algorithm>

namespace Veltra {
namespace {

/// A rectangle sized from a preferred size must hold its text, whatever rounding the size went through.
constexpr float FitTolerance = 0.01f;
constexpr float SpacesPerTab = 4;

int clampSize(int fontSize)
{
    return std::clamp(fontSize, 1, MaxFontSize);
}

FontStyle styleOf(const StyledCharacter& character, const TextSettings& settings)
{
    return FontStyleOf(character.Bold || IsBold(settings.Style), character.Italic || IsItalic(settings.Style));
}

/// A tag gives the colour, but the text still fades with its label.
Color32 tintOf(const StyledCharacter& character, Color32 labelTint)
{
    if (!character.HasTint)
        return labelTint;
    Color32 tint = character.Tint;
    // Alphas of 200 and 128 give 200 * 128 / 255 = 100. The product is computed as an int, so it
    // does not wrap at 255.
    tint.a = static_cast<uint8_t>(tint.a * labelTint.a / 255);
    return tint;
}

float advanceOf(char32_t code, FontStyle style, Typeface& face)
{
    if (CharacterClass::IsInvisible(code))
        return 0;
    // A tab is a fixed advance, not a jump to the next tab stop.
    if (code == U'\t')
        return face.Advance(U' ', style) * SpacesPerTab;
    return face.Advance(CharacterClass::IsNoBreakSpace(code) ? U' ' : code, style);
}

/// A canvas on a window of no size has a scale of 0.
float pixelsPerUnitOf(const TextSettings& settings)
{
    // `isnormal` also turns away infinity and NaN, and a negative scale counts by its size, so
    // callers can divide by the result.
    return std::isnormal(settings.PixelsPerUnit) ? std::abs(settings.PixelsPerUnit) : 1;
}

float snap(float position, float step)
{
    // Rounds to the nearest multiple: 2.3 with a step of 0.5 becomes 2.5. A step of 0 leaves the
    // position alone.
    return step > 0 ? std::floor(position / step + 0.5f) * step : position;
}

TextLayout arrangeUnbounded(std::string_view text, TextSettings settings)
{
    // Best fit would choose another font size, and truncation would drop lines that belong to the
    // measured height.
    settings.BestFit = false;
    settings.VerticalOverflow = VerticalFit::Overflow;
    settings.Alignment = TextAnchor::UpperLeft;
    TextLayout layout;
    layout.Arrange(text, settings);
    return layout;
}

} // namespace

float TextLayout::PreferredWidth(std::string_view text, const TextSettings& settings)
{
    TextSettings unwrapped = settings;
    unwrapped.HorizontalOverflow = HorizontalFit::Overflow;
    return arrangeUnbounded(text, unwrapped).widestLine();
}

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings)
{
    return arrangeUnbounded(text, settings).totalHeight();
}

void TextLayout::Arrange(std::string_view text, const TextSettings& settings)
{
    if (!settings.Font) {
        *this = {};
        return;
    }
    // Old vertices would no longer match the new characters, and `Arrange` alone makes none.
    _vertices.clear();
    _text = ParseMarkUp(text, settings.Tags);
    // Best fit leaves the lines of the last size it tried, which need not be the chosen one, so
    // they are broken again here.
    breakLines(settings.BestFit ? bestFitSize(settings) : clampSize(settings.FontSize), settings);
    if (settings.VerticalOverflow == VerticalFit::Truncate)
        truncate(settings.Area.height);
    align(settings);
}

void TextLayout::Generate(std::string_view text, const TextSettings& settings)
{
    // Truncation shortens `_places` but not `_text.Characters`, so the loop below counts places
    // and requests no glyph for a hidden character.
    Arrange(text, settings);
    // Adding a glyph can move those already in the texture, so all are added before any is used.
    for (size_t i = 0; i < _places.size(); ++i)
        glyphOf(_text.Characters[i], settings);
    makeVertices(settings);
}

int TextLayout::CharacterAt(Vector2 point) const
{
    for (const TextLine& line : _lines) {
        // The top edge belongs to the line and the bottom edge does not, so a point between two
        // touching lines hits just the lower one.
        if (point.y > line.Top || point.y <= line.Top - line.Height)
            continue;
        for (int i = line.FirstCharacter; i < line.EndCharacter; ++i)
            if (point.x >= _places[i].X && point.x < _places[i].X + _places[i].Advance)
                return i;
    }
    return -1;
}

// A binary search that takes a size to fit whenever a larger one does. The smallest size is never
// tried, and is returned even when the text does not fit at it.
int TextLayout::bestFitSize(const TextSettings& settings)
{
    int largest = clampSize(settings.MaxSize);
    int smallest = std::min(clampSize(settings.MinSize), largest);
    while (smallest < largest) {
        // Rounds up so that the range always shrinks. With 10 and 11 left it tries 11; trying 10
        // and finding that it fits would change nothing and loop forever.
        const int size = (smallest + largest + 1) / 2;
        if (fitsAt(size, settings))
            smallest = size;
        else
            largest = size - 1;
    }
    return smallest;
}

bool TextLayout::fitsAt(int fontSize, const TextSettings& settings)
{
    breakLines(fontSize, settings);
    // A word cut in two can still lie within the rectangle, so the flag is what makes best fit go
    // on to a smaller size.
    return !_splitsAWord && widestLine() <= settings.Area.width + FitTolerance &&
           totalHeight() <= settings.Area.height + FitTolerance;
}

void TextLayout::breakLines(int fontSize, const TextSettings& settings)
{
    // Set before the loop, since `sizeOf` falls back to it for characters without a size of their
    // own.
    _fontSize = fontSize;
    _splitsAWord = false;
    _places.clear();
    for (const StyledCharacter& character : _text.Characters) {
        const float advance = advanceOf(character.Code, styleOf(character, settings), settings.Font->Face());
        // The advance is a fraction of the font size: 0.5 at size 14 moves the pen 7 units.
        _places.push_back({.Advance = advance * static_cast<float>(sizeOf(character))});
    }

    const int count = static_cast<int>(_places.size());
    _lines.clear();
    for (int first = 0; first < count; first = _lines.back().EndCharacter)
        _lines.push_back(takeLine(first, settings));
    // "a\n" gives the lines [0, 2) and [2, 2). The empty one keeps `_lines` from being empty,
    // which `truncate` relies on.
    if (count == 0 || _text.Characters.back().Code == U'\n')
        _lines.push_back({.FirstCharacter = count, .EndCharacter = count});
    stackLines(settings);
}

/// The longest line from `first` that fits. It takes at least one character, so that any width makes progress.
TextLine TextLayout::takeLine(int first, const TextSettings& settings)
{
    const bool wraps = settings.HorizontalOverflow == HorizontalFit::Wrap;
    const int count = static_cast<int>(_places.size());
    TextLine toLastBreak{first, first};
    float width = 0;
    float widthWithoutSpaces = 0;
    for (int i = first; i < count; ++i) {
        const char32_t code = _text.Characters[i].Code;
        // The line feed belongs to the line it ends. Spaces before it count towards the width
        // unless they reach past the edge of a wrapping line.
        if (code == U'\n')
            return {first, i + 1, wraps && width > settings.Area.width ? widthWithoutSpaces : width};

        const float advance = _places[i].Advance;
        // Spaces and characters without an advance never start a new line, so spaces may hang over
        // the edge. In a width of 10 with advances of 4, "ab cd" reaches 12 after the space; if a
        // break is allowed before "c", the line is [0, 3) with a width of 8.
        if (!CharacterClass::IsBreakingSpace(code) && advance > 0) {
            if (i > first && CharacterClass::MayBreakBetween(_text.Characters[i - 1].Code, code))
                toLastBreak = {first, i, widthWithoutSpaces};
            if (wraps && width > 0 && width + advance > settings.Area.width + FitTolerance) {
                if (toLastBreak.EndCharacter > first)
                    return toLastBreak;
                // No earlier break exists, so the word itself is cut before this character.
                _splitsAWord = true;
                return {first, i, widthWithoutSpaces};
            }
            widthWithoutSpaces = width + advance;
        }
        width += advance;
    }
    return {first, count, wraps && width > settings.Area.width ? widthWithoutSpaces : width};
}

/// Gives each line the height of its largest character and hangs the lines down from y = 0.
void TextLayout::stackLines(const TextSettings& settings)
{
    const Typeface& face = settings.Font->Face();
    float top = 0;
    for (TextLine& line : _lines) {
        // Starts at 0 so that a line made up of smaller tagged text is lower than a plain one. An
        // empty line has no character to measure and takes the label's size.
        int size = line.FirstCharacter == line.EndCharacter ? _fontSize : 0;
        for (int i = line.FirstCharacter; i < line.EndCharacter; ++i)
            size = std::max(size, sizeOf(_text.Characters[i]));
        line.Top = top;
        line.Height = face.LineHeight() * static_cast<float>(size);
        line.Baseline = top - face.Ascent() * static_cast<float>(size);
        // Spacing moves only the next line: a height of 24 with a spacing of 1.5 puts its top 36
        // lower.
        top -= line.Height * settings.LineSpacing;
    }
}

void TextLayout::truncate(float height)
{
    while (_lines.size() > 1 && totalHeight() > height + FitTolerance)
        _lines.pop_back();
    // Places must end with the last shown line, because `Generate` takes their number as the
    // number of characters to draw.
    _places.resize(_lines.back().EndCharacter);
}

void TextLayout::align(const TextSettings& settings)
{
    const Rect& area = settings.Area;
    // Text 40 high, centred in an area from 0 to 100, starts at 100 - 60 * 0.5 = 70. Text higher
    // than the area makes the spare height negative and sticks out on both sides when centred.
    const float top = area.y + area.height - (area.height - totalHeight()) * ShareAbove(settings.Alignment);
    for (TextLine& line : _lines) {
        line.Left = area.x + (area.width - line.Width) * ShareLeft(settings.Alignment);
        line.Top += top;
        line.Baseline += top;
        float pen = line.Left;
        for (int i = line.FirstCharacter; i < line.EndCharacter; ++i) {
            _places[i].X = pen;
            pen += _places[i].Advance;
        }
    }
}

void TextLayout::makeVertices(const TextSettings& settings)
{
    const Color32 labelTint = settings.Tint;
    _vertices.reserve(_places.size() * VerticesPerCharacter);
    for (const TextLine& line : _lines) {
        // Only the vertices are snapped. Lines and places keep their exact positions, so hit tests
        // and wrapping do not depend on the screen.
        const float baseline = snap(line.Baseline, 1 / pixelsPerUnitOf(settings));
        for (int i = line.FirstCharacter; i < line.EndCharacter; ++i) {
            const Glyph glyph = glyphOf(_text.Characters[i], settings);
            const Color32 tint = tintOf(_text.Characters[i], labelTint);
            const Vector2 pen{snap(_places[i].X, glyph.TexelSize), baseline};
            // The order that `VerticesPerCharacter` users build triangles on; y = 1 is the upper
            // edge.
            for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)})
                _vertices.push_back({pen + glyph.Area.Min() + glyph.Area.Size() * corner,
                                     glyph.Uv.Min() + glyph.Uv.Size() * corner, tint});
        }
    }
}

Glyph TextLayout::glyphOf(const StyledCharacter& character, const TextSettings& settings) const
{
    if (!CharacterClass::HasInk(character.Code))
        return {};
    return settings.Font->Request(character.Code, styleOf(character, settings), sizeOf(character),
                                  pixelsPerUnitOf(settings));
}

int TextLayout::sizeOf(const StyledCharacter& character) const
{
    return character.Size > 0 ? character.Size : _fontSize;
}

float TextLayout::widestLine() const
{
    float widest = 0;
    for (const TextLine& line : _lines)
        widest = std::max(widest, line.Width);
    return widest;
}

float TextLayout::totalHeight() const
{
    return _lines.empty() ? 0 : _lines.front().Top - _lines.back().Top + _lines.back().Height;
}

} // namespace Veltra
