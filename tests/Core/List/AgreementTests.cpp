/*
 * Exercises the agreement viewer and the picture loader under it against a local test server. The
 * viewer's scroll list asks the loader for page pictures, and the loader downloads, checks,
 * decodes and caches them by address. Tests hold the server's answers to choose when a download
 * ends, and count its requests to tell a cached picture from a new download. The remaining tests
 * feed the loader damaged or oversized pictures, and open agreements that are shown as web pages.
 */
#include "Core/UI/Agreement/AgreementFacade.h"
#include "Core/UI/Agreement/RemoteImageLoader.h"
#include "Core/UI/Agreement/UI_Agreement.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/JpegFile.h"
#include "Support/HandMadePictures.h"
#include "Support/Pointer.h"
#include "Support/TestServer.h"
#include "Support/WindowSceneTest.h"

namespace Veltra::Core {
namespace {

class Agreements : public WindowSceneTest {
protected:
    Agreements()
    {
        // The base address ends in two slashes on purpose: the pages are still requested as
        // "/a/user/0.jpg" and so on. There is no entry for the children's agreement, which a later
        // test relies on.
        AddResource("Settings/AgreementSetting.json", R"({"BaseUrl": ")" + cdn.Url("/a//") + R"(", "Configs": [
            {"Type": "User", "Count": 9, "Height": 800, "Folder": "user", "ShowType": 2},
            {"Type": "Privacy", "ShowWebUrl": "https://example.test/privacy"}]})");
        // A page's width tells which one it is.
        for (int page = 0; page < 9; ++page)
            cdn.Answer(Format("/a/user/{0}.jpg", page), TestReply::Ok(ImageFile::EncodeJpeg(Texture(100 + page, 8))));
    }

    static Ref<ScrollList> scroller() { return WindowMgr::I().GetWindow<UI_Agreement>()->UIComp()->Scroller; }

    // Goes through the same loader as the viewer, so it can fill the cache beforehand, or join a
    // download of the viewer and return when that one has arrived.
    void fetch(int page) { Await(RemoteImageLoader::I().LoadTextureAsync(cdn.Url(Format("/a/user/{0}.jpg", page)))); }

    /// Waits for the page's picture.
    static float widthOfPage(int page)
    {
        const auto image = scroller()->GetCellViewAtDataIndex(page)->Owner()->GetComponentInChildren<Image>();
        StepUntil([&] { return image->IsEnabled(); });
        return image->GetTransform()->Size().x;
    }

    TestServer cdn;
};

TEST_F(Agreements, TheViewerDownloadsEachPageOnceAndDropsLateOnes)
{
    // The last pages are cached, so the first ones are sure to arrive after them, at cells that have been reused.
    fetch(7);
    fetch(8);
    // From here answers wait until Release(), so the first pages stay on their way while the list
    // is moved to its end.
    cdn.Hold();
    AgreementFacade::ShowUser();
    Settle();
    scroller()->ReloadData(1);
    cdn.Release();
    // These join the downloads that the viewer began, so once they return the late pictures have
    // arrived, and the cells for pages 7 and 8 must not have taken them.
    fetch(0);
    fetch(1);
    EXPECT_EQ(widthOfPage(7), 107);
    EXPECT_EQ(widthOfPage(8), 108);

    scroller()->ReloadData(0);
    EXPECT_EQ(widthOfPage(0), 100);
    EXPECT_EQ(widthOfPage(1), 101);
    // Two requests come from the fetches of pages 7 and 8, and two from the viewer for pages 0 and
    // 1. Scrolling back and fetching again add none.
    EXPECT_EQ(cdn.Requests().size(), 4u);

    // A tap outside the content closes the viewer.
    Pointer::Tap({5, 5});
    EXPECT_FALSE(WindowMgr::I().IsWindowExistsOrLoading<UI_Agreement>());
    AgreementFacade::ShowUser();
    AgreementFacade::Hide();
    // The count rises from 4 to 6, so the first two pages were no longer cached once the viewer
    // had closed. Hiding the viewer at once does not stop their requests from being made.
    StepUntil([&] { return cdn.Requests().size() == 6; });
    // Lets a page arrive when the window that asked for it is gone.
    fetch(0);
}

