#include "Core/Extension/SceneObjectExtension.h"

#include "Core/Extension/CameraExtension.h"
#include "Core/Extension/ImageExtension.h"
#include "Core/Extension/VectorUtils.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Render/Screen.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

using namespace SceneObjectExtension;

struct SceneExtensions : EngineTest {
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Ref<SceneObject> item = SceneObject::Create("Item", panel);
    const Ref<SceneObject> icon = SceneObject::Create("Icon", item);
};

TEST_F(SceneExtensions, SeeThroughInactiveParentsAndIgnoreTheDestroyed)
{
    SceneObject::Create("Icon", panel);
    SetActive(item->GetTransform(), false);
    EXPECT_EQ(FindChildByName(panel, "Panel"), panel);
    EXPECT_EQ(GetComponentFullPath(FindChildByName(panel, "Icon")), "Panel/Item/Icon (SceneObject)");

    const auto image = GetOrAddComponent<Image>(icon);
    EXPECT_EQ(GetOrAddComponent<Image>(icon), image);
    EXPECT_TRUE(IsActive(image));
    ImageExtension::SetSpriteSafe(image, nullptr);
    EXPECT_FALSE(image->IsEnabled());

    DestroyAllChildren(panel);
    Step();
    EXPECT_EQ(panel->ChildCount(), 0u);
    SetActive(image, true);
    ImageExtension::SetSpriteSafe(image, nullptr);
    PlayAllParticleSystems(icon);
    EXPECT_FALSE(IsActive(image));
}

TEST_F(SceneExtensions, ReachTheParticlesBelow)
{
    icon->AddComponent<ParticleEmitter>()->Rate = 20;
    PlayAllParticleSystems(panel);
    RunFor(0.5f);
    StopAllParticleSystems(panel);
    EXPECT_TRUE(IsAnyParticlePlaying(panel));
    ClearAllParticleSystems(panel);
    EXPECT_FALSE(IsAnyParticlePlaying(panel));
}

TEST_F(SceneExtensions, ScreenPointsGoThroughTheCanvasesCamera)
{
    const auto canvas = panel->AddComponent<Canvas>();
    const auto target = icon->GetTransform();
    const Vector2 center = Vector2(Screen::Width(), Screen::Height()) / 2.0f;
    EXPECT_FALSE(CameraExtension::GetWorldCamera(target));
    EXPECT_EQ(Vector2(VectorUtils::TouchToLocalPoint(Touch{.Position = center}, target)), center);

    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({3, 4, -10});
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(camera);
    canvas->Fit();
    EXPECT_LT(glm::distance(Vector2(VectorUtils::ScreenToLocalPoint(center, target)), Vector2(3, 4)), 1e-3f);

    const auto marker = SceneObject::Create("Marker")->GetTransform();
    marker->SetPosition({1, 2, 50});
    EXPECT_LT(glm::distance(VectorUtils::ScreenToLocalPoint(marker, target), Vector3(1, 2, target->Position().z)),
              1e-3f);
}

} // namespace
} // namespace Veltra::Core
