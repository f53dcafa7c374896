#pragma once

#include "Core/UI/List/PKGScrollListBase.h"
#include "Core/UI/List/PKGScrollListRowView.h"
#include "Engine/Base/Errors.h"

namespace Veltra::Core::UI {

/// Shows the items in rows of `m_CellNumberInARow`. Derive from it, from its row and from its cell, and register them.
template <class TRowView, class TData>
class PKGScrollListGrid : public PKGScrollListBase<TData> {
public:
    /// Throws `InvalidOperationError` when the template gives fewer than one.
    int32_t CellNumberInARow() const
    {
        if (m_CellNumberInARow < 1)
            throw InvalidOperationError("m_CellNumberInARow of " + this->Owner()->Path() + " must be at least 1.");
        return m_CellNumberInARow;
    }

    void RenderScrollerView() override { this->m_Scroller->ReloadData(0); }

    /// None when the item's row is out of sight.
    Ref<PKGScrollListCellView<TData>> GetGridCellViewAtDataIndex(int32_t dataIndex) const
    {
        const auto row =
            this->m_Scroller->GetCellViewAtDataIndex(dataIndex / CellNumberInARow()).template As<TRowView>();
        return row ? row->GetCellViewAtDataIndex(dataIndex % CellNumberInARow()) : nullptr;
    }

    int32_t GetNumberOfCells(ScrollList&) override
    {
        const int32_t fullRows = this->itemCount() / CellNumberInARow();
        return this->itemCount() % CellNumberInARow() == 0 ? fullRows : fullRows + 1;
    }

    float GetCellViewSize(ScrollList& scroller, int32_t) override { return this->lengthOf(*m_PrefRowView, scroller); }

    Ref<ScrollListCellView> GetCellView(ScrollList& scroller, int32_t dataIndex, int32_t) final
    {
        const auto row = scroller.GetCellView(m_PrefRowView).template As<TRowView>();
        row->GetTransform()->SetLocalScale(Vector3(1));
        if (dataIndex >= 0 && dataIndex < this->itemCount())
            row->SetDataList(this->_dataList, dataIndex * CellNumberInARow(), CellNumberInARow());
        return row;
    }

protected:
    Ref<TRowView> m_PrefRowView;
    int32_t m_CellNumberInARow = 4;

    VELTRA_COMPONENT(PKGScrollListGrid, PKGScrollListBase<TData>, m_PrefRowView, m_CellNumberInARow)
};

} // namespace Veltra::Core::UI
