#include "Core/Extension/ImageCombiner.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

constexpr Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{0, 0, 0, 0};

ImageCombiner::Picture rowOf(const std::vector<Color32>& pixels)
{
    const auto picture = std::make_shared<Texture>(static_cast<int32_t>(pixels.size()), 1);
    for (int32_t x = 0; x < picture->Width(); ++x)
        picture->SetPixel(x, 0, pixels[static_cast<size_t>(x)]);
    return picture;
}

using SharePicture = EngineTest;

TEST_F(SharePicture, TheForegroundFillsItsRectangleWithBothEdges)
{
    const auto picture = ImageCombiner::Combine(rowOf({Red}), rowOf({Clear}), {10, 20, 100, 50}, {5, 5, 120.9f, 80});

    EXPECT_EQ(picture->Size(), Vector2(120, 80));
    for (const auto& [x, y] : {std::pair{10, 20}, {110, 70}})
        EXPECT_EQ(picture->GetPixel(x, y), Red) << x << "," << y;
    for (const auto& [x, y] : {std::pair{9, 20}, {10, 19}, {111, 70}, {110, 71}})
        EXPECT_EQ(picture->GetPixel(x, y), Clear) << x << "," << y;
}

TEST_F(SharePicture, TheFrameLiesOverTheForeground)
{
    const Color32 veil{0, 0, 255, 51};
    const auto sprite = std::make_shared<Sprite>(rowOf({Blue, Red}), Rect{1, 0, 1, 1});
    const auto picture =
        ImageCombiner::CombineFromSprite(sprite, rowOf({Blue, veil, Clear, veil}), {0, 0, 2, 1}, {0, 0, 4, 1});

    EXPECT_TRUE(std::ranges::equal(picture->Bytes(), rowOf({Blue, {204, 0, 51, 255}, Red, veil})->Bytes()));
}

TEST_F(SharePicture, ResizingBlendsWithoutAHalfPixelOffset)
{
    const auto wide = ImageCombiner::Resize(rowOf({{0, 0, 0, 255}, {200, 0, 0, 255}}), 4, 1);
    for (const auto& [x, red] : {std::pair{0, 0}, {1, 100}, {2, 200}, {3, 200}})
        EXPECT_EQ(wide->GetPixel(x, 0).r, red) << x;
}

TEST_F(SharePicture, AnImpossibleSizeGivesNoPicture)
{
    const auto pixel = rowOf({Red});
    for (const float side : {0.9f, -4.0f, 1e5f, 1e30f, NAN}) {
        EXPECT_FALSE(ImageCombiner::Combine(pixel, pixel, {0, 0, side, 1}, {0, 0, 1, 1})) << side;
        EXPECT_FALSE(ImageCombiner::Combine(pixel, pixel, {0, 0, 1, 1}, {0, 0, 1, side})) << side;
    }
}

} // namespace
} // namespace Veltra::Core
