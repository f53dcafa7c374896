#include "Engine/Modules/InterfaceVersion.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Strings.h"

#include <elf.h>

#include <cstring>

namespace Veltra {

namespace {

// Filled by the source file that cmake/WriteInterfaceVersions.cmake generates.
constexpr std::string_view VersionSection = ".veltra.interfaces";

std::string_view slice(std::string_view image, uint64_t offset, uint64_t size)
{
    if (offset > image.size() || size > image.size() - offset)
        throw FormatError("The module is cut short");
    return image.substr(offset, size);
}

template <class Record>
std::vector<Record> readRecords(std::string_view image, uint64_t offset, uint16_t count)
{
    const std::string_view bytes = slice(image, offset, count * sizeof(Record));
    std::vector<Record> records(count);
    bytes.copy(reinterpret_cast<char*>(records.data()), bytes.size());
    return records;
}

std::string_view textAt(std::string_view bytes, uint64_t offset)
{
    const std::string_view rest = bytes.substr(std::min<uint64_t>(offset, bytes.size()));
    return rest.substr(0, rest.find('\0'));
}

Elf64_Ehdr readHeader(std::string_view image)
{
    if (!image.starts_with(ELFMAG))
        throw FormatError("The module is not a shared library");
    const Elf64_Ehdr header = readRecords<Elf64_Ehdr>(image, 0, 1).front();
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN || header.e_shstrndx >= header.e_shnum)
        throw FormatError("The module is not a 64-bit shared library");
    return header;
}

// The system's loader maps a segment without looking at the file's length, and would crash on touching it.
void requireWholeSegments(std::string_view image, const Elf64_Ehdr& header)
{
    for (const Elf64_Phdr& segment : readRecords<Elf64_Phdr>(image, header.e_phoff, header.e_phnum))
        slice(image, segment.p_offset, segment.p_filesz);
}

} // namespace

std::vector<InterfaceVersion> InterfaceVersion::ParseList(std::string_view text)
{
    std::vector<InterfaceVersion> versions;
    for (const std::string& line : Strings::Split(text, '\n', Strings::EmptyParts::Drop)) {
        const std::vector<std::string> words = Strings::Split(line, ' ', Strings::EmptyParts::Drop);
        if (words.size() != 2)
            throw FormatError("An interface version is not of the form \"NAME VERSION\"");
        versions.push_back({words[0], words[1]});
    }
    if (versions.empty())
        throw FormatError("The list of interface versions is empty");
    return versions;
}

std::vector<InterfaceVersion> InterfaceVersion::RequiredBy(std::string_view image)
{
    const Elf64_Ehdr header = readHeader(image);
    requireWholeSegments(image, header);

    const auto sections = readRecords<Elf64_Shdr>(image, header.e_shoff, header.e_shnum);
    const Elf64_Shdr& nameTable = sections[header.e_shstrndx];
    const std::string_view names = slice(image, nameTable.sh_offset, nameTable.sh_size);
    for (const Elf64_Shdr& section : sections) {
        if (textAt(names, section.sh_name) == VersionSection)
            return ParseList(textAt(slice(image, section.sh_offset, section.sh_size), 0));
    }
    throw FormatError("The module does not record which framework it was built against");
}

} // namespace Veltra
