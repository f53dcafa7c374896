/*
 * Checks how a HorizontalLayoutGroup places and sizes the children of a row 200 wide and 100 high.
 * The tests change sizes, wishes or settings and then ask PlaceOf(), which updates the canvases
 * and returns the resulting rectangle, so no frame has to run in between. They cover children that
 * keep their own size, children sized by the group, and a group inside another.
 */
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Ui/HorizontalLayoutGroup.h"
#include "Engine/Ui/LayoutElement.h"
#include "Support/EngineTest.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

class LayoutTest : public EngineTest {
protected:
    // The update has to come first, as a change takes effect on the layout only there.
    static Rect PlaceOf(const Ref<SceneObject>& object)
    {
        Canvas::UpdateAll();
        return ScreenSpace::BoundsOf(*object->GetTransform(), nullptr);
    }

    // Each LayoutSize holds the minimum, the preferred size and the flexible share, in this order;
    // what is left out is no wish.
    static Ref<SceneObject> AddWishing(const Ref<SceneObject>& parent, LayoutSize width, LayoutSize height = {})
    {
        const Ref<SceneObject> child = AddRect(parent, {});
        const Ref<LayoutElement> element = child->AddComponent<LayoutElement>();
        element->SetWish(Axis::Horizontal, width);
        element->SetWish(Axis::Vertical, height);
        return child;
    }

    Ref<SceneObject> row = AddRect(MakeCanvas(), {0, 0, 200, 100});
    Ref<HorizontalLayoutGroup> group = row->AddComponent<HorizontalLayoutGroup>();
};

TEST_F(LayoutTest, ChildrenKeepTheirSizesAndCloseUpAsTheyChange)
{
    const auto first = AddRect(row, {0, 0, 20, 40});
    const auto second = AddRect(row, {0, 0, 30, 20});
    const auto decoration = AddRect(row, {5, 5, 10, 10});
    decoration->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    group->SetSpacing(10);
    // Centred by default: 20 + 10 + 30 = 60 leaves 140, so the row starts at 70 and the second
    // child at 70 + 20 + 10 = 100. The decoration takes no part in this.
    EXPECT_EQ(PlaceOf(first), (Rect{70, 30, 20, 40}));
    EXPECT_EQ(PlaceOf(second), (Rect{100, 40, 30, 20}));
    EXPECT_EQ(PlaceOf(decoration), (Rect{5, 5, 10, 10}));

    first->GetTransform()->SetSize({60, 40});
    // Now 100 wide in all, so it starts at 50 and the second child at 50 + 60 + 10.
    EXPECT_EQ(PlaceOf(second).x, 120);
    first->SetActive(false);
    // An inactive child takes neither room nor spacing: (200 - 30) / 2 = 85.
    EXPECT_EQ(PlaceOf(second).x, 85);

    group->SetAlignment({1, 1});
    // The last two values are the right and bottom padding: 200 - 4 - 30 = 166 and 100 - 6 - 20 =
    // 74.
    group->SetPadding({0, 0, 4, 6});
    EXPECT_EQ(PlaceOf(second), (Rect{166, 74, 30, 20}));
}

TEST_F(LayoutTest, ControlledChildrenShrinkToTheirMinimumAndShareWhatIsSpare)
{
    group->SetControlsChildSize(true, true);
    const auto fixed = AddWishing(row, {20, 60}, {.Preferred = 500});
    const auto flexible = AddWishing(row, {40, 80, 1}, {.Preferred = 30});

    const struct {
        float room, fixed, flexible;
    } cases[] = {{200, 60, 140}, {100, 40, 60}, {10, 20, 40}};
    for (const auto& c : cases) {
        row->GetTransform()->SetSize({c.room, 100});
        // The preferred height of 500 is cut to the 100 of the row, while the other child keeps
        // its 30.
        EXPECT_EQ(PlaceOf(fixed).Size(), Vector2(c.fixed, 100)) << c.room;
        EXPECT_EQ(PlaceOf(flexible).Size(), Vector2(c.flexible, 30)) << c.room;
    }
}

TEST_F(LayoutTest, AChangeInANestedGroupSettlesInOnePass)
{
    // Enabled before the outer one, so that it would be arranged first.
    const auto inner = AddRect(row, {});
    inner->AddComponent<HorizontalLayoutGroup>()->SetControlsChildSize(true, false);
    // Switching the outer group off and on puts it behind the inner one in the order of enabling.
    group->SetEnabled(false);
    group->SetEnabled(true);
    group->SetControlsChildSize(true, false);
    group->SetAlignment({0, 0});
    const auto leaf = AddWishing(inner, {.Preferred = 30});
    const auto neighbour = AddWishing(row, {.Preferred = 10});
    EXPECT_EQ(PlaceOf(neighbour).x, 30);

    leaf->GetComponent<LayoutElement>()->SetWish(Axis::Horizontal, {.Preferred = 70});
    // The leaf has no minimum, so it would be squeezed into the old 30 if the inner group were
    // arranged before the outer one had widened it.
    EXPECT_EQ(PlaceOf(leaf).width, 70);
    EXPECT_EQ(PlaceOf(neighbour).x, 70);
}

} // namespace
} // namespace Veltra
