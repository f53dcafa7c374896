#pragma once

#include "Engine/Text/TextSettings.h"

#include <span>
#include <string_view>
#include <vector>

namespace Veltra {

struct Glyph;

struct TextLine {
    /// The characters `[FirstCharacter, EndCharacter)`, with the spaces or the line feed that end the line.
    int FirstCharacter = 0;
    int EndCharacter = 0;
    /// Without the spaces at which the line was wrapped.
    float Width = 0;
    float Height = 0;
    float Left = 0;
    float Top = 0;
    float Baseline = 0;
};

/// Where the pen stands before a character, and how far the character moves it.
struct CharacterPlace {
    float X = 0;
    float Advance = 0;
};

struct TextVertex {
    Vector2 Position;
    Vector2 Uv;
    Color32 Tint;
};

/// Turns text into lines and textured quads, and keeps the last result. Characters are counted in code points of the
/// text without its tags. Without a font the result is empty.
class TextLayout {
public:
    static constexpr int VerticesPerCharacter = 4;

    /// The width of the longest line when nothing wraps, at the plain font size.
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    /// The height of all lines in the settings' width, at the plain font size.
    static float PreferredHeight(std::string_view text, const TextSettings& settings);

    /// Finds the lines and the place of each character, without drawing a glyph. Leaves no vertices.
    void Arrange(std::string_view text, const TextSettings& settings);
    /// Arranges the text and makes its vertices, which hold until the font's texture is next rearranged.
    void Generate(std::string_view text, const TextSettings& settings);

    /// The lines that are shown, top first. An empty text has one, and so has the end of a text after a line feed.
    std::span<const TextLine> Lines() const { return _lines; }
    /// One for each character of those lines.
    std::span<const CharacterPlace> Characters() const { return _places; }
    /// Top left, top right, bottom right and bottom left of each of those characters. For a character without ink all
    /// four lie at the pen.
    std::span<const TextVertex> Vertices() const { return _vertices; }
    std::span<const TextLink> Links() const { return _text.Links; }
    /// The size that best fit chose, else the one asked for.
    int UsedFontSize() const { return _fontSize; }

    /// The character whose cell, a line high and an advance wide, holds the point; -1 when there is none.
    int CharacterAt(Vector2 point) const;

private:
    int bestFitSize(const TextSettings& settings);
    bool fitsAt(int fontSize, const TextSettings& settings);
    void breakLines(int fontSize, const TextSettings& settings);
    TextLine takeLine(int first, const TextSettings& settings);
    void stackLines(const TextSettings& settings);
    void truncate(float height);
    void align(const TextSettings& settings);
    void makeVertices(const TextSettings& settings);

    Glyph glyphOf(const StyledCharacter& character, const TextSettings& settings) const;
    int sizeOf(const StyledCharacter& character) const;
    float widestLine() const;
    float totalHeight() const;

    StyledText _text;
    int _fontSize = 0;
    bool _splitsAWord = false;
    std::vector<TextLine> _lines;
    std::vector<CharacterPlace> _places;
    std::vector<TextVertex> _vertices;
};

} // namespace Veltra
