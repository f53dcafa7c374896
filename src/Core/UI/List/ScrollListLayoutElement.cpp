/*
 * Reports the list's content length, cut off at a limit, as its preferred size along the scroll
 * direction. The setters ask for a new layout only when something changed, and the layout system
 * then calls `MeasureLayout`. `OnWake` finds the list and the parent that these answers depend on.
 */
#include "Core/UI/List/ScrollListLayoutElement.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {

VELTRA_REGISTER(ScrollListLayoutElement)

void ScrollListLayoutElement::RefreshLayout() const
{
    // Changes made while inactive are not lost, since `OnEnable` asks for a layout as well.
    if (IsActiveAndEnabled())
        Layout::MarkDirty(*Owner());
}

void ScrollListLayoutElement::SetDynamicSizeEnabled(bool enabled)
{
    if (std::exchange(enableDynamicSize, enabled) != enabled)
        RefreshLayout();
}

void ScrollListLayoutElement::SetAutoMaxSizeFromParent(bool enabled)
{
    if (std::exchange(autoMaxSizeFromParent, enabled) != enabled)
        RefreshLayout();
}

void ScrollListLayoutElement::SetManualMaxSize(float size)
{
    // Leaving the parent's limit counts as a change even when the size is the same: with a parent
    // of 600 and a stored 1000, setting 1000 raises the limit from 600 to 1000.
    const bool wasFromParent = std::exchange(autoMaxSizeFromParent, false);
    if (std::exchange(manualMaxSize, size) != size || wasFromParent)
        RefreshLayout();
}

float ScrollListLayoutElement::GetCurrentMaxSize() const
{
    if (!autoMaxSizeFromParent || !_parentRectTransform)
        return manualMaxSize;
    const Vector2 size = _parentRectTransform->Size();
    return Along(size, listAxis());
}

LayoutSize ScrollListLayoutElement::MeasureLayout(Axis axis)
{
    // Across the scroll direction the answer is empty; only the list's own axis gets a length.
    if (!enableDynamicSize || !scroller || axis != listAxis())
        return {};
    // With a limit of 1000, content of 300 gives 300 and content of 5000 gives 1000.
    return {.Preferred = std::min(static_cast<float>(scroller->MeasureContentLength()), GetCurrentMaxSize())};
}

void ScrollListLayoutElement::OnWake()
{
    // A list assigned in the template takes precedence over one on this object.
    if (!scroller)
        scroller = Owner()->GetComponent<ScrollList>();
    if (const auto parent = Owner()->Parent())
        _parentRectTransform = parent->GetTransform();
}

Axis ScrollListLayoutElement::listAxis() const
{
    // Without a list the axis counts as vertical, so `GetCurrentMaxSize` then reads the parent's
    // height.
    return scroller && scroller->Direction() == ScrollDirection::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

} // namespace Veltra::Core::UI
