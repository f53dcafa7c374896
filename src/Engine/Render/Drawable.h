#pragma once

#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Veltra {

class Camera;
class DrawList;

/// What takes a place of its own in the drawing order: a canvas or a renderer. Within one camera's picture, and within
/// the overlay, drawables are ordered by sorting layer, then by sorting order, then as they stand in the hierarchy.
class Drawable : public Component {
public:
    /// One of `SortingLayer::Names`.
    const std::string& SortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }

    int32_t SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }

    /// Whether it belongs to the picture of `camera`, or to the overlay when that is null.
    virtual bool IsDrawnBy(const Camera* camera) const = 0;

    /// Adds its meshes, bottom first. Must not change the scene.
    virtual void Draw(DrawList& list) = 0;

private:
    std::string m_SortingLayerName = "Default";
    int32_t m_SortingOrder = 0;

    VELTRA_COMPONENT(Drawable, Component, m_SortingLayerName, m_SortingOrder)
};

/// A drawable and the camera that draws it (null for the overlay).
struct DrawStep {
    const Camera* View = nullptr;
    /// Null in the step with which each camera, and the overlay, begins.
    Drawable* Target = nullptr;
};

/// Replaces the contents of `steps` with all that a frame draws, bottom first. Valid until the scene changes.
void CollectDrawSteps(std::vector<DrawStep>& steps);

} // namespace Veltra
