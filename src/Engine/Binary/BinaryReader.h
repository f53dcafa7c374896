#pragma once

#include "Engine/Base/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra {

/// Reads the binary encoding of data tables and their bundles. Numbers are little-endian.
///
/// | value | encoding |
/// |---|---|
/// | bool, integer, enumeration, float | its own bytes |
/// | text | int32 h: -1 none; h >= 0: h UTF-16 units; else an int32 length in UTF-16 units and ~h bytes of UTF-8 |
/// | list, byte array, map | int32 count, -1 for none; then the items, or each key and its value |
/// | record | one byte, its member count, 255 for none; then that many of its fields, in order |
/// | optional number | a bool, then the number if that is true |
///
/// Bytes that do not fit this throw `FormatError`. No count is believed beyond the bytes that are left.
class BinaryReader {
public:
    static constexpr uint8_t NoRecord = 255;
    static constexpr int32_t NoItems = -1;

    /// `bytes` must outlive the reader.
    explicit BinaryReader(std::string_view bytes) : _left(bytes) {}

    /// Reads any value that `TypeOf` describes, but no reference or asset. A none becomes the default of a type that
    /// has no none, and a record that was written with fewer fields keeps the defaults of the rest.
    template <class T>
    T Read()
    {
        T value{};
        read({&TypeOf<T>(), &value});
        return value;
    }

    /// The head of a record that has `fieldCount` fields: how many of them follow.
    std::optional<size_t> ReadMemberCount(size_t fieldCount);
    /// The head of a list or map.
    std::optional<size_t> ReadCount();
    std::optional<std::string> ReadText();
    /// A byte array, as a view of the reader's bytes.
    std::optional<std::string_view> ReadBytes();

private:
    std::string_view take(size_t size);
    int32_t readInt32();
    void read(TypedPointer target);
    void readRecord(TypedPointer target);
    void readList(TypedPointer target);
    void readMap(TypedPointer target);
    bool skipIfNone(const TypeInfo& type);

    std::string_view _left;
};

} // namespace Veltra
