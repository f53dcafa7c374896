/*
 * Combines what an object's components ask for into one size along an axis, and tells the layout
 * groups concerned when those wishes change. Measuring reads the object's own components, while
 * marking climbs the hierarchy.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/HorizontalLayoutGroup.h"

namespace Veltra::Layout {
namespace {

/// The largest wish among those of the highest priority.
struct StrongestWish {
    // The lowest priority lets the first real wish win, even a wish for 0. Without one the value
    // stays 0.
    float Value = 0;
    int32_t Priority = INT32_MIN;

    // A wish of 80 at priority 1 beats 120 at priority 0, and 100 at priority 1 then beats the 80.
    void Consider(float wish, int32_t priority)
    {
        if (wish >= 0 && (priority > Priority || (priority == Priority && wish > Value)))
            *this = {wish, priority};
    }
};

bool tryMarkGroupOn(const SceneObject* object)
{
    const Ref<HorizontalLayoutGroup> group = object ? object->GetComponent<HorizontalLayoutGroup>() : nullptr;
    if (group)
        group->MarkDirty();
    return static_cast<bool>(group);
}

} // namespace

LayoutSize Measure(const SceneObject& object, Axis axis)
{
    StrongestWish min, preferred, flexible;
    for (const auto& component : object.ComponentsInPlace()) {
        if (!component->IsActiveAndEnabled())
            continue;
        // A graphic that is also a layout element counts only as the element.
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) {
            const LayoutSize wish = element->MeasureLayout(axis);
            min.Consider(wish.Min, element->LayoutPriority());
            preferred.Consider(wish.Preferred, element->LayoutPriority());
            flexible.Consider(wish.Flexible, element->LayoutPriority());
        } else if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            preferred.Consider(axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight(), 0);
        }
    }
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

void MarkDirty(const SceneObject& object)
{
    tryMarkGroupOn(&object);
    // A group's wishes come from its children, so the change climbs through nested groups.
    const SceneObject* parent = object.Parent().Get();
    // Stops at the first ancestor without a group.
    while (tryMarkGroupOn(parent))
        parent = parent->Parent().Get();
}

} // namespace Veltra::Layout
