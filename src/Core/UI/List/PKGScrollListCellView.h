#pragma once

#include "Engine/Ui/ScrollListCellView.h"

#include <memory>
#include <vector>

namespace Veltra::Core::UI {

/// The items of a list or grid. It is shared, not copied: after changing it, render the list again.
template <class TData>
using DataList = std::shared_ptr<std::vector<TData>>;

/// A cell that shows one item. Derive from it, and fill the widgets in `SetData`.
template <class TData>
class PKGScrollListCellView : public ScrollListCellView {
public:
    const TData& Data() const { return _data; }
    virtual void SetData(const TData& data) { _data = data; }

protected:
    TData _data{};
};

} // namespace Veltra::Core::UI
