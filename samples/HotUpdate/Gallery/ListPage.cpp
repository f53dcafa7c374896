/*
 * Shows a list of 100,000 numbers and a grid of 42, with a button that jumps far down the list.
 * The cell, list, row and grid types mostly just bind the framework's templates to `int32_t`;
 * `NumberCell` adds the text, and `ListPage` supplies the data when first entered.
 */
#include "Core/Touch/TouchSystem.h"
#include "Core/UI/List/PKGScrollList.h"
#include "Core/UI/List/PKGScrollListGrid.h"
#include "Core/UI/Tab/Com_TabBasePage.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <numeric>

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;
using namespace Veltra::Core::UI;

struct NumberCell : PKGScrollListCellView<int32_t> {
    Ref<Label> Text;

    void SetData(const int32_t& number) override
    {
        // The base class gets the number too, so its own record of the cell's data stays in step
        // with the text.
        PKGScrollListCellView::SetData(number);
        UIExtension::SetText(Text, ToText(number, "N0"));
    }

    VELTRA_COMPONENT(NumberCell, ScrollListCellView, Text)
};
struct NumberList : PKGScrollList<NumberCell, int32_t> {};
struct NumberRow : PKGScrollListRowView<int32_t> {};
struct NumberGrid : PKGScrollListGrid<NumberRow, int32_t> {};

VELTRA_REGISTER(NumberCell)
VELTRA_REGISTER(NumberList)
VELTRA_REGISTER(NumberRow)
VELTRA_REGISTER(NumberGrid)

struct ListPage : Com_TabBasePage {
    Ref<NumberList> List;
    Ref<NumberGrid> Grid;
    Ref<SceneObject> BtnJump;

    // Counts from 1, so index i holds i + 1: `numbersUpTo(42)` ends with 42 at index 41.
    static DataList<int32_t> numbersUpTo(size_t last)
    {
        const auto numbers = std::make_shared<std::vector<int32_t>>(last);
        std::iota(numbers->begin(), numbers->end(), 1);
        return numbers;
    }

    void OnFirstEnter() override
    {
        List->SetDataList(numbersUpTo(100'000));
        Grid->SetDataList(numbersUpTo(42));
        // Captures the scroller rather than the page. Index 49'999 holds the number 50,000.
        TouchSystem::I().OnClick(BtnJump, [list = List->Scroller()](const auto&) {
            ScrollListUtils::DoTransportScroll(*list, 49'999, 106, 0, nullptr, TransportScrollConfig::UltraFast());
        });
    }

    VELTRA_COMPONENT(ListPage, Com_TabBasePage, List, Grid, BtnJump)
};
VELTRA_REGISTER(ListPage)

} // namespace HotUpdate
