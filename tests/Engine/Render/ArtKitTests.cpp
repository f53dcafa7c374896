/*
 * Loads the art sprites by name, checks that they are not blank, and lays them out on one canvas
 * for a screenshot. A point on the bare panel and a count of black pixels then judge the picture
 * as a whole.
 */
#include "Engine/Content/Resources.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

using ArtKitTest = EngineTest;

// Run with VELTRA_TEST_SHOTS set to see the whole kit on one screen.
TEST_F(ArtKitTest, EveryPieceLoadsAndShows)
{
    // Areas are x, y, width and height from the bottom left, and the table order is the order of
    // adding, so the background comes first. It reaches from -220 to 2140, which is 220 beyond the
    // 1920 high canvas at both ends.
    const struct {
        std::string name;
        Rect area;
    } pieces[] = {
        {"Background", {0, -220, 1080, 2360}},  {"Logo", {85, 1560, 910, 340}},
        {"Panel", {80, 380, 920, 1060}},        {"Ribbon", {170, 1335, 740, 170}},
        {"ButtonClose", {900, 1340, 120, 124}}, {"TabOn", {190, 1196, 240, 110}},
        {"TabOff", {436, 1196, 240, 110}},      {"PanelInset", {150, 900, 780, 300}},
        {"ItemFrame", {190, 960, 180, 180}},    {"Coin", {216, 988, 128, 128}},
        {"Gem", {390, 988, 128, 128}},          {"Star", {520, 988, 128, 128}},
        {"Lock", {650, 988, 128, 128}},         {"Check", {780, 988, 128, 128}},
        {"ProgressTrack", {150, 800, 780, 68}}, {"ProgressFill", {160, 814, 500, 44}},
        {"ButtonBlue", {150, 650, 250, 110}},   {"ButtonRed", {415, 650, 250, 110}},
        {"ButtonGrey", {680, 650, 250, 110}},   {"ButtonOrange", {150, 470, 370, 150}},
        {"ButtonGreen", {560, 470, 370, 150}},  {"Toast", {200, 230, 680, 112}},
        {"Spinner", {460, 40, 160, 160}},       {"Rounded", {120, 60, 260, 120}},
        {"Circle", {760, 50, 140, 140}},
    };
    const auto root = MakeCanvas(1080, 1920);
    for (const auto& piece : pieces) {
        const auto sprite = Resources::Load<Sprite>("Art/" + piece.name);
        // Ends the test here, as the next lines use the sprite.
        ASSERT_TRUE(sprite) << piece.name;
        const auto alphaOf = [&](float u, float v) { return sprite->GetTexture()->Sample(u, v).a; };
        // Two points are sampled because a piece may be see-through in its middle; one nearly
        // opaque point is enough.
        EXPECT_GT(std::max(alphaOf(0.5f, 0.5f), alphaOf(0.5f, 0.86f)), 0.8f) << piece.name << " is blank";

        const auto image = AddImage(root, piece.area);
        image->SetSprite(sprite);
        image->SetType(ImageType::Sliced);
    }
    const Screenshot shot;
    // This point lies on the panel, to the right of TabOff, above PanelInset and below the ribbon,
    // so the panel's own colour must show.
    EXPECT_TRUE(shot.Shows(800, 1260, Color32(0xFF, 0xF6, 0xE0, 255)));
    EXPECT_EQ(shot.Count(Color::Black()), 0);
}

} // namespace
} // namespace Veltra
