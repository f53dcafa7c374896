/*
 * Reads, replaces, appends to and deletes files on the device. Four free functions do the reading
 * and writing, and the plain and awaitable methods both call them, so the two forms of an
 * operation differ only in the thread that does the work. The awaitable ones go through
 * `runInOrder`, which queues the function together with its own arguments.
 */
#include "Core/Storage/DefaultFileIO.h"

#include "Engine/Async/Threads.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Utf.h"

#include <filesystem>

namespace Veltra::Core::Storage {
namespace {

std::string readBytes(const std::string& path)
{
    return Files::ReadAtMost(path, DefaultFileIO::MaxFileBytes);
}

std::string readText(const std::string& path)
{
    return std::string(Utf::WithoutByteOrderMark(readBytes(path)));
}

void replace(const std::string& path, const std::string& content)
{
    Files::Replace(path, content);
}

void append(const std::string& path, const std::string& content)
{
    // Builds the whole new content first: "ab" on disk and "c" appended writes "abc". The old part
    // is read under the size limit, so a file that has grown past `MaxFileBytes` takes no further
    // append.
    Files::Replace(path, Files::Exists(path) ? readBytes(path) + content : content);
}

/// The work holds its own arguments and not the service, which may be replaced meanwhile.
template <class Operation, class... Args>
auto runInOrder(Operation operation, Args... args)
{
    // The one ordered lane keeps a read that was asked for after a write from overtaking it.
    return RunInBackground([operation, ... args = std::move(args)] { return operation(args...); }, Lane::Ordered);
}

} // namespace

void DefaultFileIO::Delete(const std::string& path)
{
    std::error_code error;
    // A missing file skips the removal, which leaves `error` clear. One that vanishes between the
    // check and the removal is no error either, as `remove` then just answers false.
    if (Files::Exists(path))
        std::filesystem::remove(path, error);
    if (error)
        throw IoError("Cannot delete '" + path + "': " + error.message());
}

bool DefaultFileIO::Exists(const std::string& filePath)
{
    return Files::Exists(filePath);
}

std::string DefaultFileIO::ReadAllText(const std::string& filePath)
{
    return readText(filePath);
}

Task<std::string> DefaultFileIO::ReadAllTextAsync(std::string filePath)
{
    return runInOrder(&readText, std::move(filePath));
}

std::string DefaultFileIO::ReadAllBytes(const std::string& filePath)
{
    return readBytes(filePath);
}

Task<std::string> DefaultFileIO::ReadAllBytesAsync(std::string filePath)
{
    return runInOrder(&readBytes, std::move(filePath));
}

void DefaultFileIO::WriteAllText(const std::string& filePath, const std::string& content)
{
    replace(filePath, content);
}

Task<> DefaultFileIO::WriteAllTextAsync(std::string filePath, std::string content)
{
    return runInOrder(&replace, std::move(filePath), std::move(content));
}

void DefaultFileIO::WriteAllBytes(const std::string& filePath, const std::string& content)
{
    replace(filePath, content);
}

Task<> DefaultFileIO::WriteAllBytesAsync(std::string filePath, std::string content)
{
    return runInOrder(&replace, std::move(filePath), std::move(content));
}

void DefaultFileIO::AppendAllText(const std::string& filePath, const std::string& content)
{
    append(filePath, content);
}

Task<> DefaultFileIO::AppendAllTextAsync(std::string filePath, std::string content)
{
    return runInOrder(&append, std::move(filePath), std::move(content));
}

} // namespace Veltra::Core::Storage
