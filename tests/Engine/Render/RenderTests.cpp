/*
 * Cameras, sprite renderers and materials are checked here by the pixels they leave in a
 * Screenshot. addSquare() provides a plain renderer whose place and size on screen are easy to
 * work out. Shader and material sources are added as resources first, because they are found by
 * name when loaded.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

using namespace Colors;
using RenderTest = EngineTest;

/// A square of one world unit.
Ref<SpriteRenderer> addSquare(const Ref<SceneObject>& parent, Color color, float pixelsPerUnit = 1)
{
    const auto texture = std::make_shared<Texture>(1, 1, PixelFormat::Alpha);
    texture->SetPixel(0, 0, Color::White());
    const auto renderer = SceneObject::Create("Square", parent)->AddComponent<SpriteRenderer>();
    // The single pixel measures 1 / pixelsPerUnit, so a value of 0.1 gives a square of 10 units.
    renderer->SetSprite(std::make_shared<Sprite>(texture, SpriteShape{.PixelsPerUnit = pixelsPerUnit}));
    renderer->SetColor(color);
    return renderer;
}

TEST_F(RenderTest, CamerasDrawTheirLayersInOrderOfDepth)
{
    MakeCanvas(200, 100);
    const auto inset = SceneObject::Create("Inset")->AddComponent<Camera>();
    // Drawn after the map, the inset covers it in the lower right quarter, x 150 to 200 and y 0 to
    // 50. The square is not on layer 7, so just the green background appears there.
    inset->SetDepth(1);
    inset->SetViewport({0.75f, 0, 0.25f, 0.5f});
    inset->SetBackgroundColor(Green);
    inset->SetVisibleLayers({7});
    const auto map = SceneObject::Create("Map")->AddComponent<Camera>();
    map->SetBackgroundColor(Blue);
    map->GetTransform()->SetPosition({2, 0, -10});
    addSquare(nullptr, Red);

    const Screenshot shot;
    // The map looks at x = 2 from the middle of the screen, pixel 100. At 10 pixels per unit, the
    // square at the origin is centred on pixel 80 and spans 75 to 85.
    EXPECT_EQ(shot.CountIn({75, 45, 10, 10}, Red), 100);
    EXPECT_EQ(shot.CountIn({150, 0, 50, 50}, Green), 2500);
    EXPECT_EQ(shot.Count(Blue), 200 * 100 - 2500 - 100);
    // The third number is the distance from the camera: 10 in front of z -10 is z 0.
    EXPECT_EQ(map->ScreenToWorldPoint({80, 50, 10}), Vector3(0, 0, 0));

    // There is no main camera until one carries the tag.
    EXPECT_FALSE(Camera::Main());
    map->Owner()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), map);
}

TEST_F(RenderTest, RendererSortsAmongCanvasesAndVanishesFarAway)
{
    const auto panel = AddImage(MakeCanvas(), {0, 0, 200, 200}, Blue);
    const auto spark = addSquare(panel->Owner(), Red, 0.1f);
    // Below zero the square goes behind the canvas it is a child of, and above zero in front.
    spark->SetSortingOrder(-1);
    EXPECT_EQ(Screenshot().Count(Red), 0);
    spark->SetSortingOrder(1);
    EXPECT_EQ(Screenshot().Count(Red), 100);

    // The square moves along with its parent, so both must be gone at this distance.
    panel->GetTransform()->SetLocalPosition({0, 0, 10'000'000});
    EXPECT_EQ(Screenshot().Count(Color::Black()), 200 * 200);
}

TEST_F(RenderTest, ShaderGetsMaterialPropertiesAndTheChannelsThatTheCanvasAsksFor)
{
    struct Marked : Graphic {
        void OnPopulateMesh(MeshBuilder& mesh) override
        {
            Graphic::OnPopulateMesh(mesh);
            // Written on every build, but the shader reads 0 here until the canvas asks for the
            // channel.
            for (Vertex& vertex : mesh.Vertices())
                vertex.Uv2.x = 1;
        }
    };
    AddResource("Shaders/Test/Mix.shader", R"(
        uniform float _Red;
        uniform vec4 _Color;
        void main() { fragColor = vec4(_Red, _Color.g, vUv2.x, 1.0); })");
    AddResource("Mix.material.json",
                R"({"Shader": "Shaders/Test/Mix", "Properties": {"_Red": 1, "_Color": [0, 0.5, 0, 1]}})");
    const auto shared = Resources::Load<Material>("Mix");
    EXPECT_EQ(shared->GetShader(), Shader::Find("Test/Mix"));
    EXPECT_FALSE(Shader::Find("Test/Missing"));

    const auto root = MakeCanvas();
    const auto copy = std::make_shared<Material>(*shared);
    // Changes the copy alone. The shared material keeps its 1, which the left graphic shows as
    // red.
    copy->SetFloat("_Red", 0);
    AddRect(root, {0, 0, 10, 10})->AddComponent<Marked>()->SetMaterial(shared);
    AddRect(root, {10, 0, 10, 10})->AddComponent<Marked>()->SetMaterial(copy);
    EXPECT_TRUE(Screenshot().Shows(5, 5, Color{1, 0.5f, 0}));

    // With the channel on, blue becomes 1. The right graphic takes red 0 from the copy and green
    // 0.5 from the file.
    root->GetComponent<Canvas>()->SetExtraChannels(VertexChannels::Uv2);
    EXPECT_TRUE(Screenshot().Shows(15, 5, Color{0, 0.5f, 1}));
}

TEST_F(RenderTest, BrokenShaderIsReportedOnceAndDrawsPlainly)
{
    AddResource("Shaders/Broken.shader", "void main() { nonsense }");
    AddImage(MakeCanvas(), {0, 0, 10, 10}, Red)->SetMaterial(std::make_shared<Material>(Shader::Find("Broken")));
    for (int draw = 0; draw < 2; ++draw)
        EXPECT_EQ(Screenshot().Count(Red), 100);
    // Two draws with the same broken shader give one error, so a fault does not fill the log on
    // each frame.
    EXPECT_EQ(Logged("\"Broken\"", LogLevel::Error), 1);
}

} // namespace
} // namespace Veltra
