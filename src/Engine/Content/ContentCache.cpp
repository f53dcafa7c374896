#include "Engine/Content/ContentCache.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace Veltra {

namespace {

constexpr std::string_view PartialEnding = ".partial";
// What `mkostemps` puts between a digest and `PartialEnding`.
constexpr size_t UniquePartLength = 6;
constexpr size_t DigestLength = 64;

// A verified file gets this modification time. Any later write changes it, so a launch finds damage without hashing
// the whole cache.
constexpr time_t VerifiedTime = 1'000'000'000;

void markVerified(const std::string& path)
{
    const timespec times[] = {{0, UTIME_OMIT}, {VerifiedTime, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The cache gives its files no other names than these two. The folder may be a link to one that holds other files,
// and those are not the cache's to remove.
bool isDigestName(std::string_view name)
{
    return name.size() == DigestLength && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool isPartialName(std::string_view name)
{
    if (name.size() != DigestLength + 1 + UniquePartLength + PartialEnding.size() || !name.ends_with(PartialEnding) ||
        name[DigestLength] != '.')
        return false;
    const std::string_view unique = name.substr(DigestLength + 1, UniquePartLength);
    return isDigestName(name.substr(0, DigestLength)) &&
           std::ranges::all_of(unique, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

class IncomingFile final : public BodySink {
public:
    IncomingFile(ContentFile expected, std::string path)
        : _expected(std::move(expected)), _path(std::move(path)),
          _partialPath(_path + ".XXXXXX" + std::string(PartialEnding))
    {
        _file = mkostemps(_partialPath.data(), PartialEnding.size(), O_CLOEXEC);
        if (_file < 0)
            throwWriteError();
    }

    ~IncomingFile() override
    {
        close(_file);
        unlink(_partialPath.c_str());
    }

    void Write(std::string_view bytes) override
    {
        _received += static_cast<int64_t>(bytes.size());
        if (_received > _expected.Size)
            throw FormatError("The file is longer than the catalog says");
        _digest.Add(bytes);
        if (!Files::WriteAll(_file, bytes))
            throwWriteError();
    }

    // No flush to the disk: a file that a power cut has spoilt fails its check and is fetched again.
    void Finish() override
    {
        if (_received != _expected.Size)
            throw FormatError("The file is shorter than the catalog says");
        if (_digest.Finish() != _expected.Sha256)
            throw FormatError("The file's SHA-256 is not the one in the catalog");
        markVerified(_partialPath);
        if (std::rename(_partialPath.c_str(), _path.c_str()) != 0)
            throwWriteError();
    }

private:
    [[noreturn]] void throwWriteError() const
    {
        throw IoError("Cannot write '" + _path + "': " + std::generic_category().message(errno));
    }

    ContentFile _expected;
    std::string _path;
    std::string _partialPath;
    int _file = -1;
    int64_t _received = 0;
    Digest _digest{Digest::Kind::Sha256};
};

} // namespace

ContentCache::ContentCache(std::string folder) : _folder(std::move(folder))
{
    Files::RemoveFilesWhere(_folder, isPartialName);
}

bool ContentCache::Contains(const ContentFile& file) const
{
    struct stat status{};
    if (stat(pathOf(file).c_str(), &status) != 0)
        return false;
    if (status.st_size == file.Size && status.st_mtime == VerifiedTime)
        return true;
    if (!Read(file))
        return false;
    markVerified(pathOf(file));
    return true;
}

std::optional<std::string> ContentCache::Read(const ContentFile& file) const
{
    try {
        // A file of another size is damaged, and something that is not a plain file must not hold the reader.
        std::string bytes = Files::ReadAtMost(pathOf(file), static_cast<size_t>(std::max<int64_t>(file.Size, 0)));
        if (ContentFile::Of(bytes) == file)
            return bytes;
    } catch (const IoError&) {
        // An unreadable file is as good as a damaged one.
    }
    Files::RemoveFile(pathOf(file));
    return std::nullopt;
}

std::shared_ptr<BodySink> ContentCache::BeginAdding(const ContentFile& file) const
{
    Files::CreateFolder(_folder);
    return std::make_shared<IncomingFile>(file, pathOf(file));
}

void ContentCache::KeepOnly(const std::set<std::string>& digests) const
{
    Files::RemoveFilesWhere(
        _folder, [&](std::string_view name) { return isDigestName(name) && !digests.contains(std::string(name)); });
}

std::string ContentCache::pathOf(const ContentFile& file) const
{
    return Files::Combine(_folder, file.Sha256);
}

} // namespace Veltra
