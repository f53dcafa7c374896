/*
 * Checks UI images whose outline or look is computed at run time: masks, rounded corners, trails,
 * localized sprites and tinted materials. The tests build a widget from a JSON template on the 400
 * by 400 canvas, change it or let frames pass, and then compare mesh, pixels, taps or sprites with
 * expected values. Widgets sit in the middle, so screen point (200, 200) is their local origin.
 */
#include "WidgetFixture.h"

#include "Core/Localization/LocalizationSystem.h"
#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Image/FilletImage.h"
#include "Core/UI/Image/ImagePro.h"
#include "Core/UI/Image/UIMaterialRenderer.h"
#include "Core/UI/Image/UITrailRenderer.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Support/Pointer.h"
#include "Support/Screenshot.h"

namespace Veltra::Core::UI {
namespace {

struct ShapedImages : WidgetTest {
    // `fields` is pasted after a comma into the mask's JSON object, so it must hold at least one
    // member. The frame run here builds the mesh that callers read.
    Ref<ImagePro> masked(const std::string& fields)
    {
        const auto image = make<ImagePro>(
            R"({"size": [100, 100], "components": {"ImagePro": {"m_ImageMaskExtend": {"m_IsUseMaskImage": true, )" +
            fields + "}}}}");
        Step();
        return image;
    }
};

TEST_F(ShapedImages, TheMaskDrawsWholeSegments)
{
    // The numbers fit a circle of 20 segments, cut to whole ones. A disc has a centre and one rim
    // vertex per segment: 0.5 gives 1 + 10 vertices with 9 triangles between them. A ring has
    // vertex pairs: 0.999 * 20 is 19.98, so 19 pairs with 18 quads, or 36 triangles. At 0.01 no
    // segment is complete.
    const struct {
        const char* fields;
        int vertices;
        int triangles;
    } cases[] = {
        {R"("m_FillPercent": 1)", 21, 20},  {R"("m_FillPercent": 0.5)", 11, 9},
        {R"("m_Fill": false)", 40, 40},     {R"("m_Fill": false, "m_FillPercent": 0.999)", 38, 36},
        {R"("m_FillPercent": 0.01)", 0, 0}, {R"("m_Segements": 0)", 0, 0},
    };
    for (const auto& c : cases) {
        const MeshBuilder& mesh = masked(c.fields)->Mesh();
        EXPECT_EQ(mesh.VertexCount(), c.vertices) << c.fields;
        EXPECT_EQ(mesh.IndexCount(), 3 * c.triangles) << c.fields;
    }
}

TEST_F(ShapedImages, OnlyTheRingItselfTakesTaps)
{
    int taps = 0;
    TouchSystem::I().OnClick(masked(R"("m_Fill": false)")->Owner(), [&](auto&) { ++taps; });
    // `total` is the running count of taps. The circle has radius 50: (247, 201) is about 47 from
    // the centre and hits, (243, 201) at 43 falls into the hole, and (245, 245) is inside the
    // square but 64 away.
    for (const auto& [x, y, total] :
         {std::tuple{200, 200, 0}, {247, 201, 1}, {243, 201, 1}, {245, 245, 1}, {201, 153, 2}}) {
        Pointer::Tap(Vector2(x, y));
        RunFor(0.4f);
        EXPECT_EQ(taps, total) << x << "," << y;
    }
}

struct NoTexts : ILocalizationProvider {
    Table LoadConfig(LanguageType) override { return Table(std::in_place); }
    Table LoadConfigFormEditor(LanguageType) override { return Table(std::in_place); }
    Task<std::shared_ptr<Font>> LoadFontAsync(LanguageType) override { co_return nullptr; }
    void ReleaseFont(LanguageType) override {}
};

TEST_F(ShapedImages, ALocalizedImageFollowsTheLanguagesThatItHas)
{
    LocalizationSystem& system = LocalizationSystem::I().UseLocalizationProvider(std::make_shared<NoTexts>());
    const auto image =
        make<ImagePro>(R"({"components": {"ImagePro": {"m_ImageLocalization": {"m_IsUseLocalization": true,
        "m_LocalizationImageType": "Static", "m_LocalSprites": [null, "Art/Coin", "Art/Gem", "Art/Star"],
        "m_SpriteSizeV2": [[0, 0], [30, 40], [0, 0]]}}}})");
    const auto loaded =
        make<ImagePro>(R"({"components": {"ImagePro": {"m_ImageLocalization": {"m_IsUseLocalization": true}}}})");
    std::vector<ImageLocalizationExtend::SpriteReceiver> loads;
    ImageLocalizationExtend::SpriteLoader() = [&](auto&, auto, auto receive) { loads.push_back(receive); };

    system.SwitchLanguage(LanguageType::English);
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(30, 40));
    system.SwitchLanguage(LanguageType::Chinese);
    system.SwitchLanguage(LanguageType::French);
    // Gem stands at index 2, where the size list has [0, 0]. The image measures 128 by 128, so a
    // zero size is not applied.
    EXPECT_EQ(image->GetSprite()->Name(), "Gem");
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(128, 128));

    // The newest request is answered first; the late answer to the oldest must not replace Star
    // with Lock.
    loads.back()(Resources::Load<Sprite>("Art/Star"));
    loads.front()(Resources::Load<Sprite>("Art/Lock"));
    EXPECT_EQ(loaded->GetSprite()->Name(), "Star");
    loaded->Owner()->Destroy();
    Step();
    loads.clear();
    system.SwitchLanguage(LanguageType::English);
    EXPECT_TRUE(loads.empty());
}

