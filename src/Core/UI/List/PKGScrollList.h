#pragma once

#include "Core/UI/List/PKGScrollListBase.h"
#include "Core/UI/List/ScrollListUtils.h"

namespace Veltra::Core::UI {

/// Shows one `TCellView` for each item, all as long as the cell's template. Derive from it and register the class:
///
///     struct RankList : PKGScrollList<RankCell, Rank> {};
///     VELTRA_REGISTER(RankList)
template <class TCellView, class TData>
class PKGScrollList : public PKGScrollListBase<TData> {
public:
    void RenderScrollerView() override { ScrollListExtensions::ReloadDataAndRefreshLayout(*this->m_Scroller, 0); }

    int32_t GetNumberOfCells(ScrollList&) override { return this->itemCount(); }
    float GetCellViewSize(ScrollList& scroller, int32_t) override { return this->lengthOf(*m_PrefCellView, scroller); }

    Ref<ScrollListCellView> GetCellView(ScrollList& scroller, int32_t dataIndex, int32_t) override
    {
        const auto view = scroller.GetCellView(m_PrefCellView).template As<TCellView>();
        if (dataIndex >= 0 && dataIndex < this->itemCount())
            view->SetData((*this->_dataList)[dataIndex]);
        return view;
    }

protected:
    Ref<TCellView> m_PrefCellView;

    VELTRA_COMPONENT(PKGScrollList, PKGScrollListBase<TData>, m_PrefCellView)
};

} // namespace Veltra::Core::UI
