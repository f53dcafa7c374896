#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/JpegFile.h"
#include "Support/HandMadePictures.h"
#include "Support/ScriptedLaunchTest.h"

namespace Veltra {
namespace {

using namespace testing;
using LegalPageTest = ScriptedLaunchTest;

const std::string UserPages = "/T7_Debug/Agreement/v2/user/";
const std::string ToTheUserAgreement = "tap BtnGallery\ntap TabWidget\ntap BtnAgreement\n";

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

/// The refusals of the pages, in the order logged.
std::vector<std::string> refusalsIn(const std::string& log)
{
    std::vector<std::string> refusals;
    for (const std::string& line : Strings::Split(log, '\n'))
        if (Strings::Contains(line, "[RemoteImageLoader] 解析图片失败: "))
            refusals.push_back(line);
    return refusals;
}

TEST_F(LegalPageTest, APageThatLiesAboutItsSizeIsRefusedBeforeItIsDecoded)
{
    // Its compressed data damaged from the first byte, which the decoder would once have said on standard error.
    const std::string png = ImageFile::EncodePng(Texture(760, 800));
    std::string data = HandMadePictures::PngChunkData(png, "IDAT");
    data[0] ^= 0x0F;
    TestBackend backend;
    backend.Answer(UserPages + "1.jpg", TestReply::Ok(HandMadePictures::WithPngChunk(png, "IDAT", data)));
    const auto launchWith = [&](std::string page, int refusals) {
        backend.Answer(UserPages + "0.jpg", TestReply::Ok(std::move(page)));
        std::string script = UntilSignedIn + ToTheUserAgreement;
        for (int refusal = 0; refusal < refusals; ++refusal)
            script += "wait-log 解析图片失败\n";
        return Launch(backend, script + "wait 1\n", {"--screen", "720x1280"});
    };

    const LauncherRun genuine = launchWith(ImageFile::EncodeJpeg(Texture(760, 800)), 1);
    // The restart marker leads a reader that takes every marker to carry a length to a frame header of 760 x 800.
    const LauncherRun lying = launchWith(HandMadePictures::JpegWithDecoyFrame(8000, 6000), 2);

    EXPECT_THAT(refusalsIn(genuine.Log), ElementsAre(AllOf(HasSubstr(backend.Url(UserPages + "1.jpg")),
                                                           HasSubstr("its pixels cannot be read: IDAT: "))));
    EXPECT_THAT(refusalsIn(lying.Log),
                UnorderedElementsAre(HasSubstr(backend.Url(UserPages + "1.jpg")),
                                     AllOf(HasSubstr(backend.Url(UserPages + "0.jpg")), HasSubstr("8000x6000"))));
    for (const LauncherRun* run : {&genuine, &lying})
        EXPECT_THAT(run->Log, Not(HasSubstr("libpng"))) << run->Log;
    // Decoded, it would have taken some 180 MiB.
    EXPECT_LE(lying.Use.PeakMemoryBytes, genuine.Use.PeakMemoryBytes + (64 << 20));
}

TEST_F(LegalPageTest, APageOfEndlessScansIsRefusedCheaplyWhileTheFramesGoOn)
{
    TestBackend backend;
    backend.Answer(UserPages + "0.jpg", TestReply::Ok(HandMadePictures::PlainProgressiveJpeg(4096, 4096, 30'000)));
    // Four times as long, so that it arrives after the other; it is refused as soon as it is looked at.
    backend.Answer(UserPages + "1.jpg", TestReply::Ok(std::string(4 << 20, '<')));

    const LauncherRun run =
        Launch(backend,
               UntilSignedIn + ToTheUserAgreement + "wait-log 解析图片失败: " + backend.Url(UserPages + "1.jpg") +
                   "\nwait-log 解析图片失败: " + backend.Url(UserPages + "0.jpg") + "\n",
               {"--screen", "720x1280"});

    // Held by a decode on the main thread, the game would have seen to the other page only after this one.
    EXPECT_THAT(refusalsIn(run.Log), ElementsAre(HasSubstr(backend.Url(UserPages + "1.jpg")),
                                                 AllOf(HasSubstr(backend.Url(UserPages + "0.jpg")),
                                                       HasSubstr(Format("more than {0} scans", JpegFile::MaxScans)))));
    EXPECT_LT(run.Use.CpuSeconds, 5);
}

TEST_F(LegalPageTest, PagesThatCostFarMoreThanTheirPixelsAreRefusedCheaply)
{
    // As many refinements as the bound on scans leaves room for: 43 KiB that would have held a worker for 5 s, and been
    // shown.
    const int32_t refinements = (JpegFile::MaxScans - 2) / 14 * 13;
    TestBackend backend;
    backend.Answer(UserPages + "0.jpg",
                   TestReply::Ok(HandMadePictures::RefinedProgressiveJpeg(4096, 4096, refinements)));
    // Some 4 GiB to inflate after its one pixel, which would have held a worker for 12 s.
    backend.Answer(UserPages + "1.jpg", TestReply::Ok(HandMadePictures::PngThatInflatesOn(4 << 20)));

    const LauncherRun run =
        Launch(backend, UntilSignedIn + ToTheUserAgreement + "wait-log 解析图片失败\nwait-log 解析图片失败\n",
               {"--screen", "720x1280"});

    EXPECT_THAT(refusalsIn(run.Log),
                UnorderedElementsAre(AllOf(HasSubstr(backend.Url(UserPages + "0.jpg")),
                                           HasSubstr(Format("more than {0} times", JpegFile::MaxRefinements))),
                                     AllOf(HasSubstr(backend.Url(UserPages + "1.jpg")),
                                           HasSubstr("its compressed data goes on past its pixels"))));
    EXPECT_LT(run.Use.CpuSeconds, 5);
}

} // namespace
} // namespace Veltra
