/*
 * Small canvases are built here, drawn into a Screenshot and probed with points, so that what is
 * seen and what is hit can be held against each other. hitAt() takes the engine's list of graphics
 * from front to back, and lift() gives an image a sorting of its own. Later tests look at mesh
 * rebuilds and at the number Display::Draw() returns instead of pixels. Steps within a test build
 * on the state left by earlier ones, so their order matters.
 */
#include "Engine/Render/Display.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/MeshModifier.h"
#include "Engine/Ui/PlacedGraphic.h"
#include "Engine/Ui/RectClip.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

using namespace Colors;
using CanvasTest = EngineTest;

// Puts a second canvas on the image's own object, so that layer and order take over from its place
// in the hierarchy. The canvas is returned for later changes to its sorting.
Ref<Canvas> lift(const Ref<Image>& image, const std::string& layer, int32_t order)
{
    const Ref<Canvas> canvas = image->Owner()->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    return canvas;
}

// The first graphic that accepts the point wins, which is right only while the list comes topmost
// first. An empty reference means that nothing was hit.
Ref<Graphic> hitAt(Vector2 point)
{
    std::vector<PlacedGraphic> graphics;
    CollectGraphicsTopmostFirst(graphics);
    for (const PlacedGraphic& placed : graphics)
        if (placed.IsHitAt(point))
            return placed.Target;
    return nullptr;
}

struct CountingGraphic : Graphic {
    int Rebuilds = 0;
    Action<> WhileBuilding;

    void OnPopulateMesh(MeshBuilder& mesh) override
    {
        // Counted before the hook runs, so that a build that throws or marks graphics dirty is
        // counted too.
        ++Rebuilds;
        if (WhileBuilding)
            WhileBuilding();
        Graphic::OnPopulateMesh(mesh);
    }
};

struct Reddener : MeshModifier {
    void ModifyMesh(MeshBuilder& mesh) override
    {
        for (Vertex& vertex : mesh.Vertices())
            vertex.Color = Red;
    }
};

TEST_F(CanvasTest, DrawsAndHitsByLayerThenOrderThenHierarchy)
{
    const auto root = MakeCanvas();
    const auto red = AddImage(root, {0, 0, 100, 100}, Red);
    const auto green = AddImage(root, {0, 0, 100, 100}, Green);
    // Compares the hit first and the pixel second, so a step passes only if hit testing and
    // drawing agree on the order.
    const auto expectOnTop = [](const Ref<Image>& image) {
        return hitAt({50, 50}) == image ? Screenshot().Shows(50, 50, image->GetColor())
                                        : testing::AssertionFailure() << "another image is hit";
    };
    EXPECT_TRUE(expectOnTop(green));

    // Equal layer and order leave the decision to the hierarchy, where green is still the later
    // sibling.
    const auto redCanvas = lift(red, "UI", 30000);
    const auto greenCanvas = lift(green, "UI", 30000);
    EXPECT_TRUE(expectOnTop(green));
    red->Owner()->SetAsLastSibling();
    EXPECT_TRUE(expectOnTop(red));
    greenCanvas->SetSortingOrder(30001);
    EXPECT_TRUE(expectOnTop(green));
    redCanvas->SetSortingLayerName("Top");
    EXPECT_TRUE(expectOnTop(red));
    // Without the override, "Top" no longer counts for red, and green's 30001 in "UI" wins.
    redCanvas->SetOverrideSorting(false);
    EXPECT_TRUE(expectOnTop(green));
    greenCanvas->SetEnabled(false);
    EXPECT_TRUE(expectOnTop(red));
    green->Owner()->DestroyNow();
    EXPECT_TRUE(expectOnTop(red));
}

TEST_F(CanvasTest, NestedClipsIntersectAndALiftedCanvasEscapesThem)
{
    // On screen, outer spans 20 to 120 both ways and inner starts at (80, 90). They share x 80 to
    // 120 and y 90 to 120, which is 40 by 30 pixels. The image is larger than both, so the clips
    // alone decide what shows.
    const auto outer = AddRect(MakeCanvas(), {20, 20, 100, 100});
    const auto inner = AddRect(outer, {60, 70, 100, 100});
    outer->AddComponent<RectClip>();
    inner->AddComponent<RectClip>();
    const auto image = AddImage(inner, {-200, -200, 400, 400}, Red);

    const Screenshot clipped;
    EXPECT_EQ(clipped.Count(Red), 40 * 30);
    EXPECT_EQ(clipped.CountIn({80, 90, 40, 30}, Red), 40 * 30);
    EXPECT_TRUE(hitAt({100, 100}));
    // Inside inner and the image, but past outer's right edge at 120.
    EXPECT_FALSE(hitAt({130, 100}));

    lift(image, "Top", 0);
    EXPECT_EQ(Screenshot().Count(Red), 200 * 200);
}

