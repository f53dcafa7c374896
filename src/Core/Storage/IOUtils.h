#pragma once

#include "Engine/Async/Task.h"

#include <memory>
#include <string>

namespace Veltra::Core::Storage {

/// The file and folder services that the storage blocks go through. Paths are full paths, and failures are thrown.
/// Main thread only; that is also where the tasks end.
class IOUtils {
public:
    /// Texts are UTF-8. Writing needs the file's folder to exist.
    struct FileIO {
        virtual ~FileIO() = default;

        /// A missing file is no error.
        virtual void Delete(const std::string& path) = 0;
        virtual bool Exists(const std::string& filePath) = 0;

        virtual std::string ReadAllText(const std::string& filePath) = 0;
        virtual Task<std::string> ReadAllTextAsync(std::string filePath) = 0;
        virtual std::string ReadAllBytes(const std::string& filePath) = 0;
        virtual Task<std::string> ReadAllBytesAsync(std::string filePath) = 0;

        virtual void WriteAllText(const std::string& filePath, const std::string& content) = 0;
        virtual Task<> WriteAllTextAsync(std::string filePath, std::string content) = 0;
        virtual void WriteAllBytes(const std::string& filePath, const std::string& content) = 0;
        virtual Task<> WriteAllBytesAsync(std::string filePath, std::string content) = 0;

        /// Creates the file when it is missing.
        virtual void AppendAllText(const std::string& filePath, const std::string& content) = 0;
        virtual Task<> AppendAllTextAsync(std::string filePath, std::string content) = 0;
    };

    struct DirectoryIO {
        virtual ~DirectoryIO() = default;

        virtual bool Exists(const std::string& path) = 0;
        /// With every missing folder above it.
        virtual void CreateDirectory(const std::string& path) = 0;
    };

    /// A `DefaultFileIO` and a `DefaultDirectory`, until others are attached.
    static FileIO& File();
    static DirectoryIO& Directory();

    static void AttachFileIOUtil(std::shared_ptr<FileIO> io);
    static void AttachDirectoryIOUtil(std::shared_ptr<DirectoryIO> io);

    /// Creates the folder unless `Directory` says that it exists.
    static void EnsureDirectory(const std::string& path);
};

} // namespace Veltra::Core::Storage
