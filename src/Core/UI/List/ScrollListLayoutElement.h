#pragma once

#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollList.h"

namespace Veltra::Core::UI {

/// Makes a list in a layout group as long as its content, up to a limit: a short one shrinks, a long one scrolls.
class ScrollListLayoutElement : public Component, public ILayoutElement {
public:
    void RefreshLayout() const;

    void SetDynamicSizeEnabled(bool enabled);
    void SetAutoMaxSizeFromParent(bool enabled);
    /// Also stops taking the limit from the parent.
    void SetManualMaxSize(float size);
    float GetCurrentMaxSize() const;

    LayoutSize MeasureLayout(Axis axis) override;
    int32_t LayoutPriority() const override { return 1; }

protected:
    void OnWake() override;
    void OnEnable() override { RefreshLayout(); }

private:
    Axis listAxis() const;

    Ref<ScrollList> scroller;
    bool enableDynamicSize = true;
    bool autoMaxSizeFromParent = true;
    float manualMaxSize = 1000;
    /// Templates may carry it; nothing reads it.
    bool autoRefreshLayout = true;
    Ref<Transform> _parentRectTransform;

    VELTRA_COMPONENT(ScrollListLayoutElement, Component, scroller, enableDynamicSize, autoMaxSizeFromParent,
                     manualMaxSize, autoRefreshLayout)
};

} // namespace Veltra::Core::UI
