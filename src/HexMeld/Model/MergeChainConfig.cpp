#include "HexMeld/Model/MergeChainConfig.h"

#include <algorithm>
#include <span>

namespace Veltra::HexMeld::MergeChainConfig {
namespace {

constexpr int32_t Chains[][5] = {
    {10101, 10102, 10103, 10104, 10105},
    {510103, 510104, 510105, 510106, 510107},
    {510201, 510202, 510203, 510204, 510205},
};

std::span<const int32_t> chainOf(int32_t id)
{
    for (const auto& chain : Chains)
        if (std::ranges::count(chain, id) > 0)
            return chain;
    return {};
}

} // namespace

int32_t NextId(int32_t id)
{
    const std::span<const int32_t> chain = chainOf(id);
    return chain.empty() || id == chain.back() ? 0 : *std::next(std::ranges::find(chain, id));
}

std::vector<int32_t> GetChain(int32_t id)
{
    const std::span<const int32_t> chain = chainOf(id);
    return {chain.begin(), chain.end()};
}

} // namespace Veltra::HexMeld::MergeChainConfig
