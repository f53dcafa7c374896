/*
 * Holds the file service and the folder service in use, one of each, and hands out references to
 * them. Attaching another one changes what later calls of `File` and `Directory` return, so
 * callers should ask again at each use.
 */
#include "Core/Storage/IOUtils.h"

#include "Core/Storage/DefaultDirectory.h"
#include "Core/Storage/DefaultFileIO.h"
#include "Engine/Base/Replaceable.h"

namespace Veltra::Core::Storage {
namespace {

Replaceable<IOUtils::FileIO, DefaultFileIO> fileService;
Replaceable<IOUtils::DirectoryIO, DefaultDirectory> directoryService;

} // namespace

IOUtils::FileIO& IOUtils::File()
{
    return fileService.Get();
}

IOUtils::DirectoryIO& IOUtils::Directory()
{
    return directoryService.Get();
}

void IOUtils::AttachFileIOUtil(std::shared_ptr<FileIO> io)
{
    fileService.Set(std::move(io));
}

void IOUtils::AttachDirectoryIOUtil(std::shared_ptr<DirectoryIO> io)
{
    directoryService.Set(std::move(io));
}

void IOUtils::EnsureDirectory(const std::string& path)
{
    // Both steps go through the attached service, so a substitute decides what exists and does the
    // creating.
    if (!Directory().Exists(path))
        Directory().CreateDirectory(path);
}

} // namespace Veltra::Core::Storage
