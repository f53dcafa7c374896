/*
 * Holds the cells by coordinate and applies the rules of merging and swapping, without any
 * display. `Build` comes first; `TryMerge` and `TrySwap` both ask `canMove` and change nothing
 * when they refuse.
 */
#include "HexMeld/Model/HexBoardModel.h"

#include "HexMeld/Model/BoardLayoutConfig.h"
#include "HexMeld/Model/MergeChainConfig.h"

#include <utility>

namespace Veltra::HexMeld {

void HexBoardModel::Build()
{
    _cells.clear();
    BoardLayoutConfig::ForEachCell([this](int32_t column, int32_t row, int32_t pieceId) {
        // Each cell starts locked; the few open ones are unlocked afterwards.
        _cells[HexCoord::FromOffset(column, row)] = {.PieceId = pieceId, .Locked = true};
    });
    for (const HexCoord coord : BoardLayoutConfig::UnlockedCells)
        _cells.at(coord).Locked = false;
}

const Cell* HexBoardModel::GetCell(HexCoord coord) const
{
    const auto found = _cells.find(coord);
    return found == _cells.end() ? nullptr : &found->second;
}

std::vector<HexCoord> HexBoardModel::GetNeighbors(HexCoord coord) const
{
    std::vector<HexCoord> neighbors;
    // Cells at the edge have fewer neighbours, as coordinates off the board are skipped.
    for (size_t dir = 0; dir < HexCoord::Directions.size(); ++dir)
        if (HasCell(coord.Neighbor(dir)))
            neighbors.push_back(coord.Neighbor(dir));
    return neighbors;
}

std::optional<MergeResult> HexBoardModel::TryMerge(HexCoord from, HexCoord to)
{
    if (!canMove(from, to))
        return std::nullopt;
    Cell& source = _cells.at(from);
    Cell& target = _cells.at(to);
    if (source.PieceId != target.PieceId || !MergeChainConfig::CanMerge(source.PieceId))
        return std::nullopt;

    // Empties the source and passes its old id on in one step.
    target.PieceId = MergeChainConfig::NextId(std::exchange(source.PieceId, 0));
    MergeResult result{.From = from, .To = to, .ResultId = target.PieceId};
    // The exchange answers the old state, so only cells that were locked until now are reported.
    for (const HexCoord neighbor : GetNeighbors(to))
        if (std::exchange(_cells.at(neighbor).Locked, false))
            result.Unlocked.push_back(neighbor);
    return result;
}

bool HexBoardModel::TrySwap(HexCoord from, HexCoord to)
{
    if (!canMove(from, to))
        return false;
    // Only the pieces change places. With an empty target this is a plain move.
    std::swap(_cells.at(from).PieceId, _cells.at(to).PieceId);
    return true;
}

void HexBoardModel::Clear(HexCoord coord)
{
    if (HasCell(coord))
        _cells.at(coord).PieceId = 0;
}

bool HexBoardModel::canMove(HexCoord from, HexCoord to) const
{
    const Cell* source = GetCell(from);
    const Cell* target = GetCell(to);
    // The target may be empty, the source may not. The null tests must stand before the cells are
    // read.
    return from != to && source && target && !source->Locked && !target->Locked && !source->IsEmpty();
}

} // namespace Veltra::HexMeld
