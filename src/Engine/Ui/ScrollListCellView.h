#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Veltra {

/// The base of a `ScrollList`'s cells. The list reuses a cell for other data once it has scrolled out of view.
class ScrollListCellView : public Component {
public:
    /// Cells with the same identifier stand in for each other. When empty, only copies of one template do.
    std::string CellIdentifier;

    /// Its place in the row of cells. In a looping list this counts on through the laps, in both directions.
    int32_t CellIndex = 0;
    int32_t DataIndex = 0;
    /// False while it waits to be reused.
    bool Active = false;

    /// Called by `ScrollList::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

    VELTRA_COMPONENT(ScrollListCellView, Component, CellIdentifier)
};

} // namespace Veltra
