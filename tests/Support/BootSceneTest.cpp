#include "Support/BootSceneTest.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Text/Label.h"
#include "Engine/Ui/Raycaster.h"
#include "Support/Pointer.h"

namespace Veltra {

BootSceneTest::BootSceneTest()
{
    for (const auto& [name, value] : _settings)
        _overrides.emplace_back(name.c_str(), *value);
}

void BootSceneTest::Boot()
{
    SceneLoader::LoadBootScene();
}

void BootSceneTest::StepUntilLogged(const std::string& text, int count) const
{
    StepUntil([&] { return Logged(text) >= count; });
}

void BootSceneTest::Tap(const std::string& path)
{
    StepUntil([&] { return Scene::Find(path) && Raycaster::CanReach(Scene::Find(path)); });
    Pointer::Tap(Scene::Find(path));
}

std::string BootSceneTest::TextOf(const std::string& path)
{
    return Scene::Find(path)->GetComponent<Label>()->Text();
}

} // namespace Veltra
