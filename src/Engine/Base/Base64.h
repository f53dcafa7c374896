#pragma once

#include <string>
#include <string_view>

/// Base64 with the standard alphabet and padding (RFC 4648).
namespace Veltra::Base64 {

/// One line, with no breaks.
std::string Encode(std::string_view bytes);
/// Ignores spaces, tabs and line breaks. Throws `FormatError`, quoting nothing of the text, for any
/// other stray character and for wrong padding.
std::string Decode(std::string_view text);

} // namespace Veltra::Base64
