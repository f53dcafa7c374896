#pragma once

#include "Engine/Ui/Layout.h"

#include <vector>

namespace Veltra {

/// Places its object's active children side by side, from left to right, before the frame is drawn.
class HorizontalLayoutGroup : public Component, public ILayoutElement {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);

    /// Left, bottom, right, top.
    void SetPadding(Vector4 padding);

    /// Where the children stand in the room that is left: (0, 0) is the bottom left and (1, 1) the top right.
    void SetAlignment(Vector2 alignment);

    /// Along a controlled axis the children get the sizes that they ask for (`Layout::Measure`), as far as there is
    /// room. Along another they keep their own.
    void SetControlsChildSize(bool width, bool height);

    /// Has the children arranged anew before the next drawing. `Layout::MarkDirty` also tells the groups above.
    void MarkDirty() { _isDirty = true; }

    LayoutSize MeasureLayout(Axis axis) override;
    int32_t LayoutPriority() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { markChanged(); }
    void OnRectChanged() override { MarkDirty(); }
    void OnFieldsChanged() override { markChanged(); }

private:
    struct EnabledGroups;

    struct Placed {
        Ref<Transform> Child;
        Vector2 Size;
        Vector2 Pivot;
    };

    void markChanged();
    bool hasChildChangedItsRect() const;
    std::vector<Ref<SceneObject>> laidOutChildren() const;
    bool controls(Axis axis) const { return axis == Axis::Horizontal ? m_ControlChildWidth : m_ControlChildHeight; }
    LayoutSize measureChild(const SceneObject& child, Axis axis) const;
    Vector2 totalPadding() const { return {m_Padding.x + m_Padding.z, m_Padding.y + m_Padding.w}; }

    void arrange();
    void arrangeWidths(const std::vector<Ref<SceneObject>>& children);
    void arrangeHeights(const std::vector<Ref<SceneObject>>& children);

    float m_Spacing = 0;
    Vector4 m_Padding;
    Vector2 m_Alignment{0.5f};
    bool m_ControlChildWidth = false;
    bool m_ControlChildHeight = false;

    bool _isDirty = true;
    std::vector<Placed> _placed;

    VELTRA_COMPONENT(HorizontalLayoutGroup, Component, m_Spacing, m_Padding, m_Alignment, m_ControlChildWidth,
                     m_ControlChildHeight)
};

} // namespace Veltra
