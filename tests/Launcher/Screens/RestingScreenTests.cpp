#include "Engine/Base/Files.h"
#include "Engine/Render/ImageFile.h"
#include "Support/ScriptedLaunchTest.h"

namespace Veltra {
namespace {

using Dev::UpdatePolicy;
using RestingScreenTest = ScriptedLaunchTest;

/// The share of pixels in which the two pictures differ by more than a rounding in some channel.
double changedShare(const std::string& file, const std::string& otherFile)
{
    const auto picture = ImageFile::Decode(Files::Read(file), file);
    const auto other = ImageFile::Decode(Files::Read(otherFile), otherFile);
    int32_t count = 0;
    for (int32_t y = 0; y < picture->Height(); ++y) {
        for (int32_t x = 0; x < picture->Width(); ++x) {
            const Color32 a = picture->GetPixel(x, y), b = other->GetPixel(x, y);
            count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
        }
    }
    return static_cast<double>(count) / (picture->Width() * picture->Height());
}

// A run with nobody to play takes its picture as soon as it reads "waits for the player", so by then the screen that
// waits has stopped moving: a second later it looks the same.
TEST_F(RestingScreenTest, AScreenThatWaitsForThePlayerHasFinishedOpening)
{
    const struct {
        std::string name;
        UpdatePolicy policy;
        bool isGatewayDown;
    } cases[] = {
        {"home", UpdatePolicy::None, false},
        {"update", UpdatePolicy::Recommended, false},
        {"alert", UpdatePolicy::None, true},
    };
    for (const auto& c : cases) {
        TestBackend backend(c.policy);
        if (c.isGatewayDown)
            backend.AnswerOnce(AppInfoRoute, TestReply::Failure(503));
        const std::string atOnce = PicturePath("rest-" + c.name), later = PicturePath("rest-" + c.name + "-later");
        Play(backend, "wait-log waits for the player\nscreenshot " + atOnce + "\nwait 1\nscreenshot " + later);
        EXPECT_LT(changedShare(atOnce, later), 0.001) << c.name;
    }
}

} // namespace
} // namespace Veltra
