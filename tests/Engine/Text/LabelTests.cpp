/*
 * Draws labels on a 200 by 200 canvas and judges them by the pixels of a screenshot, or by asking
 * which link lies at a point. Text is red, so counting red pixels measures the ink and the
 * in-between shades measure the blur. Both the plain Label and the SdfLabel go through the same
 * helper.
 */
#include "Engine/Text/Label.h"

#include "Engine/Render/Screen.h"
#include "Engine/Text/SdfLabel.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Support/EngineTest.h"
#include "Support/FixedWidthFont.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

class LabelTest : public EngineTest {
protected:
    template <class T = Label>
    Ref<T> addLabel(std::string text, int32_t size, const Rect& area = {0, 0, 200, 200})
    {
        const Ref<T> label = AddRect(canvas, area)->AddComponent<T>();
        label->SetText(std::move(text));
        label->SetFontSize(size);
        label->SetColor(Colors::Red);
        return label;
    }

    /// The pixels that are partly covered, against those that are fully covered.
    static float blur(const Screenshot& shot)
    {
        const int32_t solid = shot.Count(Colors::Red, 8);
        // The corner pixel stands for the background, so text in a shot that is measured must not
        // reach it.
        const int32_t clear = shot.Count(shot.At(0, 0), 8);
        return static_cast<float>(Screen::Width() * Screen::Height() - solid - clear) / static_cast<float>(solid);
    }

    Ref<SceneObject> canvas = MakeCanvas(200, 200);
};

TEST_F(LabelTest, StaysRightWhenAnotherLabelMakesTheTextureGrow)
{
    addLabel("龙", 60);
    const int32_t ink = Screenshot().Count(Colors::Red);
    ASSERT_GT(ink, 300);
    const int32_t side = Font::Default()->GetTexture()->Width();

    // This label starts at x 500, beyond the canvas, so the count of red changes only if the first
    // label is drawn wrongly from the grown texture.
    addLabel("天地玄黄宇宙洪荒日月盈昃", 200, {500, 0, 2000, 2000});
    EXPECT_EQ(Screenshot().Count(Colors::Red), ink);
    EXPECT_GT(Font::Default()->GetTexture()->Width(), side);
}

TEST_F(LabelTest, IsAsSharpOnAScaledCanvasAsAtTheSameSizeUnscaled)
{
    const Ref<Label> label = addLabel("田E", 100);
    const float unscaled = blur(Screenshot());

    label->SetFontSize(20);
    label->GetTransform()->Stretch();
    // The scaler makes 40 units fill 200 pixels, a factor of 5, so size 20 covers the same 100
    // pixels as before.
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({40, 40});
    EXPECT_NEAR(blur(Screenshot()), unscaled, 0.01f);
}

TEST_F(LabelTest, DistanceFieldsStaySharpWhenMagnified)
{
    const Ref<SdfLabel> label = addLabel<SdfLabel>("田", 10);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->GetTransform()->SetLocalScale(Vector3(16));
    const Screenshot shot;
    EXPECT_GT(shot.Count(Colors::Red), 4000);
    EXPECT_LT(blur(shot), 0.3f);
}

TEST_F(LabelTest, LinksAreHitByTheirCharactersAcrossLines)
{
    const Ref<SdfLabel> label =
        addLabel<SdfLabel>("12345678<link=\"a\">一二</link> <link=b>x</link>", 20, {50, 50, 100, 100});
    label->SetFont(FixedWidthFont<SdfFont>());
    // Latin characters are 10 wide and Chinese ones 20. The digits fill x 50 to 130 and 一 takes
    // 130 to 150 on the top line. 二 wraps to 50 to 70 on the line below, and after the space x
    // takes 80 to 90. The last two points lie on a digit and past the end of the second line.
    const std::pair<Vector2, int32_t> cases[] = {
        {{140, 140}, 0}, {{60, 120}, 0}, {{85, 120}, 1}, {{60, 140}, -1}, {{140, 120}, -1}};
    for (const auto& [point, link] : cases)
        EXPECT_EQ(label->FindLinkAt(point, nullptr), link) << point.x << ", " << point.y;
}

TEST_F(LabelTest, NoSizeAndNoScaleBreakNothing)
{
    addLabel("text 文字", 0, {0, 0, 0, 0});
    addLabel<SdfLabel>("<link=a>text", -5)->GetTransform()->SetLocalScale({});
    const Ref<Label> label = addLabel("<size=500>龙", 20);
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    Screen::SetSize(0, 0);
    Screenshot();
    // One NaN or infinity among the terms makes the whole sum not finite, so a single check covers
    // all three.
    for (const Vertex& vertex : label->Mesh().Vertices())
        EXPECT_TRUE(std::isfinite(vertex.Position.x + vertex.Position.y + vertex.Uv0.x));
}

} // namespace
} // namespace Veltra
