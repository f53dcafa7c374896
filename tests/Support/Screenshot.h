#pragma once

#include "Engine/Render/Texture.h"

#include <gtest/gtest.h>

namespace Veltra {

namespace Colors {
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
} // namespace Colors

/// The screen's pixels at one moment, from the bottom-left corner. With VELTRA_TEST_SHOTS set to a folder, each is also
/// written there as a PNG file named after the test, to be looked at.
class Screenshot {
public:
    /// Draws the scene now. `label` tells apart the files of one test.
    explicit Screenshot(const std::string& label = "");

    Color32 At(int32_t x, int32_t y) const { return _picture->GetPixel(x, y); }

    /// `EXPECT_TRUE(shot.Shows(10, 20, Colors::Red))`. `tolerance` is for each channel, out of 255.
    testing::AssertionResult Shows(int32_t x, int32_t y, Color32 color, int32_t tolerance = 3) const;

    /// How many pixels have about that colour: in all, or within `area`.
    int32_t Count(Color32 color, int32_t tolerance = 3) const;
    int32_t CountIn(const Rect& area, Color32 color, int32_t tolerance = 3) const;

private:
    std::shared_ptr<Texture> _picture;
};

} // namespace Veltra
