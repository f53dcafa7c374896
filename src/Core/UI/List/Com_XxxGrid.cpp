/*
 * Wraps the items into the shared list and reloads the scroller, either from the start or at the
 * offset it had.
 */
#include "Core/UI/List/Com_XxxGrid.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace HotUpdate {

using Veltra::AnyValue;

VELTRA_REGISTER(Com_XxxCell)
VELTRA_REGISTER(Com_XxxRow)
VELTRA_REGISTER(Com_XxxGrid)

void Com_XxxGrid::SetDataAndView(std::vector<AnyValue> items)
{
    SetDataList(std::make_shared<std::vector<AnyValue>>(std::move(items)));
}

void Com_XxxGrid::SetDataAndPos(std::vector<AnyValue> items)
{
    // Only stores the items; `SetDataList` would also scroll back to the start.
    keep(std::make_shared<std::vector<AnyValue>>(std::move(items)));
    // Read before the reload and restored after it, because the same normalized position means
    // another offset once the number of rows changes.
    const double position = m_Scroller->ScrollPosition();
    m_Scroller->ReloadData(m_Scroller->NormalizedScrollPosition());
    m_Scroller->SetScrollPosition(position);
}

} // namespace HotUpdate
