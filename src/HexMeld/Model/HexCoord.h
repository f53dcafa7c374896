#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Veltra::HexMeld {

/// The axial coordinates of a flat-topped hexagon.
struct HexCoord {
    /// y grows downwards, with the rows.
    struct Pixel {
        float X = 0;
        float Y = 0;
    };

    int32_t Q = 0;
    int32_t R = 0;

    /// Counter-clockwise, from the lower right.
    static const std::array<HexCoord, 6> Directions;

    /// From a column and a row of a layout whose odd columns lie half a cell lower.
    static constexpr HexCoord FromOffset(int32_t col, int32_t row) { return {col, row - (col - (col & 1)) / 2}; }

    /// Throws `std::out_of_range` unless `dir` is 0 to 5.
    HexCoord Neighbor(size_t dir) const;
    /// The centre, among hexagons whose corners lie `size` from their centres.
    Pixel ToPixel(float size) const;
    std::string ToString() const;

    bool operator==(const HexCoord&) const = default;
};

} // namespace Veltra::HexMeld

template <>
struct std::hash<Veltra::HexMeld::HexCoord> {
    size_t operator()(const Veltra::HexMeld::HexCoord& coord) const
    {
        return static_cast<uint32_t>(coord.Q) * 31 + static_cast<uint32_t>(coord.R);
    }
};
