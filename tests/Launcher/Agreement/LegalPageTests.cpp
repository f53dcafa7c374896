#include "Engine/Base/Files.h"
#include "Engine/Render/ImageFile.h"
#include "Support/ScriptedLaunchTest.h"

namespace Veltra {
namespace {

using namespace testing;
using LegalPageTest = ScriptedLaunchTest;

const std::string UserPages = "/T7_Debug/Agreement/v2/user/";

/// How many pixels of the picture are within 40 of `color` in each channel.
int32_t countOf(const Texture& picture, Color32 color)
{
    int32_t count = 0;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const Color32 pixel = picture.GetPixel(x, y);
            count += std::abs(pixel.r - color.r) < 40 && std::abs(pixel.g - color.g) < 40 &&
                     std::abs(pixel.b - color.b) < 40;
        }
    }
    return count;
}

TEST_F(LegalPageTest, APageThatIsNotAJpegOrPngIsNotDrawnWhileAGenuineOneIs)
{
    // Each page of a colour that nothing else on the screen has, so that the screenshot tells which were drawn.
    const Color32 magenta{0xFF, 0, 0xFF, 0xFF}, green{0, 0xFF, 0, 0xFF};
    Texture page(760, 800);
    for (int32_t y = 0; y < page.Height(); ++y)
        for (int32_t x = 0; x < page.Width(); ++x)
            page.SetPixel(x, y, green);
    TestBackend backend;
    backend.Answer(UserPages + "0.jpg",
                   TestReply::Ok(R"(<svg xmlns="http://www.w3.org/2000/svg" width="760" )"
                                 R"(height="800"><rect width="760" height="800" fill="#F0F"/></svg>)"));
    backend.Answer(UserPages + "1.jpg", TestReply::Ok(ImageFile::EncodeJpeg(page)));

    const std::string shot = PicturePath("agreement-refused-and-genuine-page");
    const std::string log = Play(backend,
                                 UntilSignedIn + "tap BtnGallery\ntap TabWidget\ntap BtnAgreement\n" +
                                     "wait-log 解析图片失败\nwait 1\nscreenshot " + shot + "\n",
                                 {"--screen", "720x1280"});

    EXPECT_THAT(Strings::Split(log, '\n'),
                Contains(HasSubstr("[RemoteImageLoader] 解析图片失败: " + backend.Url(UserPages + "0.jpg"))).Times(1));
    EXPECT_THAT(log, Not(HasSubstr("[RemoteImageLoader] 下载图片失败")));
    EXPECT_THAT(backend.RequestsWith(UserPages + "1.jpg"), SizeIs(1));
    const auto picture = ImageFile::Decode(Files::Read(shot), shot);
    EXPECT_EQ(countOf(*picture, magenta), 0);
    EXPECT_GT(countOf(*picture, green), 20'000);
}

} // namespace
} // namespace Veltra
