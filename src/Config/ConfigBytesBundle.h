#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra::FrameConfig {

struct ConfigBytesEntry {
    /// The table's name.
    std::optional<std::string> name{};
    /// The table's data, as `TableBaseCfg::Deserialize` reads it: a view, since tables can be large.
    std::optional<std::string_view> data{};

    bool operator==(const ConfigBytesEntry&) const = default;
};

/// All tables in one record, encoded as `BinaryReader` describes.
struct ConfigBytesBundle {
    /// An entry that was written as none reads as one with neither name nor data; a missing list reads as empty.
    std::vector<ConfigBytesEntry> entries{};
    /// What the entries of a bundle that was read point into.
    std::shared_ptr<const std::string> Storage{};

    /// Reads the record at the start of `bytes`, which are not compressed. Throws `FormatError`.
    static std::optional<ConfigBytesBundle> Deserialize(std::string bytes);
    std::string Serialize() const;
};

} // namespace Veltra::FrameConfig
