/*
 * Arranges children in a row each time `Canvas::WillRender` is raised. The enabled groups stand in
 * one shared list, whose creation also hooks up the two events. Each pass first marks the groups
 * whose children were resized from outside, then arranges the dirty ones. Arranging sets widths,
 * then heights, and records the outcome in `_placed` for the next pass to compare with.
 */
#include "Engine/Ui/HorizontalLayoutGroup.h"

#include "Engine/Base/RunState.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/LayoutElement.h"

namespace Veltra {
namespace {

/// Puts the child's lower edge `start` away from its parent's, along the axis.
void place(Transform& child, Axis axis, float start, float length)
{
    // Read before the anchors move, so that the length on the other axis outlasts the change.
    Vector2 size = child.Size();
    Along(size, axis) = length;
    child.SetAnchors({0, 0}, {0, 0});
    child.SetSize(size);

    const Vector2 pivot = child.Pivot();
    Vector2 position = child.AnchoredPosition();
    // The anchored position is that of the pivot: a start of 10, a length of 100 and a pivot of
    // 0.5 give 60.
    Along(position, axis) = start + length * Along(pivot, axis);
    child.SetAnchoredPosition(position);
}

} // namespace

VELTRA_REGISTER(HorizontalLayoutGroup)

struct HorizontalLayoutGroup::EnabledGroups {
    std::vector<Ref<HorizontalLayoutGroup>> All;

    static EnabledGroups& I()
    {
        static RunState<EnabledGroups> groups;
        return *groups;
    }

    EnabledGroups()
    {
        Canvas::WillRender().Add([] { I().ArrangeWhatChanged(); });
        Graphic::LayoutChanged().Add([](Graphic& graphic) { Layout::MarkDirty(*graphic.Owner()); });
    }