TEST_F(CanvasTest, GroupsMultiplyAndReachThroughLiftedCanvases)
{
    const auto window = AddRect(MakeCanvas(), {0, 0, 200, 200});
    const auto image = AddImage(window, {0, 0, 100, 100});
    lift(image, "Top", 1);
    const auto outer = window->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    image->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    image->SetTint(Red);
    // Both groups count although the image sorts on its own canvas: 0.5 * 0.5 leaves a quarter of
    // the red over black.
    EXPECT_TRUE(Screenshot().Shows(50, 50, Color{0.25f, 0, 0}));

    outer->SetAlpha(0);
    outer->SetInteractable(false);
    // Neither zero alpha nor a lack of interaction stops a hit. That takes
    // SetBlocksRaycasts(false).
    EXPECT_TRUE(hitAt({50, 50}));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*image->Owner()));
    outer->SetBlocksRaycasts(false);
    EXPECT_FALSE(hitAt({50, 50}));

    // A disabled group drops out altogether, even though its alpha and flags keep their values.
    outer->SetEnabled(false);
    EXPECT_TRUE(hitAt({50, 50}));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*image->Owner()));
}

TEST_F(CanvasTest, HitAreaFollowsPaddingRotationAndScale)
{
    const auto image = AddImage(MakeCanvas(), {50, 80, 100, 40});
    // Positive padding shrinks the hit area and negative padding widens it. The left edge moves
    // from 50 to 60 and the top edge from 120 to 130, so (55, 100) misses and (100, 125) hits.
    image->SetRaycastPadding({10, 0, 0, -10});
    EXPECT_FALSE(hitAt({55, 100}));
    EXPECT_TRUE(hitAt({100, 125}));

    // Turned about its centre (100, 100), the image has its padded left side at the bottom. The
    // area now runs from y 60 to 150, so 145 hits and 55 misses.
    image->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(hitAt({100, 145}));
    EXPECT_FALSE(hitAt({100, 55}));

    // A zero scale has no inverse, so mapping the point back into the image must not turn into a
    // hit.
    image->GetTransform()->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(hitAt({100, 100}));
    EXPECT_EQ(Screenshot().Count(Color::White()), 0);
}

TEST_F(CanvasTest, ScalerFitsTheRootToAnyScreen)
{
    const auto root = MakeCanvas();
    const auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1000, 2000});
    const auto graphic = AddRect(root, {0, 0, 10, 10})->AddComponent<CountingGraphic>();

    // Against 1000 by 2000, a screen of 500 by 800 gives ratios of 0.5 and 0.4, and match picks
    // between them. For 500 by 4000 they are 0.5 and 2, whose geometric mean is 1, where a plain
    // average would give 1.25. A screen without size still gets a scale above zero.
    const struct {
        int32_t width, height;
        float match, scale;
    } cases[] = {{500, 800, 0, 0.5f}, {500, 800, 1, 0.4f}, {500, 4000, 0.5f, 1}, {0, 0, 0, 0.001f}};
    for (int rebuilds = 0; const auto& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        Screen::SetSize(c.width, c.height);
        Step();
        EXPECT_NEAR(root->GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-6f);
        const Rect covered = ScreenSpace::BoundsOf(*root->GetTransform(), nullptr);
        // Adds the distances of both corners from those of the screen, so an error at either end
        // shows.
        EXPECT_LT(glm::length(covered.Min()) + glm::distance(covered.Max(), Screen::Size()), 0.01f);
        // One rebuild is allowed per case, also in the second, where the screen keeps its size and
        // only the match changes.
        EXPECT_EQ(graphic->Rebuilds, ++rebuilds);
    }
    EXPECT_TRUE(Screenshot().Shows(0, 0, Color::Black()));
}

TEST_F(CanvasTest, CameraCanvasFillsAViewportThatIsSetJustBeforeRendering)
{
    const auto root = MakeCanvas();
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({30, -7, -10});
    root->GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
    root->GetComponent<Canvas>()->SetWorldCamera(camera);
    const auto corner = AddImage(root, {-10, 0, 30, 20}, Red);
    // Setting the viewport this late means that a layout worked out earlier in the frame would be
    // stale.
    Canvas::WillRender().Add([camera] { camera->SetViewport({0.25f, 0, 0.5f, 1}); });

    const Screenshot shot;
    // Half of 200 pixels from a quarter onwards is x 50 to 150. The image begins 10 pixels left of
    // that, so 20 of its 30 columns remain.
    EXPECT_EQ(shot.Count(Red), 20 * 20);
    EXPECT_EQ(shot.CountIn({50, 0, 20, 20}, Red), 20 * 20);
    EXPECT_EQ(hitAt({60, 10}), corner);
    // The image's full area on screen is x 40 to 70 and y 0 to 20, with its centre at (55, 10).
    // The point (60, 14) is therefore (5, 4) from it.
    EXPECT_LT(glm::distance(ScreenSpace::ToLocal(*corner->GetTransform(), {60, 14}, camera.Get()), Vector2(5, 4)),
              0.01f);
}

