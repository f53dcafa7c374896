#pragma once

#include "Core/UI/List/PKGScrollListCellView.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {

/// One row of a grid. Its cells are the children of `m_TransCellParent`, which a layout group arranges; the cell's
/// template lies elsewhere.
template <class TData>
class PKGScrollListRowView : public ScrollListCellView {
public:
    using Cell = PKGScrollListCellView<TData>;

    /// Shows up to `numberOfCells` items from `dataIndex` on, and hides the cells that are left over.
    virtual void SetDataList(const DataList<TData>& list, int32_t dataIndex, int32_t numberOfCells)
    {
        _dataList = list;
        for (const Ref<SceneObject>& child : m_TransCellParent->Children())
            child->SetActive(false);
        for (int32_t i = 0; i < numberOfCells && dataIndex + i < std::ssize(*list); ++i) {
            Ref<Cell> cell = PKGScrollListRowView::GetCellViewAtDataIndex(i);
            if (!cell)
                cell = Instantiate(m_PrefCellView, m_TransCellParent);
            cell->Owner()->SetActive(true);
            cell->SetData((*list)[dataIndex + i]);
        }
    }

    /// None beyond the row's cells.
    virtual Ref<Cell> GetCellViewAtDataIndex(int32_t cellIndex)
    {
        const auto index = static_cast<size_t>(cellIndex);
        return index < m_TransCellParent->ChildCount() ? m_TransCellParent->Child(index)->template GetComponent<Cell>()
                                                       : nullptr;
    }

protected:
    Ref<SceneObject> m_TransCellParent;
    Ref<Cell> m_PrefCellView;
    DataList<TData> _dataList;

    VELTRA_COMPONENT(PKGScrollListRowView, ScrollListCellView, m_TransCellParent, m_PrefCellView)
};

} // namespace Veltra::Core::UI
