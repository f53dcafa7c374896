/*
 * Each test sets up an Image and counts or samples pixels in a Screenshot to see how its type,
 * fill and sprites shape it. makeFramedSprite() supplies a picture whose red and blue edges show
 * where stretching took place. Colours are chosen so that a pixel count gives the covered area
 * directly.
 */
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

using namespace Colors;
using ImageTest = EngineTest;

/// 20 by 10 pixels of green, of which the outer 4 columns on the left are red and the outer 2 rows on top are blue.
std::shared_ptr<Sprite> makeFramedSprite()
{
    auto texture = std::make_shared<Texture>(20, 10);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x)
            texture->SetPixel(x, y, x < 4 ? Red : y >= 8 ? Blue : Green);
    return std::make_shared<Sprite>(texture, SpriteShape{.Border = {6, 0, 0, 4}});
}

TEST_F(ImageTest, SlicedKeepsItsBordersWhereSimpleStretchesThem)
{
    const auto image = AddImage(MakeCanvas(), {0, 0, 200, 100});
    // Twenty by ten pixels on 200 by 100 is a tenfold stretch: the red edge becomes 40 wide and
    // the blue one 20 high.
    image->SetSprite(makeFramedSprite());
    const Screenshot simple;
    EXPECT_TRUE(simple.Shows(30, 10, Red));
    EXPECT_TRUE(simple.Shows(100, 90, Blue));

    // The left border of 6 and the top border of 4 enclose the coloured edges, which therefore
    // keep their 4 and 2 pixels. Red owns the corner, leaving 196 columns of blue.
    image->SetType(ImageType::Sliced);
    const Screenshot sliced;
    EXPECT_EQ(sliced.Count(Red), 4 * 100);
    EXPECT_EQ(sliced.Count(Blue), 196 * 2);

    // Narrower than the left border of 6, which has to shrink. Around the centre, 3 units reach
    // 1.5 to either side.
    image->GetTransform()->SetSize({3, 100});
    Step();
    for (const Vertex& vertex : image->Mesh().Vertices())
        EXPECT_LE(std::abs(vertex.Position.x), 1.5f);
}

TEST_F(ImageTest, FillShowsItsShareFromItsOrigin)
{
    const auto image = AddImage(MakeCanvas(100, 100), {0, 0, 100, 100}, Red);
    image->SetType(ImageType::Filled);
    // Round fills start at the top centre. An eighth clockwise ends at the upper right corner and
    // covers 1250 of 10000 pixels. The amount 7 counts as a full image.
    const struct {
        ImageFill fill;
        float amount;
        int32_t pixels, x, y;
    } cases[] = {
        {ImageFill::FromLeft, 0.3f, 3000, 5, 50},          {ImageFill::FromRight, 0.3f, 3000, 95, 50},
        {ImageFill::FromBottom, 0.1f, 1000, 50, 5},        {ImageFill::FromTop, 0.1f, 1000, 50, 95},
        {ImageFill::Clockwise, 0.125f, 1250, 60, 95},      {ImageFill::Clockwise, 0.75f, 7500, 5, 5},
        {ImageFill::CounterClockwise, 0.25f, 2500, 5, 95}, {ImageFill::CounterClockwise, 7, 10000, 60, 95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.fill) + " " + std::to_string(c.amount));
        image->SetFill(c.fill);
        image->SetFillAmount(c.amount);
        const Screenshot shot;
        // Slanted edges cut through pixels, hence the tolerance of 30.
        EXPECT_NEAR(shot.Count(Red), c.pixels, 30);
        EXPECT_TRUE(shot.Shows(c.x, c.y, Red));
    }
    image->SetFillAmount(std::nanf(""));
    EXPECT_EQ(Screenshot().Count(Red), 0);
}

TEST_F(ImageTest, OverrideSpriteDecidesAspectAndNativeSize)
{
    const auto image = AddImage(MakeCanvas(), {0, 0, 100, 100});
    const auto sprite = makeFramedSprite();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    const Screenshot shot;
    EXPECT_EQ(shot.CountIn({0, 25, 100, 50}, Color::Black()), 0);
    // At 2 to 1, the sprite fits into the square as 100 by 50, centred between y 25 and 75.
    EXPECT_EQ(shot.Count(Color::Black()), 200 * 200 - 100 * 50);

    // Four by eight pixels at 200 per unit come out half as large, as 2 by 4. Stretched anchors
    // must not distort that size.
    image->SetOverrideSprite(
        std::make_shared<Sprite>(sprite->GetTexture(), Rect{0, 0, 4, 8}, SpriteShape{.PixelsPerUnit = 200}));
    image->GetTransform()->Stretch();
    image->SetNativeSize();
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(2, 4));

    image->SetOverrideSprite(nullptr);
    image->SetNativeSize();
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(20, 10));
}

TEST_F(ImageTest, EdgesHaveNoDarkFringeAndChangedPixelsShow)
{
    const auto root = MakeCanvas(100, 100);
    AddImage(root, {0, 0, 100, 100});
    const auto texture = std::make_shared<Texture>(3, 3);
    texture->SetPixel(1, 1, Color::White());
    AddImage(root, {0, 0, 100, 100})->SetSprite(std::make_shared<Sprite>(texture));
    // Blending the white pixel with its transparent neighbours must not darken the white image
    // beneath.
    EXPECT_EQ(Screenshot().Count(Color::White()), 100 * 100);

    // The texture has been drawn once already, so the change has to reach the copy used for
    // drawing.
    texture->SetPixel(0, 2, Blue);
    EXPECT_TRUE(Screenshot().Shows(5, 95, Blue));
}

} // namespace
} // namespace Veltra
