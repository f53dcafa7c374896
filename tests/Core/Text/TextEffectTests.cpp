#include "Core/UI/Text/TextProRuntimeInit.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Support/Screenshot.h"
#include "TextProTest.h"

namespace Veltra::Core::UI {
namespace {

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

class TextEffectTest : public TextProTest {
protected:
    /// With a gradient from red over green to blue.
    Ref<TextPro> makeEffectLabel(const std::string& effect, const std::string& fields = "")
    {
        return makeLabel(fields, R"("TextEffect": {"m_UseTextEffect": true, "m_TopColor": "#FF0000",
            "m_MiddleColor": "#00FF00", "m_BottomColor": "#0000FF", )" +
                                     effect + "}");
    }

    static Ref<TextEffect> effectOf(const Ref<TextPro>& label) { return label->Owner()->GetComponent<TextEffect>(); }
    static Vector2 at(const Vertex& vertex) { return vertex.Position; }
};

TEST_F(TextEffectTest, SpacingAddsUpAcrossLines)
{
    const auto mesh =
        meshOf(makeLabel(R"("m_TextSpacingExtend": {"m_UseTextSpacing": true, "m_TextSpacing": 2})"), "ab\nc");
    EXPECT_EQ(at(mesh[1]), Vector2(10, 100));
    EXPECT_EQ(at(mesh[7]), Vector2(12, 80));
    EXPECT_EQ(at(mesh[12]), Vector2(6, 80));
}

TEST_F(TextEffectTest, CornerColoursBlendOverTheRectangle)
{
    const auto label = makeLabel(R"("m_Color": "#000033", "m_VertexColorExtend": {"m_UseVertexColor": true,
        "m_VertexTopLeft": "#FF0000", "m_VertexTopRight": "#00FF00", "m_VertexBottomLeft": "#00000000"})");
    // The character covers (0, 80) to (20, 100).
    EXPECT_EQ(meshOf(label, "一")[1].Color, Color32(204, 51, 51, 255));
    label->GetVertexColorExtend().SetVertexColorOffset({-0.5f, 0});
    EXPECT_EQ(meshOf(label, "一")[1].Color, Color32(102, 153, 51, 255));
    label->GetVertexColorExtend().SetVertexColorOffset({});
    label->GetVertexColorExtend().SetVertexColorFilter(ColorFilterType::OverLap);
    EXPECT_EQ(meshOf(label, "一")[3].Color, Color32(163, 0, 10, 255));
}

