#pragma once

#include "HexMeld/Model/HexCoord.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Veltra::HexMeld {

struct Cell {
    int32_t PieceId = 0;
    /// A locked cell shows its piece and takes part in nothing.
    bool Locked = false;

    bool IsEmpty() const { return PieceId == 0; }
    bool operator==(const Cell&) const = default;
};

struct MergeResult {
    HexCoord From;
    HexCoord To;
    int32_t ResultId = 0;
    /// In the order of `HexCoord::Directions`.
    std::vector<HexCoord> Unlocked;
};

/// The board and its rules, with nothing of how they are shown. A move that is refused changes nothing.
class HexBoardModel {
public:
    /// Starts afresh from `BoardLayoutConfig`. Until then there are no cells.
    void Build();

    const std::unordered_map<HexCoord, Cell>& Cells() const { return _cells; }
    /// Null off the board.
    const Cell* GetCell(HexCoord coord) const;
    bool HasCell(HexCoord coord) const { return _cells.contains(coord); }
    /// Those on the board, in the order of `HexCoord::Directions`.
    std::vector<HexCoord> GetNeighbors(HexCoord coord) const;

    /// Joins two equal pieces of open cells, however far apart, into their next level at `to`, and unlocks the cells
    /// around `to`.
    std::optional<MergeResult> TryMerge(HexCoord from, HexCoord to);
    /// Exchanges the piece at `from` with what another open cell holds, which may be nothing.
    bool TrySwap(HexCoord from, HexCoord to);
    /// Takes the piece off the board; the lock stays as it is.
    void Clear(HexCoord coord);

private:
    bool canMove(HexCoord from, HexCoord to) const;

    std::unordered_map<HexCoord, Cell> _cells;
};

} // namespace Veltra::HexMeld
