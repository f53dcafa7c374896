#pragma once

#include "Engine/Base/Enum.h"

namespace Veltra {

/// Where a block of text sits in its rectangle, row by row.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
VELTRA_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

enum class FontStyle { Normal, Bold, Italic, BoldItalic };
VELTRA_ENUM(FontStyle, Normal, Bold, Italic, BoldItalic)

/// What becomes of a line that is wider than the rectangle.
enum class HorizontalFit { Wrap, Overflow };
VELTRA_ENUM(HorizontalFit, Wrap, Overflow)

/// What becomes of the lines below the rectangle. The first line is always shown.
enum class VerticalFit { Truncate, Overflow };
VELTRA_ENUM(VerticalFit, Truncate, Overflow)

/// The part of the spare width that goes to the left of a line: 0, 0.5 or 1.
constexpr float ShareLeft(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) % 3) / 2;
}

/// The part of the spare height that goes above the text: 0, 0.5 or 1.
constexpr float ShareAbove(TextAnchor anchor)
{
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<float>(row) / 2;
}

constexpr bool IsBold(FontStyle style)
{
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}

constexpr bool IsItalic(FontStyle style)
{
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}

constexpr FontStyle FontStyleOf(bool bold, bool italic)
{
    return static_cast<FontStyle>((bold ? 1 : 0) + (italic ? 2 : 0));
}

} // namespace Veltra