    // By index, because a resized child may enable or disable groups.
    void ArrangeWhatChanged()
    {
        // All marks are set before the first group is arranged, since a mark also reaches the
        // groups above, which may stand earlier in the list.
        for (const Ref<HorizontalLayoutGroup>& group : All)
            if (group->hasChildChangedItsRect())
                group->markChanged();
        for (size_t i = 0; i < All.size(); ++i)
            if (All[i]->_isDirty)
                All[i]->arrange();
    }
};

void HorizontalLayoutGroup::SetSpacing(float spacing)
{
    m_Spacing = spacing;
    markChanged();
}

void HorizontalLayoutGroup::SetPadding(Vector4 padding)
{
    m_Padding = padding;
    markChanged();
}

void HorizontalLayoutGroup::SetAlignment(Vector2 alignment)
{
    m_Alignment = alignment;
    markChanged();
}

void HorizontalLayoutGroup::SetControlsChildSize(bool width, bool height)
{
    m_ControlChildWidth = width;
    m_ControlChildHeight = height;
    markChanged();
}

LayoutSize HorizontalLayoutGroup::MeasureLayout(Axis axis)
{
    const std::vector<Ref<SceneObject>> children = laidOutChildren();
    // Widths add up along the row, while across it the largest child decides.
    const auto combine = [axis](float a, float b) { return axis == Axis::Horizontal ? a + b : std::max(a, b); };

    LayoutSize total{0, 0, 0};
    for (const Ref<SceneObject>& child : children) {
        const LayoutSize wish = measureChild(*child, axis);
        total = {combine(total.Min, wish.Min), combine(total.Preferred, wish.Preferred),
                 combine(total.Flexible, wish.Flexible)};
    }

    Vector2 margins = totalPadding();
    // Spacing lies only between children: three of them with a spacing of 10 add 20. The check
    // matters because the unsigned count minus one would wrap round at zero.
    if (!children.empty())
        margins.x += m_Spacing * static_cast<float>(children.size() - 1);
    return {total.Min + Along(margins, axis), total.Preferred + Along(margins, axis), total.Flexible};
}

void HorizontalLayoutGroup::OnEnable()
{
    EnabledGroups::I().All.emplace_back(this);
    markChanged();
}

void HorizontalLayoutGroup::OnDisable()
{
    std::erase(EnabledGroups::I().All, this);
    markChanged();
}

void HorizontalLayoutGroup::markChanged()
{
    Layout::MarkDirty(*Owner());
}

bool HorizontalLayoutGroup::hasChildChangedItsRect() const
{
    return std::any_of(_placed.begin(), _placed.end(), [](const Placed& placed) {
        // The comparison is exact, and the position is left out, so moving a child does not by
        // itself cause a new arrangement.
        return placed.Child && (placed.Child->Size() != placed.Size || placed.Child->Pivot() != placed.Pivot);
    });
}

std::vector<Ref<SceneObject>> HorizontalLayoutGroup::laidOutChildren() const
{
    std::vector<Ref<SceneObject>> children = Owner()->Children();
    // A child's wish to be ignored counts only while its `LayoutElement` is enabled.
    std::erase_if(children, [](const Ref<SceneObject>& child) {
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        return !child->IsActive() || (element && element->IsEnabled() && element->IgnoreLayout());
    });
    return children;
}

LayoutSize HorizontalLayoutGroup::measureChild(const SceneObject& child, Axis axis) const
{
    if (controls(axis))
        return Layout::Measure(child, axis);
    const Vector2 size = child.GetTransform()->Size();
    // With minimum and preferred alike and nothing flexible, the arranging code can neither shrink
    // nor stretch the child.
    return {Along(size, axis), Along(size, axis), 0};
}

void HorizontalLayoutGroup::arrange()
{
    const std::vector<Ref<SceneObject>> children = laidOutChildren();
    // Widths come first, so that a child whose height depends on its width is measured at its new
    // width.
    arrangeWidths(children);
    arrangeHeights(children);
    // Cleared only after placing, which drops the marks that resizing the children may have put on
    // this group.
    _isDirty = false;

    _placed.clear();
    for (const Ref<SceneObject>& child : children) {
        const Ref<Transform> transform = child->GetTransform();
        _placed.push_back({transform, transform->Size(), transform->Pivot()});

        // An inner group that has just been resized may have had its turn already.
        const Ref<HorizontalLayoutGroup> inner = child->GetComponent<HorizontalLayoutGroup>();
        if (inner && inner->IsActiveAndEnabled() && inner->_isDirty)
            inner->arrange();
    }
}

// Every child gets the same share of the way from its minimum to its preferred width. Two children
// of minimum 50 and preferred 100 in a room of 150 have a share of 0.5 and become 75 wide each.
void HorizontalLayoutGroup::arrangeWidths(const std::vector<Ref<SceneObject>>& children)
{
    // The padding stays in, because the measured total contains it too.
    const float room = GetTransform()->Size().x;
    const LayoutSize total = MeasureLayout(Axis::Horizontal);

    const float give = total.Preferred - total.Min;
    // With nothing to give, minimum and preferred are equal, so 1 is as good as any share and
    // avoids dividing by zero.
    const float shareOfPreferred = give > 0 ? Clamp01((room - total.Min) / give) : 1;
    // Negative when even the minimums do not fit. A room of 80 for a minimum of 100 leaves -20,
    // and an alignment of 0.5 then starts the row 10 further left, so that it sticks out evenly.
    const float spare = room - Lerp(total.Min, total.Preferred, shareOfPreferred);
    const bool isSpareTaken = spare > 0 && total.Flexible > 0;

    float x = m_Padding.x + (isSpareTaken ? 0 : spare * m_Alignment.x);
    for (const Ref<SceneObject>& child : children) {
        const LayoutSize wish = measureChild(*child, Axis::Horizontal);
        // A spare 60 between flexible values of 1 and 2 is split into 20 and 40.
        const float extra = isSpareTaken ? spare * wish.Flexible / total.Flexible : 0;
        const float width = Lerp(wish.Min, wish.Preferred, shareOfPreferred) + extra;
        place(*child->GetTransform(), Axis::Horizontal, x, width);
        x += width + m_Spacing;
    }
}

void HorizontalLayoutGroup::arrangeHeights(const std::vector<Ref<SceneObject>>& children)
{
    const float room = GetTransform()->Size().y - totalPadding().y;
    for (const Ref<SceneObject>& child : children) {
        const LayoutSize wish = measureChild(*child, Axis::Vertical);
        // A flexible child fills the room and another stops at its preferred height, but neither
        // goes below its minimum, even if it then sticks out.
        const float height = std::max(wish.Min, wish.Flexible > 0 ? room : std::min(room, wish.Preferred));
        place(*child->GetTransform(), Axis::Vertical, m_Padding.y + (room - height) * m_Alignment.y, height);
    }
}

} // namespace Veltra