TEST_F(TextEffectTest, OutlinePartPutsFourFadedCopiesBeneathTheText)
{
    const auto label = makeLabel(R"("m_Color": "#FFFFFF80", "m_TextOutlineExtend": {"m_UseOutline": true})");
    label->TextOutlineHandler().SetEffectDistance({2, -700});
    const auto mesh = meshOf(label, "ab");
    ASSERT_EQ(mesh.size(), 5u * 12);
    const Vector2 corners[] = {{2, -500}, {2, 700}, {-2, -500}, {-2, 700}, {0, 100}};
    for (size_t copy = 0; copy < 5; ++copy) {
        EXPECT_EQ(at(mesh[copy * 12]), corners[copy]);
        EXPECT_EQ(mesh[copy * 12].Color, copy < 4 ? Color32(0, 0, 0, 64) : Color32(255, 255, 255, 128));
    }
}

TEST_F(TextEffectTest, EachShadowLayerDoublesTheMeshWhileTheEffectIsOn)
{
    const auto label = makeEffectLabel(R"("m_GradientType": "OneColor")",
                                       R"("m_TextShadowExtend": {"m_UseShadow": true, "m_EffectDistance": [10, -10]})");
    TextShadowExtend& shadow = label->TextShadowHandler();
    EXPECT_EQ(at(meshOf(label, "a")[0]), Vector2(10, 90));

    shadow.SetUseSharpness(true);
    auto mesh = meshOf(label, "a");
    ASSERT_EQ(mesh.size(), 8u * 6);
    EXPECT_EQ(at(mesh[0]), Vector2(17, 83));
    EXPECT_EQ(mesh[6 * 6].Color.a, 76);
    EXPECT_EQ(at(mesh[7 * 6]), Vector2(0, 100));

    shadow.SetUseBlur(true);
    shadow.SetBlurSamples(2);
    EXPECT_FALSE(shadow.UseSharpness());
    mesh = meshOf(label, "a");
    ASSERT_EQ(mesh.size(), 4u * 6);
    EXPECT_EQ(at(mesh[2 * 6]), Vector2(5, 95));
    EXPECT_EQ(mesh[2 * 6].Color.a, 225);

    effectOf(label)->SetUserEffect(false);
    EXPECT_EQ(meshOf(label, "a").size(), 4u);
}

TEST_F(TextEffectTest, ThreeColoursCutTheGlyphButNotItsOutlineCopies)
{
    const auto label =
        makeEffectLabel(R"("m_GradientType": "ThreeColor", "m_EnableOutLine": true, "m_OutLineWidth": 2)");
    const auto mesh = meshOf(label, "a");
    ASSERT_EQ(mesh.size(), 4u * 4 + 8);
    const Vector2 offsets[] = {{-2, 2}, {2, 2}, {-2, -2}, {2, -2}};
    for (size_t copy = 0; copy < 4; ++copy) {
        EXPECT_EQ(at(mesh[copy * 4]), Vector2(0, 100) + offsets[copy]);
        EXPECT_EQ(at(mesh[copy * 4 + 2]), Vector2(10, 80) + offsets[copy]);
    }
    const Color32 colors[] = {Red, Red, Green, Green, Green, Green, Blue, Blue};
    const float heights[] = {100, 100, 89.95f, 90, 90, 89.95f, 80, 80};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(mesh[16 + i].Color, colors[i]) << i;
        EXPECT_FLOAT_EQ(mesh[16 + i].Position.y, heights[i]) << i;
    }
    EXPECT_FLOAT_EQ(mesh[19].Uv0.y, (mesh[16].Uv0.y + mesh[23].Uv0.y) / 2);
}

TEST_F(TextEffectTest, TheGradientKeepsTheOutlinePartsQuadsWhole)
{
    const auto mesh = meshOf(
        makeEffectLabel(R"("m_GradientType": "TwoColor")", R"("m_TextOutlineExtend": {"m_UseOutline": true})"), "a");
    ASSERT_EQ(mesh.size(), 5u * 4);
    EXPECT_EQ(at(mesh[16]), Vector2(0, 100));
    EXPECT_EQ(at(mesh[19]), Vector2(0, 80));
}

