#pragma once

#include "HexMeld/Model/HexCoord.h"

#include <vector>

/// The board as every game begins.
namespace Veltra::HexMeld::BoardLayoutConfig {

/// The piece ids of each column, from the top row down.
inline const std::vector<std::vector<int32_t>> Columns{
    {510103, 510103, 510104, 510104, 510105, 510103, 510103, 510103},
    {510104, 510103, 510103, 10102, 510106, 510105, 510103},
    {510103, 510103, 510103, 10102, 10103, 10103, 510204, 510203},
    {10101, 10101, 10101, 10101, 10104, 510203, 510202},
    {10101, 10101, 510201, 510201, 510201, 510202, 510201, 510201},
    {10103, 510202, 510202, 510201, 510201, 510201, 510201},
    {10103, 10104, 510203, 510203, 510201, 510201, 510202, 510202},
};

/// Open from the start. The finger guide drags the first onto the second.
inline constexpr std::array UnlockedCells{HexCoord::FromOffset(3, 1), HexCoord::FromOffset(3, 2)};

/// Calls `visit(column, row, pieceId)` for each cell, column by column.
template <class Visit>
void ForEachCell(Visit visit)
{
    for (int32_t column = 0; column < std::ssize(Columns); ++column)
        for (int32_t row = 0; row < std::ssize(Columns[column]); ++row)
            visit(column, row, Columns[column][row]);
}

} // namespace Veltra::HexMeld::BoardLayoutConfig
