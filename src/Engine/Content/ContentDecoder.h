#pragma once

#include "Engine/Content/ContentLocator.h"

namespace Veltra {

/// Turns an entry whose files are at hand into an asset: of `type` if it can be read as that, else of its own type.
/// An asset that is still loaded is shared. What it names resolves from its catalog first and else from `Resources`.
/// Internal to the content system.
std::shared_ptr<Asset> DecodeEntry(const LocatedEntry& located, const std::type_info& type);

} // namespace Veltra
