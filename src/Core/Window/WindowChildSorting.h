#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core {

class WindowBase;

/// Gives the object's renderer or canvas this distance from its window's order, in place of the one it was made with.
class WindowChildRendererCustomizer : public Component {
public:
    int32_t SortingOrder = 0;

    VELTRA_COMPONENT(WindowChildRendererCustomizer, Component, SortingOrder)
};

/// For an effect that is moved under a window at run time: has that window sort its children again.
class WindowChildSortingOrderAutoUpdate : public Component {
public:
    std::shared_ptr<WindowBase> window() const { return _window.lock(); }

protected:
    void OnStart() override { followWindow(); }
    void OnParentChanged() override { followWindow(); }

private:
    void followWindow();

    std::weak_ptr<WindowBase> _window;
};

/// The work of `WindowBase::UpdateChildrenSortingOrder`.
void SortWindowChildren(const Ref<SceneObject>& root, const std::string& sortingLayerName, int32_t baseOrder);

} // namespace Veltra::Core
