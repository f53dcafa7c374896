#pragma once

#include <string>
#include <string_view>

namespace Veltra {

/// The colour markup of a log message, `<color=#FFA500>…</color>` with any colour that `ParseColor` reads, as a
/// terminal shows it: each span in its 24-bit colour, reset where the span ends and before each line break inside it,
/// and at the end. Spans may nest. Everything else stays as it is: other tags, a colour that cannot be read, a tag that
/// is never closed or a closing tag that closes nothing.
std::string ToTerminalColors(std::string_view message);

} // namespace Veltra
