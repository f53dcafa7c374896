#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

/// A tree of objects to make copies of, read from a ".template.json" file; content/README.md gives the format.
class Template : public Asset {
public:
    /// Takes over a detached root.
    explicit Template(std::shared_ptr<SceneObject> root) : _root(std::move(root)) {}

    /// The original. It lies outside the scene, never wakes, and is alive for as long as this asset is.
    Ref<SceneObject> Root() const { return _root.get(); }

    /// A copy under `parent`, or at the top level. The copy does not need this asset.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const
    {
        return Veltra::Instantiate(Root(), parent);
    }

private:
    std::shared_ptr<SceneObject> _root;
};

/// A ".scene.json" file: the same format, where the root's children are the scene's top-level objects.
class SceneAsset : public Template {
public:
    using Template::Template;
};

} // namespace Veltra
