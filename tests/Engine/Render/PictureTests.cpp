/*
 * Pictures are encoded, decoded, sampled and cropped here, and loaded as resources from SVG and
 * atlas text. Most inputs are made in memory: makeFlag() gives the valid picture, and damaged
 * files are cut or patched from its encoded bytes. Rows count from the bottom, so red at low y
 * also shows whether a decoder turned the picture over.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Support/EngineTest.h"
#include "Support/HandMadePictures.h"
#include "Support/Screenshot.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using namespace Colors;
using PictureTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Red below and half-transparent blue above.
Texture makeFlag()
{
    Texture flag(32, 32);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x)
            flag.SetPixel(x, y, y < 16 ? Red : Blue.WithAlpha(0.5f));
    return flag;
}

TEST_F(PictureTest, PngKeepsEveryPixelAndJpegTheColours)
{
    const Texture flag = makeFlag();
    EXPECT_TRUE(std::ranges::equal(ImageFile::Decode(ImageFile::EncodePng(flag), "flag")->Bytes(), flag.Bytes()));

    const auto jpeg = ImageFile::Decode(ImageFile::EncodeJpeg(flag), "flag");
    // JPEG is lossy, so colours are compared with some slack. It stores no alpha either, and the
    // half-transparent blue comes back opaque and at full strength.
    EXPECT_GT(jpeg->GetPixel(3, 3).r, 245);
    EXPECT_GT(jpeg->GetPixel(3, 28).b, 245);
    EXPECT_EQ(jpeg->GetPixel(3, 28).a, 255);
}

TEST_F(PictureTest, GreyAndFourColourJpegComeOutAsOpaqueRgb)
{
    // Each component at the middle of its range. Read as the inverted CMYK of four-colour files, that is half of half.
    const struct {
        int32_t components;
        uint8_t level;
    } cases[] = {{1, 128}, {4, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(
            ImageFile::Decode(HandMadePictures::PlainProgressiveJpeg(8, 8, 0, c.components), "plain")->GetPixel(3, 3),
            (Color32{c.level, c.level, c.level, 255}))
            << c.components;
}

TEST_F(PictureTest, SamplesBetweenPixelsAndCropsInsideOnly)
{
    const Texture flag = makeFlag();
    EXPECT_EQ(flag.Sample(0, 0), Red);
    // Halfway up lies the seam between row 15 and row 16. Red 1 and red 0 average to 0.5, without
    // weighting by alpha.
    EXPECT_EQ(flag.Sample(1, 0.5f).r, 0.5f);
    // Pixel (1, 1) of a crop that starts at (30, 15) is pixel (31, 16) of the whole.
    EXPECT_EQ(flag.Crop(30, 15, 2, 2)->GetPixel(1, 1), flag.GetPixel(31, 16));
    // Three columns from 30 would end at 33, past the width of 32.
    EXPECT_THROW(flag.Crop(30, 15, 3, 2), OutOfRangeError);
}

TEST_F(PictureTest, SvgGivesBordersAndScaleAlsoToTheSpritesOfAnAtlas)
{
    // The stroke-width in front must not be taken for a width. With no width or height given, the
    // size comes from the viewBox.
    AddResource("Sheet.svg", R"(<?xml version="1.0"?>
        <svg stroke-width="9" viewBox="0 0 40 20" data-border='1 2 3 4' data-scale="2">
          <rect width="40" height="10" fill="#f00"/></svg>)");
    // An atlas entry is either a rectangle within the sheet, in units before scaling, or the name
    // of an entire sprite.
    AddResource("Icons.atlas.json",
                R"({"Sheet": "Sheet", "Sprites": {"top": {"Rect": [0, 10, 20, 10]}, "all": "Sheet"}})");

    const auto sheet = Resources::Load<Sprite>("Sheet");
    // The scale of 2 doubles pixels and borders, while the native size stays at 40 by 20.
    EXPECT_EQ(sheet->GetTexture()->Size(), Vector2(80, 40));
    EXPECT_EQ(sheet->NativeSize(), Vector2(40, 20));
    EXPECT_EQ(sheet->Shape().Border, Vector4(2, 4, 6, 8));
    // SVG counts y downwards, so its first 10 rows are the upper half here, texture rows 20 to 39.
    EXPECT_EQ(Resources::Load<Texture>("Sheet")->GetPixel(70, 30), Color32(Red));

    const auto atlas = Resources::Load<SpriteAtlas>("Icons");
    // Ten of 20 units up and 20 of 40 across give 0.5 each.
    EXPECT_EQ(atlas->GetSprite("top")->UvRect(), (Rect{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(atlas->GetSprite("top")->NativeSize(), Vector2(20, 10));
    EXPECT_EQ(atlas->GetSprite("all"), sheet);
    EXPECT_FALSE(atlas->GetSprite("other"));
}

TEST_F(PictureTest, DamagedOrOversizedFileIsAnErrorThatNamesIt)
{
    const std::string png = ImageFile::EncodePng(makeFlag());
    const std::string jpeg = ImageFile::EncodeJpeg(makeFlag());
    // One pixel wider than a texture can be, under a checksum that fits, so that only the size is wrong.
    const std::string tooWide = HandMadePictures::WithPngChunk(
        png, "IHDR", std::string("\0\0\x20\x01", 4) + HandMadePictures::PngChunkData(png, "IHDR").substr(4));
    // Each input goes with a part of the message it must cause. Among the SVG cases, 5000 at scale
    // 2 makes 10000 pixels, beyond the limit, and borders of 6 and 6 do not fit into a width of
    // 10.
    const struct {
        std::string bytes;
        const char* complaint;
    } cases[] = {
        {"", "not a PNG"},
        {"<html>404</html>", "not a PNG"},
        {png.substr(0, 12), "cut short"},
        {png.substr(0, png.size() / 2), "cut short"},
        {tooWide, "a side must be"},
        // A private chunk in front, whose bytes read as a size of 1x1.
        {std::string(png).insert(8, "\0\0\0\x08prVt\0\0\0\1\0\0\0\1\0\0\0\0", 20), "header"},
        {jpeg.substr(0, 40), "cut short"},
        {jpeg.substr(0, jpeg.size() - 10), "cut short"},
        {R"(<svg width="10" height="10"><rect)", "cut short"},
        {R"(<svg></svg>)", "a side must be"},
        {R"(<svg width="5000" height="10" data-scale="2"></svg>)", "a side must be"},
        {R"(<svg width="100%" height="10"></svg>)", "width"},
        {R"(<svg width="10" height="10" data-border="6 0 6 0"></svg>)", "borders"},
    };
    // The message must carry both the given name and the complaint, so that a bad file can be
    // found among many.
    for (const auto& c : cases)
        EXPECT_THAT([&] { ImageFile::Decode(c.bytes, "Art/Bad"); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr("Art/Bad"), HasSubstr(c.complaint))));
}

} // namespace
} // namespace Veltra