TEST_F(Agreements, AnAbandonedPageIsDecodedForARequestThatComesBeforeItArrives)
{
    const std::string url = cdn.Url("/a/user/0.jpg");
    cdn.Hold();
    const CancellationSource gone;
    const auto abandoned = RemoteImageLoader::I().LoadTextureAsync(url, gone.Token());
    gone.Cancel();
    // The caller's task ends at once, although the server is still holding the answer.
    EXPECT_TRUE(abandoned.IsCancelled());

    // Joins the download that the cancelled caller started, so cancelling a task must not throw
    // away the shared download or skip its decoding.
    const auto joined = RemoteImageLoader::I().LoadTextureAsync(url);
    // A download that ends after the cache was emptied still fills it.
    RemoteImageLoader::I().ReleaseAll();
    cdn.Release();
    const auto texture = Await(joined);
    EXPECT_EQ(texture->Width(), 100);
    // The same texture object comes back, and the single request below covers all three loads.
    EXPECT_EQ(Await(RemoteImageLoader::I().LoadTextureAsync(url)), texture);
    EXPECT_EQ(cdn.Requests().size(), 1u);
}

TEST_F(Agreements, AFailedPictureIsLoggedAndNotCached)
{
    // The two one-time answers are used up in order: the first load fails to download, the second
    // to decode, and the third gets the fixture's JPEG. The third could not succeed if either
    // failure had been cached.
    cdn.AnswerOnce("/a/user/0.jpg", TestReply::Failure(404));
    cdn.AnswerOnce("/a/user/0.jpg", TestReply::Ok("<html>"));
    const auto load = [&] { return Await(RemoteImageLoader::I().LoadSpriteAsync(cdn.Url("/a/user/0.jpg"))); };
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(load(), nullptr);
    EXPECT_NE(load(), nullptr);
    EXPECT_EQ(Logged("下载图片失败"), 1);
    EXPECT_EQ(Logged("解析图片失败"), 1);
}

