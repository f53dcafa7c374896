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
    // Each scan sends what none before it has, so that only their number is refused, after a second of work.
    TestBackend backend;
    backend.Answer(UserPages + "0.jpg",
                   TestReply::Ok(HandMadePictures::LawfulProgressiveJpeg(4096, 4096, JpegFile::MaxScans + 1)));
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
    // shown. After the thirteenth, the coefficients are sent over again.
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
                                           HasSubstr("it sends a coefficient again, in scan 16")),
                                     AllOf(HasSubstr(backend.Url(UserPages + "1.jpg")),
                                           HasSubstr("its compressed data goes on past its pixels"))));
    EXPECT_LT(run.Use.CpuSeconds, 5);
}

TEST_F(LegalPageTest, PagesInArithmeticCodingOrThatSendScansAgainCostNoMoreThanAGenuineOne)
{
    TestBackend backend;
    const auto launchWith = [&](std::string first, std::string second) {
        backend.Answer(UserPages + "0.jpg", TestReply::Ok(std::move(first)));
        backend.Answer(UserPages + "1.jpg", TestReply::Ok(std::move(second)));
        return Launch(backend, UntilSignedIn + ToTheUserAgreement + "wait 2\n", {"--screen", "720x1280"});
    };
    const std::string genuinePage = ImageFile::EncodeJpeg(Texture(760, 800));
    const LauncherRun genuine = launchWith(genuinePage, genuinePage);
    // Arithmetic coding has no runs of blocks that end at once: after the first, each scan decodes every block. The
    // scan of all the other coefficients sent 255 times, or each of them sent by itself and refined.
    const LauncherRun resent = launchWith(HandMadePictures::ArithmeticProgressiveJpeg(4096, 4096, 255),
                                          HandMadePictures::PlainProgressiveJpeg(4096, 4096, 3));
    const LauncherRun lawful = launchWith(HandMadePictures::LawfulArithmeticJpeg(4096, 4096, 256), genuinePage);

    const std::string first = backend.Url(UserPages + "0.jpg"), second = backend.Url(UserPages + "1.jpg");
    EXPECT_THAT(refusalsIn(genuine.Log), IsEmpty());
    EXPECT_THAT(refusalsIn(resent.Log),
                UnorderedElementsAre(AllOf(HasSubstr(first), HasSubstr("arithmetic coded")),
                                     AllOf(HasSubstr(second), HasSubstr("it sends a coefficient again, in scan 3"))));
    EXPECT_THAT(refusalsIn(lawful.Log), ElementsAre(AllOf(HasSubstr(first), HasSubstr("arithmetic coded"))));
    for (const LauncherRun* costly : {&resent, &lawful}) {
        EXPECT_LT(costly->Use.CpuSeconds, genuine.Use.CpuSeconds + 2);
        EXPECT_LT(costly->Use.WallSeconds, genuine.Use.WallSeconds + 3);
    }
}

TEST_F(LegalPageTest, AProgressivePageWhoseCoefficientsOutgrowTheLargestPictureIsRefusedBeforeTheyAreHeld)
{
    TestBackend backend;
    const auto launchWith = [&](std::string page) {
        backend.Answer(UserPages + "0.jpg", TestReply::Ok(std::move(page)));
        return Launch(backend, UntilSignedIn + ToTheUserAgreement + "wait 2\n", {"--screen", "720x1280"});
    };
    const LauncherRun baseline = launchWith(HandMadePictures::PlainBaselineJpeg(4096, 4096, 4));
    // Its coefficients take 128 MiB, twice as much as its pixels.
    const LauncherRun fourColours = launchWith(HandMadePictures::PlainProgressiveJpeg(4096, 4096, 0, 4));
    const LauncherRun grey = launchWith(HandMadePictures::PlainProgressiveJpeg(4096, 4096, 1));

    EXPECT_THAT(refusalsIn(baseline.Log), IsEmpty());
    EXPECT_THAT(refusalsIn(fourColours.Log), ElementsAre(AllOf(HasSubstr(backend.Url(UserPages + "0.jpg")),
                                                               HasSubstr("decoding it takes more than 64 MiB"))));
    EXPECT_THAT(refusalsIn(grey.Log), IsEmpty());
    EXPECT_LE(fourColours.Use.PeakMemoryBytes, baseline.Use.PeakMemoryBytes + (16 << 20));
}

TEST_F(LegalPageTest, ADecodeStopsOnceTheViewerClosesOrTheGameQuits)
{
    TestBackend backend;
    // The viewer shows two pages. The second is refused as soon as it arrives, when the first is decoding.
    backend.Answer(UserPages + "1.jpg", TestReply::Ok("<html>"));
    const std::string untilDecoding = UntilSignedIn + ToTheUserAgreement + "wait-log 解析图片失败\n";
    const auto launchWith = [&](const std::string& page, const std::string& then) {
        backend.Answer(UserPages + "0.jpg", TestReply::Ok(page));
        return Launch(backend, untilDecoding + then, {"--screen", "720x1280"});
    };
    const std::string genuinePage = ImageFile::EncodeJpeg(Texture(760, 800));
    // As much work as a page within the bounds can take: a second of CPU, of which a tap takes a third to close the
    // viewer. Left to decode, it is drawn at that cost.
    const std::string costlyPage = HandMadePictures::LawfulProgressiveJpeg(4096, 4096, JpegFile::MaxScans);
    const LauncherRun drawn = launchWith(costlyPage, "wait 3\n");
    const LauncherRun genuineDrawn = launchWith(genuinePage, "wait 3\n");
    EXPECT_THAT(refusalsIn(drawn.Log), ElementsAre(HasSubstr(backend.Url(UserPages + "1.jpg"))));
    EXPECT_GT(drawn.Use.CpuSeconds, genuineDrawn.Use.CpuSeconds + 0.6);
    EXPECT_LT(drawn.Use.CpuSeconds, genuineDrawn.Use.CpuSeconds + 2);

    for (const std::string then : {"tap BtnClose\nwait 2\n", ""}) {
        SCOPED_TRACE(then.empty() ? "quitting" : "closing");
        const LauncherRun genuine = launchWith(genuinePage, then);
        const LauncherRun costly = launchWith(costlyPage, then);
        EXPECT_THAT(refusalsIn(costly.Log), ElementsAre(HasSubstr(backend.Url(UserPages + "1.jpg"))));
        EXPECT_LT(costly.Use.CpuSeconds, genuine.Use.CpuSeconds + 0.7);
        EXPECT_LT(costly.Use.WallSeconds, genuine.Use.WallSeconds + 1);
    }
}

} // namespace
} // namespace Veltra
