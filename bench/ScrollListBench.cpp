/*
 * Checks that the time of a scrolling frame depends little on the length of the list, by timing
 * 100,000 rows against 100. `Rows` feeds a `ScrollList` with cells on demand, while the timed work
 * moves the scroll position and steps one frame.
 */
#include "Measure.h"

#include "Engine/Host/Application.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollList.h"

namespace Veltra::Bench {
namespace {

constexpr float RowHeight = 80;

struct Rows : Component, IScrollListDelegate {
    int32_t Count = 0;
    Ref<ScrollListCellView> Row;

    int32_t GetNumberOfCells(ScrollList&) override { return Count; }
    float GetCellViewSize(ScrollList&, int32_t) override { return RowHeight; }

    Ref<ScrollListCellView> GetCellView(ScrollList& scroller, int32_t dataIndex, int32_t) override
    {
        const auto view = scroller.GetCellView(Row);
        // Adding 100,000 gives every row a number of six digits in both lists, so the longer list
        // doesn't also pay for longer texts.
        view->Owner()->GetComponent<Label>()->SetText("Row " + std::to_string(100'000 + dataIndex));
        return view;
    }
};

/// Scrolls up and down over the 60 rows in the middle of the list, half a row a frame.
double secondsPerScrollingFrame(int32_t count)
{
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto view = SceneObject::Create("List", canvas);
    view->GetTransform()->Stretch();
    const auto row = SceneObject::Create("Row", canvas);
    // The row only serves as the pattern passed to `GetCellView`, so it is kept inactive itself.
    row->SetActive(false);
    row->AddComponent<Label>();

    const auto rows = view->AddComponent<Rows>();
    rows->Count = count;
    rows->Row = row->AddComponent<ScrollListCellView>();
    const auto list = view->AddComponent<ScrollList>();
    list->SetDelegate(rows.Get());
    FrameLoop::Step();

    // The 60 rows start at row 20 of 100, or at row 49,970 of 100,000.
    const int32_t firstRow = count / 2 - 30;
    int32_t frame = 0;
    const double seconds = SecondsPerCall("scrolling frame, " + std::to_string(count) + " rows", [&] {
        // A triangle wave of 240 frames: frame 1 stands 59.5 rows past `firstRow`, frame 120 at 0
        // and frame 240 at 60. Neither end of the list is approached.
        list->SetScrollPosition(RowHeight * (firstRow + std::abs(++frame % 240 - 120) / 2.0));
        FrameLoop::Step();
    });
    Application::Shutdown();
    return seconds;
}

// Each call shuts the engine down when it is done, so the two may run in either order.
const Measure longList{"list_100k_vs_100", 1.2,
                       [] { return secondsPerScrollingFrame(100'000) / secondsPerScrollingFrame(100); }};

} // namespace
} // namespace Veltra::Bench
