#include "Engine/Base/Files.h"

#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Veltra::Files {
namespace {

class Descriptor {
public:
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (IsOpen())
            ::close(_value);
    }

    bool IsOpen() const { return _value >= 0; }
    int Value() const { return _value; }

private:
    int _value;
};

std::string failureText(const char* action, const std::string& path, int code)
{
    return std::string("Cannot ") + action + " '" + OutsideText(path) + "': " + std::generic_category().message(code);
}

[[noreturn]] void fail(const char* action, const std::string& path)
{
    throw IoError(failureText(action, path, errno));
}

// Only a plain file's: a device or a pipe in its place says nothing about who may read the file.
std::optional<unsigned> modeOf(const std::string& path)
{
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & 0777u;
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void flushFolderOf(const std::string& path)
{
    const std::string folder(FolderOf(path));
    const Descriptor handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        ::fsync(handle.Value());
}

} // namespace

bool Exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string Read(const std::string& path)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() && errno == ENOENT)
        throw FileNotFoundError(failureText("read", path, ENOENT));
    if (!file.IsOpen())
        fail("read", path);

    std::string bytes;
    char chunk[1 << 16];
    while (const ssize_t count = ::read(file.Value(), chunk, sizeof chunk)) {
        if (count > 0)
            bytes.append(chunk, static_cast<size_t>(count));
        else if (errno != EINTR)
            fail("read", path);
    }
    return bytes;
}

std::string ReadAtMost(const std::string& path, size_t maxBytes, FileKinds kinds)
{
    const auto unreadable = [&path](int code) {
        return FileRefusedError(failureText("read", path, code), FileRefusal::Unreadable, code);
    };
    // Opened without waiting, so that a pipe that nobody writes to cannot hold the program.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen() && errno == ENOENT)
        throw FileNotFoundError(failureText("read", path, ENOENT));
    if (!file.IsOpen())
        throw unreadable(errno);
    struct stat status{};
    if (::fstat(file.Value(), &status) != 0)
        throw unreadable(errno);
    if (S_ISDIR(status.st_mode))
        throw FileRefusedError("Cannot read '" + OutsideText(path) + "': it is a folder", FileRefusal::Folder);
    if (!S_ISREG(status.st_mode)) {
        if (kinds == FileKinds::PlainOnly)
            throw FileRefusedError("Cannot read '" + OutsideText(path) + "': it is not a plain file",
                                   FileRefusal::NotAPlainFile);
        ::fcntl(file.Value(), F_SETFL, ::fcntl(file.Value(), F_GETFL) & ~O_NONBLOCK);
    }
    const FileRefusedError tooLarge("Cannot read '" + OutsideText(path) + "': it is larger than " +
                                        std::to_string(maxBytes) + " bytes",
                                    FileRefusal::TooLarge);
    if (static_cast<uintmax_t>(status.st_size) > maxBytes)
        throw tooLarge;

    // The file may still grow while it is read.
    std::string bytes;
    char chunk[1 << 16];
    while (bytes.size() <= maxBytes) {
        const ssize_t count = ::read(file.Value(), chunk, std::min(sizeof chunk, maxBytes + 1 - bytes.size()));
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(chunk, static_cast<size_t>(count));
        else if (errno != EINTR)
            throw unreadable(errno);
    }
    throw tooLarge;
}

std::string ReadText(const std::string& path)
{
    return std::string(Utf::WithoutByteOrderMark(Read(path)));
}

void Replace(const std::string& path, std::string_view bytes, std::optional<unsigned> mode)
{
    const Replacement file(path, mode);
    file.Write(bytes);
    file.Commit();
}

// The temporary file has a name of its own each time, so that two writers of one file cannot mix their bytes.
Replacement::Replacement(std::string path, std::optional<unsigned> mode)
    : _path(std::move(path)), _temporary(_path + "." + std::to_string(Random::Bits()) + ".tmp"),
      _mode(mode ? mode : modeOf(_path)),
      _descriptor(::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, _mode.value_or(0666)))
{
    if (_descriptor < 0)
        fail("write", _path);
}

Replacement::~Replacement()
{
    ::close(_descriptor);
    ::unlink(_temporary.c_str());
}

void Replacement::Write(std::string_view bytes) const
{
    if (!WriteAll(_descriptor, bytes))
        fail("write", _path);
}

void Replacement::Commit() const
{
    if ((_mode && ::fchmod(_descriptor, *_mode) != 0) || ::fsync(_descriptor) != 0 ||
        ::rename(_temporary.c_str(), _path.c_str()) != 0)
        fail("write", _path);
    flushFolderOf(_path);
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool RemoveFile(const std::string& path)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
        return false;
    // Should a folder take its place meanwhile, unlink refuses it.
    return ::unlink(path.c_str()) == 0;
}

void RemoveFilesWhere(const std::string& folder, const std::function<bool(std::string_view name)>& isUnwanted)
{
    std::error_code error;
    for (std::filesystem::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        if (isUnwanted(item->path().filename().native()))
            RemoveFile(item->path());
    }
}

void CreateFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw IoError(failureText("create the folder", path, error.value()));
}

void CreateWritableFolder(const std::string& path)
{
    CreateFolder(path);
    const std::string probe = Combine(path, ".write-check." + std::to_string(Random::Bits()) + ".tmp");
    const Descriptor file(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OwnerOnly));
    if (!file.IsOpen())
        fail("write in the folder", path);
    const bool isWritten = WriteAll(file.Value(), "Veltra") && ::fsync(file.Value()) == 0;
    const int code = errno;
    ::unlink(probe.c_str());
    if (!isWritten)
        throw IoError(failureText("write in the folder", path, code));
}

std::string Combine(std::string_view folder, std::string_view name)
{
    if (folder.empty())
        return std::string(name);
    return std::string(Strings::TrimEnd(folder, "/")).append("/").append(Strings::TrimStart(name, "/"));
}

std::string_view NameOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, std::max<size_t>(slash, 1));
}

bool StaysInsideFolder(std::string_view name)
{
    constexpr std::string_view Forbidden("\\\0", 2);
    if (name.starts_with('/') || name.find_first_of(Forbidden) != std::string_view::npos)
        return false;
    auto steps = Strings::Split(name, '/', Strings::EmptyParts::Drop);
    std::erase(steps, ".");
    return !steps.empty() && std::ranges::find(steps, "..") == steps.end();
}

} // namespace Veltra::Files
