/*
 * Checks what a Font hands out for a character: the Glyph's area on screen, its place in the
 * texture, and the errors of assets that cannot be loaded. The shipped fonts are held to rough
 * ranges. The last test takes a fixed-width font, so that the glyphs that fill the texture can be
 * counted exactly.
 */
#include "Engine/Text/Font.h"

#include "Engine/Base/Errors.h"
#include "Engine/Content/Resources.h"
#include "Engine/Render/Texture.h"
#include "Support/EngineTest.h"
#include "Support/FixedWidthFont.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using FontTest = EngineTest;

TEST_F(FontTest, ShippedFontDrawsEveryScriptAndAReplacement)
{
    const auto font = Resources::Load<Font>("Font/aot_zh");
    ASSERT_TRUE(font);
    // The font lacks this emoji, so its area is that of the replacement, which no real letter
    // below may share.
    const Glyph replacement = font->Request(U'\U0001F9FF', FontStyle::Normal, 40, 1);
    EXPECT_GT(replacement.Area.width, 0);
    for (const char32_t code : {U'g', U'é', U'œ', U'龙'}) {
        const Glyph glyph = font->Request(code, FontStyle::Normal, 40, 1);
        EXPECT_GT(glyph.Area.height, 20) << static_cast<int>(code);
        EXPECT_NE(glyph.Area, replacement.Area) << static_cast<int>(code);
    }
}

TEST_F(FontTest, OnlyTheChineseFontHasFullWidthQuotationMarks)
{
    const auto widthIn = [](const char* font) {
        return Resources::Load<Font>(font)->Face().Advance(U'’', FontStyle::Normal);
    };
    EXPECT_GT(widthIn("Font/aot_zh"), 0.9f);
    EXPECT_LT(widthIn("Font/aot_fr"), 0.4f);
    EXPECT_LT(widthIn("Font/aot_en"), 0.4f);
}

TEST_F(FontTest, GlyphsHaveATexelForEachScreenPixel)
{
    for (const float scale : {0.8f, 1.0f, 2.5f}) {
        const Glyph glyph = Font::Default()->Request(U'国', FontStyle::Normal, 50, scale);
        // Uv is a share of the texture, so it is multiplied by the size read after the request,
        // which may have made the texture grow. An area 46 wide at scale 2.5 must own 115 texels.
        EXPECT_NEAR(glyph.Uv.width * Font::Default()->GetTexture()->Size().x, glyph.Area.width * scale, 0.01f);
        EXPECT_NEAR(glyph.Area.width, 45, 5);
    }
}

TEST_F(FontTest, BadFontsAreErrorsThatNameTheirFile)
{
    const auto naming = [](const char* file) { return testing::ThrowsMessage<Error>(testing::HasSubstr(file)); };
    // Even where the fault lies in what the JSON points to, the error must name the JSON.
    for (const char* json :
         {"{", R"({"File": "absent.ttf"})", R"({"File": "wqy-microhei.ttc", "Substitutes": {"a": ""}})",
          R"({"File": "truetype/wqy/wqy-microhei.ttc"})"}) {
        AddResource("Font/Bad.font.json", json);
        EXPECT_THAT([] { Resources::Load<Font>("Font/Bad"); }, naming("Bad.font.json")) << json;
    }
    const std::string damaged = WriteFile("damaged.ttf", std::string(4000, 'x'));
    EXPECT_THAT([&] { Typeface::Open(damaged); }, naming("damaged.ttf"));
}

TEST_F(FontTest, AFullTextureIsEmptiedOnceAFrame)
{
    const auto font = FixedWidthFont();
    const auto hasInk = [&](char32_t code) { return font->Request(code, FontStyle::Normal, 256, 1).Area.width > 0; };
    // The largest texture holds 15 by 15 of these.
    int drawn = 0;
    for (char32_t code = 0x4E00; code < 0x4E00 + 500; ++code)
        drawn += hasInk(code);
    // The first 225 codes fill the texture, the next one empties it and 225 fit again, and the
    // last 50 get no area.
    EXPECT_EQ(drawn, 2 * 15 * 15);
    Step();
    EXPECT_TRUE(hasInk(0x4E00 + 499));
}

} // namespace
} // namespace Veltra
