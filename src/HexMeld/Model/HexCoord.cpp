#include "HexMeld/Model/HexCoord.h"

#include <numbers>

namespace Veltra::HexMeld {

const std::array<HexCoord, 6> HexCoord::Directions{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}};

HexCoord HexCoord::Neighbor(size_t dir) const
{
    const HexCoord step = Directions.at(dir);
    return {Q + step.Q, R + step.R};
}

HexCoord::Pixel HexCoord::ToPixel(float size) const
{
    const auto q = static_cast<float>(Q);
    return {1.5f * size * q, std::numbers::sqrt3_v<float> * size * (q / 2 + static_cast<float>(R))};
}

std::string HexCoord::ToString() const
{
    return "(" + std::to_string(Q) + "," + std::to_string(R) + ")";
}

} // namespace Veltra::HexMeld
