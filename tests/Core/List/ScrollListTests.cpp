/*
 * Tests the virtual scroll list and what is built on it: drags, the wheel, jumps, looping, layout
 * sizes and grids, along with an input field adapter. Lists come from JSON templates, and each
 * cell's number equals its data index, so a ray cast into the view tells which cell lies at a
 * given depth. Expected positions follow from cells of 100 in a view of 250, plus the gaps and
 * margins that a test sets. Input and animation take effect over simulated frames, so tests step
 * or run time before they check.
 */
#include "Core/Touch/TouchSystem.h"
#include "Core/UI/List/Com_XxxGrid.h"
#include "Core/UI/List/PKGScrollList.h"
#include "Core/UI/List/ScrollListLayoutElement.h"
#include "Core/UI/WXInputFieldAdapter.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Raycaster.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

#include <numeric>

namespace Veltra::Core::UI {
namespace {

struct NumberCell : PKGScrollListCellView<int> {};
VELTRA_REGISTER(NumberCell)

struct NumberList : PKGScrollList<NumberCell, int> {
    // While this is empty, cells have the size of the prefab.
    Delegate<float(int)> SizeOf;

    float GetCellViewSize(ScrollList& scroller, int32_t dataIndex) override
    {
        return SizeOf ? SizeOf(dataIndex) : PKGScrollList::GetCellViewSize(scroller, dataIndex);
    }
};
VELTRA_REGISTER(NumberList)

/// A view of 250 by 250 in the middle of a screen of 400 by 400, with cells of 100.
class ScrollLists : public EngineTest {
protected:
    Ref<SceneObject> instantiate(const std::string& json)
    {
        // A new name for each template lets one test make several without one replacing another.
        const std::string name = "List" + std::to_string(++_made);
        AddResource(name + ".template.json", json);
        return Resources::Load<Template>(name)->Instantiate(canvas);
    }

    // `settings` is pasted into the ScrollList object of the JSON, so it must be a list of JSON
    // members without outer braces.
    void make(int count, const std::string& settings = "")
    {
        const auto root = instantiate(
            R"({"size": [250, 250], "components": {"NumberList": {"m_Scroller": ".", "m_PrefCellView": "Cell"},
            "ScrollListLayoutElement": {}, "ScrollList": {)" +
            settings + R"(}}, "children": [
            {"name": "Cell", "active": false, "size": [100, 100], "components": {"NumberCell": {}, "Image": {"m_Color": "#FF0000"}}}]})");
        // The list component and the scroller sit on the same object, which is what the "." in the
        // template refers to.
        list = root->GetComponent<NumberList>();
        scroller = list->Scroller();
        fill(count);
    }

    void fill(int count) const
    {
        const auto numbers = std::make_shared<std::vector<int>>(count);
        // Makes every number equal to its index, which numberAt() relies on.
        std::iota(numbers->begin(), numbers->end(), 0);
        list->SetDataList(numbers);
        Step();
    }

    /// The number that is shown `depth` units below the view's top; -1 in a gap.
    static int numberAt(float depth)
    {
        // The view covers 75 to 325 of the 400 units in height and y grows upwards, so a depth of
        // 21 is tested at y = 304.
        const auto hit = Raycaster::TopmostAt({200, 325 - depth}).Target;
        return hit ? hit->GetComponent<NumberCell>()->Data() : -1;
    }

    const Ref<SceneObject> canvas = MakeCanvas(400, 400);
    Ref<NumberList> list;
    Ref<ScrollList> scroller;

private:
    int _made = 0;
};

