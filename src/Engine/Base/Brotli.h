#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Brotli streams (RFC 7932).
namespace Veltra::Brotli {

inline constexpr size_t DefaultLimit = size_t{256} << 20;

std::string Compress(std::string_view bytes);

/// Throws `FormatError` for a stream that is damaged, cut short or followed by other bytes, and
/// `OutOfRangeError` as soon as the result would be longer than `limit`.
std::string Decompress(std::string_view stream, size_t limit = DefaultLimit);

} // namespace Veltra::Brotli
