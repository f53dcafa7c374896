#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Veltra {

/// The objects that exist right now, as a whole. `SceneLoader` replaces them.
class Scene {
public:
    static std::vector<Ref<SceneObject>> Roots();

    /// The roots themselves, for walks that must not allocate and that change nothing.
    static std::span<const std::shared_ptr<SceneObject>> RootsInPlace();

    /// The first active object whose path ends in `path` ("UICamera", "UIRoot/UI"); none when there is none.
    static Ref<SceneObject> Find(std::string_view path);

    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly)
    {
        for (const auto& root : RootsInPlace())
            if (root->IsActive() || search == Search::IncludeInactive)
                if (Ref<T> found = root->GetComponentInChildren<T>(search))
                    return found;
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly)
    {
        std::vector<Ref<T>> all;
        for (const auto& root : RootsInPlace())
            if (root->IsActive() || search == Search::IncludeInactive)
                for (Ref<T>& found : root->GetComponentsInChildren<T>(search))
                    all.push_back(std::move(found));
        return all;
    }

    /// Changes whenever the tree's shape, an active flag, a layer or the set of enabled components has changed, so
    /// that whatever is worked out from those can be kept until then.
    static uint64_t Revision();
};

} // namespace Veltra