TEST_F(CanvasTest, MeshIsRebuiltOncePerFrameAndOnlyWhenDirty)
{
    const auto object = AddRect(MakeCanvas(), {0, 0, 50, 50});
    const auto graphic = object->AddComponent<CountingGraphic>();
    const auto rebuildsInAFrame = [&] {
        Step();
        // Reads the counter and clears it, so each call reports its own frame.
        return std::exchange(graphic->Rebuilds, 0);
    };
    EXPECT_EQ(rebuildsInAFrame(), 1);

    // Moving, tinting and setting the white it already has must all leave the mesh alone.
    graphic->GetTransform()->SetAnchoredPosition({70, 70});
    graphic->SetTint(Blue);
    graphic->SetColor(Color::White());
    EXPECT_EQ(rebuildsInAFrame(), 0);

    graphic->SetColor(Green);
    graphic->GetTransform()->SetSize({60, 60});
    EXPECT_EQ(rebuildsInAFrame(), 1);

    const auto modifier = object->AddComponent<Reddener>();
    EXPECT_EQ(rebuildsInAFrame(), 1);
    EXPECT_EQ(graphic->Mesh().Vertices()[0].Color, Color32(Red));

    // Changes made while the object is inactive wait for its return, where a single build leaves
    // the modifier out.
    object->SetActive(false);
    modifier->SetEnabled(false);
    EXPECT_EQ(rebuildsInAFrame(), 0);
    object->SetActive(true);
    EXPECT_EQ(rebuildsInAFrame(), 1);
    EXPECT_EQ(graphic->Mesh().Vertices()[0].Color, Color32(Green));
}

TEST_F(CanvasTest, AnUnrulyGraphicHoldsUpNoOther)
{
    const auto root = MakeCanvas();
    const auto add = [&] { return AddRect(root, {0, 0, 9, 9})->AddComponent<CountingGraphic>(); };
    const auto early = add(), thrower = add(), restless = add(), doomed = add();
    // Runs when early has been built and doomed has not. The first needs a second build in the
    // same frame, and the second is gone before its turn.
    thrower->WhileBuilding = [=] {
        early->SetVerticesDirty();
        doomed->Owner()->DestroyNow();
        throw Error("no mesh");
    };
    // Marks itself dirty during its own build, which would loop forever if the frame kept going
    // until nothing was dirty.
    restless->WhileBuilding = [=] { restless->SetVerticesDirty(); };

    Step();
    EXPECT_EQ(TakeLogged("no mesh"), 1);
    EXPECT_EQ(early->Rebuilds, 2);
    EXPECT_EQ(restless->Mesh().VertexCount(), 4);
}

TEST_F(CanvasTest, NeighboursShareABatchBeyondSixteenBitIndices)
{
    struct Crowd : Graphic {
        void OnPopulateMesh(MeshBuilder& mesh) override
        {
            // 17000 quads of 4 vertices make 68000, more than the 65536 that 16-bit indices can
            // tell apart.
            for (int quad = 0; quad < 17000; ++quad)
                mesh.AddRect({0, 0, 1, 1}, Green, {});
            // Names a vertex that does not exist. The neighbours in the batch must be drawn all
            // the same.
            mesh.AddTriangle(0, 1, 1 << 30);
        }
    };
    const auto root = MakeCanvas();
    AddRect(root, {0, 0, 0, 0})->AddComponent<Crowd>();
    const auto middle = AddImage(root, {10, 10, 10, 10}, Blue);
    AddImage(root, {50, 50, 10, 10}, Red);
    EXPECT_EQ(Display::Draw(), 1);
    EXPECT_EQ(Screenshot().Count(Red), 100);

    // A material of its own in the middle splits the batch into three, since drawing order has to
    // be kept.
    middle->SetMaterial(std::make_shared<Material>());
    EXPECT_EQ(Display::Draw(), 3);
    // Off the screen the middle image is left out, so its two neighbours can join again.
    middle->GetTransform()->SetAnchoredPosition({-50, 0});
    EXPECT_EQ(Display::Draw(), 1);
}

} // namespace
} // namespace Veltra