TEST_F(Agreements, OnlyAPngOrJpegWithinTheCapIsDecoded)
{
    // Each call needs a path of its own, since a picture that was cached under the same address
    // would hide the new answer.
    const auto load = [&](const std::string& path, std::string body) {
        cdn.Answer(path, TestReply::Ok(std::move(body)));
        return Await(RemoteImageLoader::I().LoadTextureAsync(cdn.Url(path)));
    };
    const std::string png = ImageFile::EncodePng(Texture(30, 8));
    const std::string jpeg = ImageFile::EncodeJpeg(Texture(8, 8));
    // Padded after its end, where the decoder does not read, so that only its size is wrong.
    std::string large = jpeg;
    large.resize(50 << 20);
    std::string damagedData = HandMadePictures::PngChunkData(png, "IDAT");
    // The low four bits of a zlib stream's first byte name the compression method. Flipping them
    // turns 8, deflate, into 7, which PNG does not allow.
    damagedData[0] ^= 0x0F;
    std::string chunkPastTheEnd = png;
    // A chunk's length is stored in the four bytes before its type, highest byte first. These
    // bytes say 65536, far more than this small file holds. The count of 4 is needed because the
    // literal contains zero bytes.
    chunkPastTheEnd.replace(chunkPastTheEnd.find("IDAT") - 4, 4, "\0\x01\0\0", 4);
    // The header data starts with width and height in four bytes each. Both become 1 and the other
    // fields are kept, so the pixel data is larger than the header announces.
    const std::string oneByOne =
        std::string("\0\0\0\1\0\0\0\1", 8) + HandMadePictures::PngChunkData(png, "IHDR").substr(8);

    const struct {
        const char* name;
        std::string body;
        // The start of the expected log line, which tells the stage that must refuse the picture:
        // a file over the byte cap already fails as a download, the others fail in decoding.
        const char* line;
    } cases[] = {
        {"an SVG picture",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)",
         "解析图片失败"},
        {"an empty file", "", "解析图片失败"},
        {"a PNG cut short", png.substr(0, png.size() - 20), "解析图片失败"},
        {"50 MiB", large, "下载图片失败"},
        {"one byte over the cap", large.substr(0, RemoteImageLoader::MaxPictureBytes + 1), "下载图片失败"},
        {"a pixel over the cap", ImageFile::EncodePng(Texture(4097, 4096)), "解析图片失败"},
        {"a JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2), "解析图片失败"},
        {"a restart marker before the frame header", HandMadePictures::JpegWithDecoyFrame(4097, 4096), "解析图片失败"},
        {"a frame header after the end", std::string(jpeg).insert(2, "\xFF\xD9"), "解析图片失败"},
        {"more scans than the bound", HandMadePictures::LawfulProgressiveJpeg(8, 8, JpegFile::MaxScans + 1),
         "解析图片失败"},
        {"the other coefficients sent twice", HandMadePictures::PlainProgressiveJpeg(8, 8, 2), "解析图片失败"},
        {"coefficients refined to the last bit, then sent again",
         HandMadePictures::RefinedProgressiveJpeg(8, 8, JpegFile::MaxRefinements + 1), "解析图片失败"},
        {"arithmetic coding", HandMadePictures::ArithmeticProgressiveJpeg(8, 8, 1), "解析图片失败"},
        {"four colours whose coefficients need more memory than the picture",
         HandMadePictures::PlainProgressiveJpeg(4096, 4096, 0, 4), "解析图片失败"},
        {"a PNG whose compressed data is damaged", HandMadePictures::WithPngChunk(png, "IDAT", damagedData),
         "解析图片失败"},
        {"a PNG chunk that runs past the end", chunkPastTheEnd, "解析图片失败"},
        {"a PNG whose header is smaller than its data", HandMadePictures::WithPngChunk(png, "IHDR", oneByOne),
         "解析图片失败"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string path = Format("/a/bad/{0}.jpg", i);
        EXPECT_EQ(load(path, cases[i].body), nullptr);
        // Taking the line removes it from the log, so the next check proves that each bad picture
        // is reported exactly once.
        EXPECT_EQ(TakeLogged(cases[i].line + (": " + cdn.Url(path)), LogLevel::Error), 1);
        EXPECT_EQ(Logged(path), 0);
    }

    EXPECT_EQ(load("/a/good.png", png)->Width(), 30);
    // From here on pictures sit exactly on a limit whose next step up is refused above, so a bound
    // that is off by one fails on one side or the other.
    EXPECT_EQ(load("/a/at-the-cap.jpg", large.substr(0, RemoteImageLoader::MaxPictureBytes))->Width(), 8);
    const std::string scansAtTheBound = HandMadePictures::LawfulProgressiveJpeg(8, 8, JpegFile::MaxScans);
    EXPECT_EQ(load("/a/scans-at-the-bound.jpg", scansAtTheBound)->Width(), 8);
    // Its coefficients take half as much memory as its pixels.
    EXPECT_EQ(load("/a/grey-at-the-cap.jpg", HandMadePictures::PlainProgressiveJpeg(4096, 4096, 1))->Width(), 4096);
    const std::string refinedToTheLastBit = HandMadePictures::RefinedProgressiveJpeg(8, 8, JpegFile::MaxRefinements);
    EXPECT_EQ(load("/a/refined-to-the-last-bit.jpg", refinedToTheLastBit)->Width(), 8);
}

TEST_F(Agreements, AWebAgreementNeedsTheOpener)
{
    // An agreement without an entry in the settings is treated as a web page, and with no opener
    // set that is logged as an error.
    AgreementFacade::ShowChildren();
    EXPECT_EQ(Logged("Children 配置为网页展示", LogLevel::Error), 1);

    std::string opened;
    AgreementFacade::OnWebOpener() = [&](auto& url, auto& title) { opened = url + " " + title; };
    AgreementFacade::ShowPrivacy();
    // The settings give this agreement no title, so the opener receives "noConfig" in its place.
    EXPECT_EQ(opened, "https://example.test/privacy noConfig");
}

} // namespace
} // namespace Veltra::Core