TEST_F(ShapedImages, RoundedCornersStayInsideTheirSpriteOfAnAtlas)
{
    const auto image = make<FilletImage>(
        R"({"size": [100, 40], "components": {"FilletImage": {"Radius": 99, "m_Color": "#FF0000"}}})");
    Step();
    EXPECT_EQ(image->Mesh().VertexCount(), 36);
    // The radius of 99 is cut to 20, half the shorter side. That leaves a 60 by 40 middle and four
    // quarter circles, together Pi * 400.
    EXPECT_NEAR(Screenshot().Count(Colors::Red), 60 * 40 + Pi * 400, 40);

    const auto sprite = Resources::Load<SpriteAtlas>("Art/Digits")->GetSprite("num-5");
    image->SetSprite(sprite);
    // Even without corner triangles the coordinates must stay inside the sprite's rectangle; a NaN
    // would fail EXPECT_NEAR too.
    image->TriangleNum = 0;
    Step();
    for (const Vertex& vertex : image->Mesh().Vertices())
        EXPECT_NEAR(vertex.Uv0.x, sprite->UvRect().Center().x, sprite->UvRect().width / 2 + 1e-5);
    image->GetTransform()->SetSize({0, 40});
    Step();
    EXPECT_EQ(image->Mesh().VertexCount(), 0);
}

TEST_F(ShapedImages, AMaterialRendererTintsItsOwnCopyOnly)
{
    const auto renderer = make<UIMaterialRenderer>(R"({"size": [100, 100], "components": {"Image": {},
        "UIMaterialRenderer": {"baseMaterial": "Shaders/UI/Glow", "highlightIntensity": 0}}})");
    const auto image = renderer->Owner()->GetComponent<Image>();
    renderer->blendColor = Colors::Green;
    image->SetMaterial(nullptr);
    Step();
    EXPECT_TRUE(Screenshot().Shows(200, 200, Colors::Green));
    // The tint must not reach the base material, which other images may share.
    EXPECT_EQ(renderer->baseMaterial->GetFloat("_Alpha"), 0);
    renderer->SetEnabled(false);
    EXPECT_EQ(image->GetMaterial(), renderer->baseMaterial);
}

TEST_F(ShapedImages, ATrailNarrowsWithAgeAndStaysWhileThePointerRests)
{
    Pointer::MoveTo({100, 200});
    const auto trail = make<UITrailRenderer>(R"({"components": {"UITrailRenderer": {}}})");
    Step(14);
    Pointer::MoveTo({104, 200});
    Pointer::MoveTo({150, 200});
    RunFor(2);
    // The move of 4 pixels adds no pair of its own. The first pair is the older point, narrower
    // and half transparent; the second is the newest, at 150 - 200 = -50.
    ASSERT_EQ(trail->Mesh().VertexCount(), 4);
    EXPECT_NEAR(trail->Mesh().Vertices()[1].Position.y, 3, 1e-3);
    EXPECT_NEAR(trail->Mesh().Vertices()[1].Color.a, 128, 1);
    EXPECT_EQ(trail->Mesh().Vertices()[2].Position, Vector3(-50, 5, 0));

    trail->lifeTime = 0;
    Pointer::MoveTo({170, 200});
    Pointer::MoveTo({190, 200});
    EXPECT_EQ(trail->Mesh().VertexCount(), 0);
}

} // namespace
} // namespace Veltra::Core::UI
