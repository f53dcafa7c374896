#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Veltra {

/// Writes the encoding that `BinaryReader` describes, piece by piece. Texts take the UTF-8 form.
class BinaryWriter {
public:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Write(Number value)
    {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    /// These throw `OutOfRangeError` for a count or length that the encoding cannot hold.
    void WriteMemberCount(std::optional<size_t> count);
    void WriteCount(std::optional<size_t> count);
    void WriteText(std::optional<std::string_view> text);
    void WriteBytes(std::optional<std::string_view> bytes);

    /// What has been written; the writer then starts afresh.
    std::string Finish() { return std::exchange(_bytes, {}); }

private:
    std::string _bytes;
};

} // namespace Veltra
