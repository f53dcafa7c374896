/*
 * Keeps the screen's size and safe area as state of the run, and derives the other measures from
 * them at each call.
 */
#include "Engine/Render/Screen.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/RunState.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/ImageFile.h"

#include <optional>

namespace Veltra {
namespace {

struct Measures {
    int32_t Width = Screen::DefaultWidth;
    int32_t Height = Screen::DefaultHeight;
    std::optional<Rect> SafeArea;
};

RunState<Measures> measures;

} // namespace

int32_t Screen::Width()
{
    return measures->Width;
}

int32_t Screen::Height()
{
    return measures->Height;
}

Vector2 Screen::Size()
{
    return Vector2(Width(), Height());
}

Rect Screen::Area()
{
    return Rect::FromCorners({}, Size());
}

void Screen::SetSize(int32_t width, int32_t height)
{
    measures->Width = std::clamp(width, 1, Texture::MaxSide);
    measures->Height = std::clamp(height, 1, Texture::MaxSide);
}

Rect Screen::SafeArea()
{
    // Clipped when read, not when set, so it stays inside after a later resize: an area 900 high
    // on a screen cut to 800 answers 800.
    return measures->SafeArea ? measures->SafeArea->Intersection(Area()) : Area();
}

void Screen::SetSafeArea(const Rect& area)
{
    measures->SafeArea = area;
}

std::shared_ptr<Texture> Screen::Capture()
{
    return Display::readBack();
}

void Screen::SaveScreenshot(const std::string& path)
{
    // The picture is captured and encoded before the file is touched, so a failed capture leaves
    // an older screenshot in place.
    Files::Replace(path, ImageFile::EncodePng(*Capture()));
}

} // namespace Veltra