TEST_F(TextEffectTest, ShaderOutlineGrowsGlyphsAndTheirTextureCoordinates)
{
    const auto label = makeEffectLabel(R"("m_EnableOutLine": true, "m_OutLineWidth": 2, "m_OutLineColor": "#3366CC")");
    effectOf(label)->SetShaderOutLine(true);
    const auto mesh = meshOf(label, "a ");
    const std::span<const TextVertex> plain = label->Layout().Vertices();
    const Vector2 span = plain[1].Uv - plain[3].Uv;

    const Vertex& topLeft = mesh[0];
    EXPECT_EQ(at(topLeft), Vector2(-2, 102));
    EXPECT_FLOAT_EQ(topLeft.Uv0.x, plain[0].Uv.x - span.x * 2 / 10);
    EXPECT_FLOAT_EQ(topLeft.Uv0.y, plain[0].Uv.y + span.y * 2 / 18) << "an edge of 20 counts as 18";
    EXPECT_EQ(topLeft.Uv1, Vector4(plain[3].Uv, 0, 0));
    EXPECT_EQ(topLeft.Uv2, Vector4(plain[1].Uv, 0, 0));
    EXPECT_EQ(topLeft.Uv3 + topLeft.Tangent, Vector4(0.2f, 0.4f, 0.8f, 1));
    EXPECT_EQ(topLeft.Normal.z, 2);
    for (const Vertex& ofSpace : mesh.subspan(6))
        EXPECT_EQ(ofSpace.Uv0, Vector4());
}

TEST_F(TextEffectTest, TheShaderDrawsTheOutlineAroundAGlyphAndNotAcrossIt)
{
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({50, 50});
    const auto label = makeLabel(R"("m_Alignment": "MiddleCenter")", R"("TextProOutLine": {"graphic": "."},
        "TextEffect": {"m_UseTextEffect": true, "m_EnableOutLine": true, "m_OpenShaderOutLine": true, "m_OutlineEx": ".",
                       "m_OutLineWidth": 3, "m_OutLineColor": "#FF0000"})");
    label->GetTransform()->Stretch();
    label->SetFontSize(16);
    label->SetText("一");
    // At four pixels to a unit, the glyph covers 68 to 132 on both axes.
    for (const GradientType gradient : {GradientType::TwoColor, GradientType::ThreeColor}) {
        effectOf(label)->SetGradientType(gradient);
        effectOf(label)->Refresh();
        const Screenshot shot(EnumName(gradient));
        EXPECT_EQ(shot.CountIn({69, 69, 62, 62}, White), 62 * 62);
        EXPECT_EQ(shot.CountIn({57, 69, 10, 62}, Red), 10 * 62);
        EXPECT_EQ(shot.CountIn({69, 133, 62, 10}, Red), 62 * 10);
        EXPECT_NE(shot.At(57, 57), Red) << "corners are round";
    }
}

TEST_F(TextEffectTest, AlphaIsClampedAndGoesToABoundGradient)
{
    const auto plain = makeLabel();
    for (const auto& [alpha, byte] : {std::pair{0.5f, 127}, {2.0f, 255}, {-1.0f, 0}}) {
        plain->SetTextAlpha(alpha);
        EXPECT_EQ(Color32(plain->GetColor()).a, byte);
    }

    const std::string part = R"("m_TextEffectExtend": {"m_UseTextEffect": true, "m_GradientType": "TwoColor")";
    for (const bool isBound : {false, true}) {
        const auto label =
            makeEffectLabel(R"("m_EnableOutLine": true)", part + (isBound ? R"(, "m_TextEffect": "."})" : "}"));
        meshOf(label, "a");
        label->SetOutLineColor(Green);
        label->SetTextAlpha(0.5f);
        Step();
        EXPECT_EQ(label->Mesh().Vertices()[0].Color, isBound ? Color32(0, 255, 0, 127) : Color32(0, 0, 0, 255));
        EXPECT_EQ(label->Mesh().Vertices()[16].Color, isBound ? Color32(255, 0, 0, 127) : Red);
    }
}

TEST_F(TextEffectTest, StartUpBindsOnlyLabelsThatHaveNoEffectYet)
{
    const std::string part = R"("m_TextEffectExtend": {"m_UseTextEffect": true})";
    const auto awake = makeLabel(part);
    canvas->SetActive(false);
    const auto asleep = makeLabel(part);
    const auto plain = makeLabel();
    TextProRuntimeInit::Initialize();

    EXPECT_TRUE(effectOf(awake) && !awake->GetTextEffectExtend().GetTextEffect());
    EXPECT_TRUE(effectOf(asleep) && asleep->GetTextEffectExtend().GetTextEffect() == effectOf(asleep));
    EXPECT_FALSE(effectOf(plain));
    EXPECT_EQ(Logged("TextEffect: 未找到摄像机引用。", LogLevel::Warning), 1);
}

TEST_F(TextEffectTest, EveryRowOfTheSampleSheetIsDrawn)
{
    Screen::SetSize(1080, 1500);
    Resources::AddFolder(FixturePath("Text"));
    const auto sheet = Resources::Load<Template>("Sheet")->Instantiate(canvas);
    const Screenshot shot;
    const Color32 paper = shot.At(1, 1);
    for (const Ref<SceneObject>& row : sheet->Children()) {
        const Rect area = ScreenSpace::BoundsOf(*row->GetTransform(), nullptr);
        EXPECT_LT(shot.CountIn(area, paper), area.width * area.height - 1000) << row->Name();
    }
    EXPECT_EQ(Logged("", LogLevel::Error), 0);
}

} // namespace
} // namespace Veltra::Core::UI
