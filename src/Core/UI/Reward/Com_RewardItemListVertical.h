#pragma once

#include "Engine/Ui/ScrollList.h"

namespace Veltra::Core {

/// The data source that a template gives a vertical list of rewards. It shows no cells.
class Com_RewardItemListVertical : public Component, public IScrollListDelegate {
public:
    int32_t GetNumberOfCells(ScrollList&) override { return 0; }
    float GetCellViewSize(ScrollList&, int32_t) override { return 0; }
    Ref<ScrollListCellView> GetCellView(ScrollList&, int32_t, int32_t) override { return nullptr; }

protected:
    void OnWake() override;

private:
    Ref<ScrollList> scroller;

    VELTRA_COMPONENT(Com_RewardItemListVertical, Component, scroller)
};

} // namespace Veltra::Core
