/*
 * Decodes values by walking the TypeInfo of the target: read picks the encoding by kind and calls
 * itself again for the contents of records, lists, maps and optionals. The bytes are consumed
 * strictly in order through take, which alone shortens _left and checks that enough is left. An
 * exception leaves the reader where it stopped and the target partly filled.
 */
#include "Engine/Binary/BinaryReader.h"

#include "Engine/Base/TypeName.h"
#include "Engine/Base/Utf.h"

#include <bit>

namespace Veltra {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

std::optional<size_t> BinaryReader::ReadMemberCount(size_t fieldCount)
{
    // The cast to unsigned matters: where char is signed, the byte 0xFF would be -1 and never
    // equal NoRecord.
    const auto count = static_cast<uint8_t>(take(1).front());
    if (count == NoRecord)
        return std::nullopt;
    if (count > fieldCount) {
        throw FormatError("A record has " + std::to_string(count) + " members, but its type has only " +
                          std::to_string(fieldCount));
    }
    return count;
}

std::optional<size_t> BinaryReader::ReadCount()
{
    // A count of 0 is returned as 0, distinct from none, so callers can tell an empty list from a
    // missing one.
    const int32_t count = readInt32();
    if (count == NoItems)
        return std::nullopt;
    // Every item takes a byte at least.
    if (count < 0 || static_cast<size_t>(count) > _left.size())
        throw FormatError("A count of " + std::to_string(count) + " does not fit the data");
    return count;
}

std::optional<std::string> BinaryReader::ReadText()
{
    const int32_t header = readInt32();
    if (header == NoItems)
        return std::nullopt;

    if (header >= 0) {
        const std::string_view bytes = take(static_cast<size_t>(header) * sizeof(char16_t));
        // The bytes are copied into proper char16_t storage because their position in the data
        // need not be aligned for it.
        std::u16string units(static_cast<size_t>(header), u'\0');
        bytes.copy(reinterpret_cast<char*>(units.data()), bytes.size());
        return Utf::FromUtf16(units);
    }

    const int64_t utf16Length = readInt32();
    // The stated length is only tested for plausibility; the header decides how many bytes are
    // taken.
    if (utf16Length > 3 * static_cast<int64_t>(_left.size()) + 3)
        throw FormatError("A text's length does not fit the data");
    // The complement keeps -1 free for none: a header of -6 means 5 bytes. Malformed UTF-8 is
    // repaired, not refused.
    return Utf::Repair(take(~static_cast<uint32_t>(header)));
}

std::optional<std::string_view> BinaryReader::ReadBytes()
{
    const std::optional<size_t> size = ReadCount();
    return size ? std::optional(take(*size)) : std::nullopt;
}

std::string_view BinaryReader::take(size_t size)
{
    if (size > _left.size())
        throw FormatError("The data ends too early");
    // The result is a view into the reader's bytes, so it stays usable after later reads.
    const std::string_view taken = _left.substr(0, size);
    _left.remove_prefix(size);
    return taken;
}

int32_t BinaryReader::readInt32()
{
    int32_t value = 0;
    take(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

void BinaryReader::read(TypedPointer target)
{
    const TypeInfo& type = *target.Type;
    switch (type.Kind) {
    case TypeKind::Bool:
        *static_cast<bool*>(target.Value) = take(1).front() != 0;
        return;
    case TypeKind::Integer:
    case TypeKind::Enum:
    case TypeKind::Float:
        // Copies exactly the type's own width; enumeration values are not compared with the known
        // enumerators.
        take(type.Size).copy(static_cast<char*>(target.Value), type.Size);
        return;
    case TypeKind::Text:
        *static_cast<std::string*>(target.Value) = ReadText().value_or("");
        return;
    case TypeKind::Record:
        return readRecord(target);
    case TypeKind::List:
        return readList(target);
    case TypeKind::Map:
        return readMap(target);
    case TypeKind::Optional:
        // skipIfNone must run first, as it consumes a none or the leading bool and decides whether
        // there is an item to read.
        type.Reset(target.Value, skipIfNone(type.Item()) ? 0 : 1);
        if (type.Count(target.Value) > 0)
            read({&type.Item(), type.ItemAt(target.Value, 0)});
        return;
    default:
        throw InvalidOperationError(TypeName(*type.Id) + " has no binary encoding");
    }
}

void BinaryReader::readRecord(TypedPointer target)
{
    size_t fieldCount = 0;
    // A first walk counts the fields, inherited ones included, so that the member count can be
    // checked before any field is changed.
    target.Type->ForEachField(target.Value, [&](std::string_view, TypedPointer) { ++fieldCount; });

    const size_t memberCount = ReadMemberCount(fieldCount).value_or(0);
    size_t index = 0;
    target.Type->ForEachField(target.Value, [&](std::string_view, TypedPointer field) {
        // With 3 members written and 5 fields, indexes 0 to 2 are read and the last two fields are
        // left untouched.
        if (index++ < memberCount)
            read(field);
    });
}

void BinaryReader::readList(TypedPointer target)
{
    const TypeInfo& type = *target.Type;
    const size_t count = ReadCount().value_or(0);
    type.Reset(target.Value, count);
    // Reset cannot lengthen a std::array, so this check keeps ItemAt within its bounds.
    if (type.Count(target.Value) < count)
        throw FormatError("A list has more items than its array can hold");
    for (size_t index = 0; index < count; ++index)
        read({&type.Item(), type.ItemAt(target.Value, index)});
}

void BinaryReader::readMap(TypedPointer target)
{
    const TypeInfo& type = *target.Type;
    type.Reset(target.Value, 0);
    for (size_t left = ReadCount().value_or(0); left > 0; --left) {
        // The key has to be read in a statement of its own, since it precedes its value in the
        // data and Insert needs it to provide the place for that value.
        const std::string key = ReadText().value_or("");
        read({&type.Item(), type.Insert(target.Value, key)});
    }
}

bool BinaryReader::skipIfNone(const TypeInfo& type)
{
    // Consumes the marker only if it is there. Otherwise nothing moves, and the following read
    // finds the value's own header.
    const auto skip = [this](std::string_view none) { return _left.starts_with(none) && !take(none.size()).empty(); };
    switch (type.Kind) {
    case TypeKind::Record:
        return skip("\xFF");
    case TypeKind::Text:
    case TypeKind::List:
    case TypeKind::Map:
        return skip("\xFF\xFF\xFF\xFF");
    default:
        // Kinds without a none marker have a leading bool, consumed either way: true means that a
        // value follows.
        return !Read<bool>();
    }
}

} // namespace Veltra
