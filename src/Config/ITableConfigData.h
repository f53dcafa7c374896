#pragma once

#include "Engine/Base/OrderedMap.h"

#include <memory>
#include <optional>

namespace Veltra::FrameConfig {

/// The base of a table's data class: a record whose one member is the map of rows.
template <class TItem, class TKey>
struct ITableConfigData {
    using Dictionary = OrderedMap<TKey, std::shared_ptr<const TItem>>;

    std::optional<Dictionary> Items;
};

} // namespace Veltra::FrameConfig
