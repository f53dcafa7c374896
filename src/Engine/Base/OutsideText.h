#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Veltra {

/// The most bytes that `OutsideText` answers.
inline constexpr size_t OutsideTextBound = 4096;

/// `text`, which came from outside the app (an answer of a server, an address, a version, the bytes of a file), as it
/// may stand in a log line or in the message of an error: to be shown, never obeyed. Each control character but tab
/// (C0, DEL and C1), each line or paragraph separator and each invisible format character (Unicode's category Cf, which
/// holds every bidirectional control, the zero-width space, the byte order mark, the soft hyphen and the tags, U+E0000
/// to U+E007F) but the two joiners U+200C and U+200D is written as an escape: `\n`, `\r`, `\xNN` below U+0080 (`\x1b`),
/// `\uNNNN` up to U+FFFF (`\u009b`, `\u202e`) and `\UNNNNNNNN` above it (`\U000e0001`), in lower-case hex. Each byte
/// that is not UTF-8 is written as `\xNN`, and each `<` as `\x3c`, so that the text cannot start a line of its own,
/// move the cursor of a terminal, hide or reorder what it shows, or open or close a tag of the colour markup on either
/// side of it. A character's category is the one that the system's utf8proc gives, so one that is newer than its
/// Unicode data stays as it is. Longer than `OutsideTextBound`, it is cut after a whole character and ends saying how
/// many of its bytes were left out.
///
/// The answer holds nothing that this escapes, so marking a text twice changes nothing more. A backslash stays as it
/// is: a text that spells an escape out reads as one, but never acts as one.
std::string OutsideText(std::string_view text);

/// `line` with the characters that `OutsideText` escapes, line breaks and `<` apart, escaped in the same way, and never
/// cut. The app's own lines hold none of them, so they stay byte for byte as they are. The log's last guard before a
/// terminal or a pipe.
std::string EscapeControls(std::string_view line);

} // namespace Veltra
