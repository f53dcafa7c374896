#pragma once

#include "Core/UI/List/PKGScrollListCellView.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/ScrollList.h"

namespace Veltra::Core::UI {

/// What a list and a grid share: they hold the items, and are the data source of one `ScrollList` from their wake-up.
template <class TData>
class PKGScrollListBase : public Component, public IScrollListDelegate {
public:
    const Ref<ScrollList>& Scroller() const { return m_Scroller; }

    /// Shows the items from the start. Null counts as no items.
    virtual void SetDataList(DataList<TData> list)
    {
        keep(std::move(list));
        RenderScrollerView();
    }

    virtual void RenderScrollerView() = 0;

protected:
    void OnWake() override { m_Scroller->SetDelegate(this); }

    void keep(DataList<TData> list) { _dataList = list ? std::move(list) : std::make_shared<std::vector<TData>>(); }
    int32_t itemCount() const { return static_cast<int32_t>(_dataList->size()); }

    static float lengthOf(const Component& view, const ScrollList& scroller)
    {
        const Vector2 size = view.GetTransform()->Size();
        return scroller.Direction() == ScrollDirection::Vertical ? size.y : size.x;
    }

    Ref<ScrollList> m_Scroller;
    DataList<TData> _dataList = std::make_shared<std::vector<TData>>();

    VELTRA_COMPONENT(PKGScrollListBase, Component, m_Scroller)
};

} // namespace Veltra::Core::UI
