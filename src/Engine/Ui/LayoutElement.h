#pragma once

#include "Engine/Ui/Layout.h"

namespace Veltra {

/// Fixed wishes for its object's size, which beat those of its graphic, or the wish to be left out of the layout.
class LayoutElement : public Component, public ILayoutElement {
public:
    void SetWish(Axis axis, const LayoutSize& wish);

    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);

    LayoutSize MeasureLayout(Axis axis) override;
    int32_t LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override { markDirty(); }
    void OnDisable() override { markDirty(); }
    void OnFieldsChanged() override { markDirty(); }

private:
    void markDirty() const;

    bool m_IgnoreLayout = false;
    Vector2 m_MinSize{-1};
    Vector2 m_PreferredSize{-1};
    Vector2 m_FlexibleSize{-1};

    VELTRA_COMPONENT(LayoutElement, Component, m_IgnoreLayout, m_MinSize, m_PreferredSize, m_FlexibleSize)
};

} // namespace Veltra
