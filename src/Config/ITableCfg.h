#pragma once

#include <string_view>

namespace Veltra::FrameConfig {

/// A table as the registry sees it.
class ITableCfg {
public:
    virtual ~ITableCfg() = default;

    /// Replaces the rows with those in `bytes`. A failure is logged, never thrown, and keeps the rows there were.
    virtual void Deserialize(std::string_view bytes) = 0;
    virtual void Clear() = 0;
};

} // namespace Veltra::FrameConfig
