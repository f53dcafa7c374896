/*
 * Captures the screen once, on construction, and answers questions about that picture, which later
 * frames do not change. Single pixels and counts go through the same colour comparison.
 */
#include "Support/Screenshot.h"

#include "Engine/Base/Files.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/Screen.h"

#include <cstdlib>

namespace Veltra {
namespace {

// The largest difference of a channel decides, and alpha is ignored: (255, 0, 0) and (252, 2, 0)
// are 3 apart, near at a tolerance of 3.
bool isNear(Color32 a, Color32 b, int32_t tolerance)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

std::string describe(Color32 color)
{
    return "(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) + ")";
}

} // namespace

Screenshot::Screenshot(const std::string& label) : _picture(Screen::Capture())
{
    const char* folder = std::getenv("VELTRA_TEST_SHOTS");
    if (!folder)
        return;
    // Needs a running test. The suite is not part of the name, so tests of the same name in two
    // suites write the same file.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name() + label + ".png";
    // Parameterized tests have a slash in their names, which would otherwise name a subfolder:
    // "Draws/0" becomes "Draws-0.png".
    std::ranges::replace(name, '/', '-');
    Files::CreateFolder(folder);
    Files::Replace(Files::Combine(folder, name), ImageFile::EncodePng(*_picture));
}

testing::AssertionResult Screenshot::Shows(int32_t x, int32_t y, Color32 color, int32_t tolerance) const
{
    return testing::AssertionResult(isNear(At(x, y), color, tolerance))
           << "pixel " << x << ", " << y << " is " << describe(At(x, y)) << ", against " << describe(color);
}

int32_t Screenshot::Count(Color32 color, int32_t tolerance) const
{
    return CountIn(Rect::FromCorners({}, _picture->Size()), color, tolerance);
}

int32_t Screenshot::CountIn(const Rect& area, Color32 color, int32_t tolerance) const
{
    // Clipped to the picture, so that no pixel outside it is read.
    const Rect inside = area.Intersection(Rect::FromCorners({}, _picture->Size()));
    // Fractions are cut off and the end is exclusive: 1.5 to 4.5 covers pixels 1, 2 and 3.
    const auto right = static_cast<int32_t>(inside.Max().x), top = static_cast<int32_t>(inside.Max().y);
    int32_t count = 0;
    for (auto y = static_cast<int32_t>(inside.y); y < top; ++y)
        for (auto x = static_cast<int32_t>(inside.x); x < right; ++x)
            count += isNear(At(x, y), color, tolerance);
    return count;
}

} // namespace Veltra
