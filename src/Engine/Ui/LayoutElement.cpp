/*
 * Keeps fixed wishes for both axes, reports them when measured, and marks the layout dirty on
 * every change made through its setters.
 */
#include "Engine/Ui/LayoutElement.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

VELTRA_REGISTER(LayoutElement)

void LayoutElement::SetWish(Axis axis, const LayoutSize& wish)
{
    Along(m_MinSize, axis) = wish.Min;
    Along(m_PreferredSize, axis) = wish.Preferred;
    Along(m_FlexibleSize, axis) = wish.Flexible;
    markDirty();
}

// `MeasureLayout` reports the wishes even while this is set, so the flag must be asked for
// separately.
void LayoutElement::SetIgnoreLayout(bool ignore)
{
    m_IgnoreLayout = ignore;
    markDirty();
}

LayoutSize LayoutElement::MeasureLayout(Axis axis)
{
    return {Along(m_MinSize, axis), Along(m_PreferredSize, axis), Along(m_FlexibleSize, axis)};
}

void LayoutElement::markDirty() const
{
    Layout::MarkDirty(*Owner());
}

} // namespace Veltra
