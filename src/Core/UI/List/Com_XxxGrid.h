#pragma once

#include "Core/UI/List/PKGScrollListGrid.h"
#include "Engine/Base/AnyValue.h"
#include "Engine/Ui/Image.h"

// The pattern of a game's grid, to copy and rename: a cell, a row and the grid itself.
namespace HotUpdate {

class Com_XxxCell : public Veltra::Core::UI::PKGScrollListCellView<Veltra::AnyValue> {
public:
    void SetData(const Veltra::AnyValue& data) override { _data = data; }

private:
    Veltra::Ref<Veltra::Image> m_ImgIcon;

    VELTRA_COMPONENT(Com_XxxCell, Veltra::ScrollListCellView, m_ImgIcon)
};

class Com_XxxRow : public Veltra::Core::UI::PKGScrollListRowView<Veltra::AnyValue> {};

class Com_XxxGrid : public Veltra::Core::UI::PKGScrollListGrid<Com_XxxRow, Veltra::AnyValue> {
public:
    /// Shows the items from the start.
    void SetDataAndView(std::vector<Veltra::AnyValue> items);

    /// Shows the items, and stays where it was scrolled to.
    void SetDataAndPos(std::vector<Veltra::AnyValue> items);
};

} // namespace HotUpdate
