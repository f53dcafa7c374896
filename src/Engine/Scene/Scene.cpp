/*
 * Gives access to the World's roots and searches them by path, depth first and through active
 * objects only.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/World.h"

namespace Veltra {
namespace {

Ref<SceneObject> findAmong(std::span<const std::shared_ptr<SceneObject>> objects, std::string_view path)
{
    const size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (!object->IsActiveInHierarchy())
            continue;
        // For "UIRoot/UI", an object named UIRoot is asked for "UI" below it. If that yields
        // nothing active, the search goes on among its children with the whole path.
        if (object->Name() == path.substr(0, slash)) {
            const Ref<SceneObject> end = slash == path.npos ? object.get() : object->Find(path.substr(slash + 1));
            if (end && end->IsActiveInHierarchy())
                return end;
        }
        if (Ref<SceneObject> found = findAmong(object->ChildrenInPlace(), path))
            return found;
    }
    return nullptr;
}

} // namespace

std::vector<Ref<SceneObject>> Scene::Roots()
{
    std::vector<Ref<SceneObject>> roots;
    // The list is a copy, so a caller may add or destroy roots while walking it.
    for (const auto& root : RootsInPlace())
        roots.emplace_back(root.get());
    return roots;
}

std::span<const std::shared_ptr<SceneObject>> Scene::RootsInPlace()
{
    return Detail::World::I().Roots;
}

Ref<SceneObject> Scene::Find(std::string_view path)
{
    return findAmong(RootsInPlace(), path);
}

uint64_t Scene::Revision()
{
    return Detail::World::I().Revision();
}

} // namespace Veltra