TEST_F(ScrollLists, ALongListHoldsOnlyWhatIsInSightAndClipsIt)
{
    // Padding runs left, bottom, right, top, so the first cell starts at depth 20 and the last one
    // ends 5 above the lower edge.
    make(100'000, R"("m_Spacing": 10, "m_Padding": [0, 5, 0, 20])");
    EXPECT_EQ(numberAt(19), -1);
    EXPECT_EQ(numberAt(21), 0);
    EXPECT_EQ(numberAt(125), -1);
    EXPECT_EQ(numberAt(245), 2);
    // Cells are stretched to the full width of 250. Below the top margin the view shows cell 0
    // from 20 to 120, cell 1 from 130 to 230 and the first 10 units of cell 2: 100 + 100 + 10 =
    // 210.
    EXPECT_EQ(Screenshot().Count(Colors::Red), 250 * 210);

    // Goes back from 5000 to 3187 in small moves so that cells are reused many times. The child
    // count below would exceed its bound if they piled up.
    for (int i = 0; i < 50; ++i)
        scroller->SetScrollPosition(5000 - i * 37);
    scroller->ReloadData(1);
    EXPECT_EQ(numberAt(244), 99'999);
    EXPECT_EQ(numberAt(246), -1);
    EXPECT_FALSE(scroller->GetCellViewAtDataIndex(0));
    EXPECT_LE(scroller->Owner()->ChildCount(), 5u);

    // Cell 0 now covers 20 to 80, cell 1 covers 90 to 110 and cell 2 starts at 120. This holds
    // because setting new data puts the list back at its start.
    list->SizeOf = [](int index) { return index % 2 ? 20 : 60; };
    fill(10);
    EXPECT_EQ(numberAt(105), 1);
    EXPECT_EQ(numberAt(125), 2);
}

TEST_F(ScrollLists, ADragFromADraggableButtonScrollsCoastsAndDoesNotClick)
{
    make(100);
    int clicks = 0;
    // Cell 2 begins at depth 200, so its visible part includes the point at y = 100, depth 225,
    // where the tap and the drag begin.
    const auto button = scroller->GetCellViewAtDataIndex(2)->Owner();
    TouchSystem::I().OnClick(button, [&](auto&) { ++clicks; }, TouchListenerOpt::Create().WithDraggable(true));
    Pointer::Tap({200, 100});
    RunFor(0.5f);

    Pointer::Drag({200, 100}, {200, 250}, 10);
    // The finger moves 150 units, and the tolerance of 20 leaves room for the distance at which a
    // drag is recognised.
    const double released = scroller->ScrollPosition();
    EXPECT_NEAR(released, 150, 20);
    RunFor(4);
    const double rested = scroller->ScrollPosition();
    EXPECT_GT(rested, released + 100);
    // The one click is that of the tap. The drag began on the same button and must not add
    // another.
    EXPECT_EQ(clicks, 1);

    Pointer::Scroll({200, 200}, {0, 1});
    RunFor(1);
    // One notch of the wheel upwards moves the list 120 units back towards its start.
    EXPECT_EQ(scroller->ScrollPosition(), rested - 120);
}

TEST_F(ScrollLists, AMoveByCodeDuringADragIsNoThrow)
{
    make(1000);
    Pointer::Press({200, 100});
    Pointer::MoveTo({200, 200});
    // The list jumps halfway down about 100,000 units with the finger still on it. Were that jump
    // taken for finger speed, the release would fling the list away from the position checked
    // below.
    scroller->ReloadData(0.5f);
    const double reloaded = scroller->ScrollPosition();
    Step();
    Pointer::Release();
    RunFor(1);
    EXPECT_EQ(scroller->ScrollPosition(), reloaded);
}

TEST_F(ScrollLists, ASmallListMayRefuseToScrollUntilItGrows)
{
    // The two cells need 200 of the 250 units, and the right margin of 100 does not count against
    // being small: the list stays at 0 although 300 would exceed the view.
    make(2, R"("m_Direction": "Horizontal", "m_DisableScrollWhenContentSmall": true, "m_Padding": [0, 0, 100, 0])");
    Pointer::Drag({250, 200}, {100, 200});
    EXPECT_EQ(scroller->ScrollPosition(), 0);
    fill(3);
    Pointer::Drag({250, 200}, {100, 200});
    RunFor(1);
    // Three cells and the margin make 400, so the furthest position is 400 - 250 = 150.
    EXPECT_EQ(scroller->ScrollPosition(), 150);
    // The cell covers 200 to 300 of the content, which at position 150 is 50 to 150 in the view.
    // The view begins at x = 75, so the middle of the cell is at 75 + 100 = 175.
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(2)->GetTransform()->Position().x, 175);
}

TEST_F(ScrollLists, ALoopingListGoesRoundTheShorterWay)
{
    make(10, R"("m_Loop": true)");
    scroller->JumpToDataIndex(9, {.Duration = 1});
    RunFor(0.5f);
    // One round is 1000 units long. Cell 9 is 900 ahead but 100 behind across the seam, so halfway
    // through the jump the list stands at 1000 - 50 = 950.
    EXPECT_NEAR(scroller->ScrollPosition(), 950, 1);
    EXPECT_EQ(numberAt(10), 9);
    EXPECT_EQ(numberAt(60), 0);
    // A looping list has no single position for a cell, so this query returns 0 and logs a
    // warning.
    EXPECT_EQ(scroller->GetScrollPositionForJump(3, 0, 0, false), 0);
    EXPECT_EQ(Logged("loop mode", LogLevel::Warning), 1);
}

TEST_F(ScrollLists, ATransportScrollTakesItsTimeFromTheDistance)
{
    make(200);
    // The distances are 25, 325, 1625 and 10025 units. The time grows with them but stays between
    // 0.2 and 2 seconds, and running for 2.1 seconds outlasts the longest.
    for (const auto& [index, seconds] : {std::pair{0, 0.2f}, {3, 0.375f}, {16, 1.3f}, {100, 2.0f}}) {
        scroller->SetScrollPosition(0);
        const double began = Time::Now();
        double took = 0;
        ScrollListUtils::DoTransportScroll(*scroller, index, 100, 0.25f, [&] { took = Time::Now() - began; });
        RunFor(2.1f);
        EXPECT_NEAR(took, seconds, 0.02) << index;
        // The offset of 0.25 is a share of the cell size, so the list stops 25 units past the
        // start of the cell.
        EXPECT_EQ(scroller->ScrollPosition(), index * 100 + 25);
    }
}

TEST_F(ScrollLists, JumpPositionsAndLayoutWishesCountGapsAndMargins)
{
    make(3, R"("m_Spacing": 10, "m_Padding": [0, 5, 0, 5])");
    const auto element = scroller->Owner()->GetComponent<ScrollListLayoutElement>();
    // 3 * 100 for the cells, 2 * 10 for the gaps and 5 + 5 for the margins. Across its scroll
    // direction the list states no wish, which is -1.
    EXPECT_EQ(element->MeasureLayout(Axis::Vertical).Preferred, 330);
    EXPECT_EQ(element->MeasureLayout(Axis::Horizontal).Preferred, -1);

    fill(10);
    // Ten cells would need 1100, but the wish is capped at 400 until a manual maximum replaces
    // that cap.
    EXPECT_EQ(element->MeasureLayout(Axis::Vertical).Preferred, 400);
    element->SetManualMaxSize(600);
    EXPECT_EQ(element->MeasureLayout(Axis::Vertical).Preferred, 600);
    // This comes to 310, which puts the end of the view at 560: a gap and a margin past the end of
    // cell 4 at 545.
    EXPECT_EQ(scroller->GetScrollPositionForJump(4, 1, 1, true), 445 + 120 + 5 - 250 - 10);
    // Cell 9 starts at 995, but the content of 1100 ends the scroll range at 1100 - 250 = 850.
    EXPECT_EQ(scroller->GetScrollPositionForJump(9, 0, 0, false), 850);

    // A cell shorter than its gap takes no room, in the layout's wish as in the list.
    list->SizeOf = [](int index) { return index == 1 ? -50.0f : 100.0f; };
    fill(3);
    // Cell 1 with its gap would be -50 + 10 = -40, which counts as 0 and does not shorten the
    // rest.
    EXPECT_EQ(element->MeasureLayout(Axis::Vertical).Preferred, 5 + 110 + 0 + 100 + 5);
}

TEST_F(ScrollLists, AGridFillsRowsAndCanStayWhereItIs)
{
    // Format() turns doubled braces into single ones, and {0} takes the number of cells in a row.
    const auto makeGrid = [&](int perRow) {
        return instantiate(Format(R"({{"size": [250, 250], "components": {{"ScrollList": {{}},
            "Com_XxxGrid": {{"m_Scroller": ".", "m_PrefRowView": "Row", "m_CellNumberInARow": {0}}}}}, "children": [
            {{"name": "Row", "active": false, "size": [250, 100], "components": {{"Com_XxxRow": {{"m_TransCellParent": ".", "m_PrefCellView": "Cell"}}}}}},
            {{"name": "Cell", "active": false, "components": {{"Com_XxxCell": {{}}}}}}]}})",
                                  perRow))
            ->GetComponent<HotUpdate::Com_XxxGrid>();
    };
    const auto items = [](int count) {
        std::vector<AnyValue> all;
        for (int i = 0; i < count; ++i)
            all.emplace_back(i);
        return all;
    };

    const auto grid = makeGrid(4);
    grid->SetDataAndView(items(10));
    // Ten items at four to a row make three rows. Item 9 is the second cell of the last row, which
    // is partly in sight.
    EXPECT_EQ(grid->GetGridCellViewAtDataIndex(9)->Data().Get<int>(), 9);
    EXPECT_FALSE(grid->GetGridCellViewAtDataIndex(10));

    grid->Scroller()->SetScrollPosition(50);
    grid->SetDataAndPos(items(41));
    // Unlike SetDataAndView(), this call keeps the scroll position. Item 40 is in the eleventh
    // row, far below, so it has no cell yet.
    EXPECT_EQ(grid->Scroller()->ScrollPosition(), 50);
    EXPECT_FALSE(grid->GetGridCellViewAtDataIndex(40));
    grid->Scroller()->ReloadData(1);
    EXPECT_TRUE(grid->GetGridCellViewAtDataIndex(40)->Owner()->IsActive());
    // The last row holds item 40 alone. A spare cell in a reused row is switched off and kept, so
    // it can be found here but must not be active.
    EXPECT_FALSE(grid->GetGridCellViewAtDataIndex(41)->Owner()->IsActive());

    EXPECT_THROW(makeGrid(0)->SetDataAndView(items(1)), InvalidOperationError);
}

TEST_F(ScrollLists, TheInputAdapterFocusesItsFieldOnATap)
{
    const auto field =
        instantiate(R"({"size": [100, 50], "components": {"Image": {}, "InputField": {}, "WXInputFieldAdapter": {}}})");
    const auto adapter = field->GetComponent<HotUpdate::WXInputFieldAdapter>();
    Pointer::Tap(field);
    EXPECT_TRUE(field->GetComponent<InputField>()->IsEditing());
    EXPECT_TRUE(adapter->IsClicking());
    // The clicking flag outlives the tap itself but must be gone two steps later.
    Step(2);
    EXPECT_FALSE(adapter->IsClicking());
}

} // namespace
} // namespace Veltra::Core::UI
