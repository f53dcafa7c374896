#pragma once

#include "Engine/Content/ContentFolder.h"

namespace Veltra::Pack {

/// Compiles JSON table sources, which content/README.md describes, into one Brotli bundle. Each table is named after
/// its file. Throws `FormatError`, naming the file and the row.
SourceAsset CompileTables(const SourceTables& tables);

} // namespace Veltra::Pack
