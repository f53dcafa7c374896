/*
 * Appends encoded pieces to _bytes until Finish hands them over. The caller keeps the order right:
 * a count goes first, then as many items as it promised.
 */
#include "Engine/Binary/BinaryWriter.h"

#include "Engine/Base/Utf.h"
#include "Engine/Binary/BinaryReader.h"

namespace Veltra {

namespace {

int32_t toCount(size_t count)
{
    // Counts are int32 in the encoding, so a larger one is refused before the cast could change
    // it.
    if (!std::in_range<int32_t>(count))
        throw OutOfRangeError("A count of " + std::to_string(count) + " is too large for the binary encoding");
    return static_cast<int32_t>(count);
}

} // namespace

void BinaryWriter::WriteMemberCount(std::optional<size_t> count)
{
    // An empty optional compares less than any number and so passes. 254 is the largest real
    // count, as 255 means none.
    if (count >= BinaryReader::NoRecord)
        throw OutOfRangeError("A record has too many members for the binary encoding");
    Write(static_cast<uint8_t>(count.value_or(BinaryReader::NoRecord)));
}

void BinaryWriter::WriteCount(std::optional<size_t> count)
{
    Write(count ? toCount(*count) : BinaryReader::NoItems);
}

void BinaryWriter::WriteText(std::optional<std::string_view> text)
{
    // An empty text goes out as count 0, because the complement of 0 is -1, the marker for none.
    // Five bytes give the header -6.
    if (!text || text->empty())
        return WriteBytes(text);
    Write(~toCount(text->size()));
    Write(toCount(Utf::Utf16Length(*text)));
    _bytes += *text;
}

void BinaryWriter::WriteBytes(std::optional<std::string_view> bytes)
{
    WriteCount(bytes ? std::optional(bytes->size()) : std::nullopt);
    _bytes += bytes.value_or("");
}

} // namespace Veltra
