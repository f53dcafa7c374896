#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Text/Typeface.h"

/// Font files are large, so a font asset only names one: `{"File": "wqy-microhei.ttc"}`. The file is looked for in the
/// app's content/Font folder and then among the system's fonts.
namespace Veltra::FontFile {

inline constexpr std::string_view DefaultName = "wqy-microhei.ttc";

/// `name` has no folders. Throws `IoError` when no such file is installed or it is damaged.
std::unique_ptr<Typeface> Open(std::string_view name, const Typeface::Substitutes& substitutes = {});

/// The typeface that a font asset's file names.
std::unique_ptr<Typeface> OpenNamedIn(const AssetFile& asset);

} // namespace Veltra::FontFile
