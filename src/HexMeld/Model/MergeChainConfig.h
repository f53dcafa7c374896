#pragma once

#include <cstdint>
#include <vector>

/// What two equal pieces become. There are three chains of five levels.
namespace Veltra::HexMeld::MergeChainConfig {

/// 0 for a last level, and for an id in no chain.
int32_t NextId(int32_t id);

inline bool CanMerge(int32_t id)
{
    return NextId(id) > 0;
}

/// The whole chain that `id` is a level of, from its first level; empty for an id in no chain.
std::vector<int32_t> GetChain(int32_t id);

} // namespace Veltra::HexMeld::MergeChainConfig
