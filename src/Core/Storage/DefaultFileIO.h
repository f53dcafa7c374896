#pragma once

#include "Core/Storage/IOUtils.h"

namespace Veltra::Core::Storage {

/// The device's own files. A write that fails or is interrupted leaves the old file whole; to that end an append
/// rewrites the file too, so it does not suit a growing log. Failures are `IoError`s.
///
/// The awaitable operations run on one worker thread, in the order they were asked for. The plain ones do not wait
/// for them.
class DefaultFileIO : public IOUtils::FileIO {
public:
    void Delete(const std::string& path) override;
    bool Exists(const std::string& filePath) override;

    std::string ReadAllText(const std::string& filePath) override;
    Task<std::string> ReadAllTextAsync(std::string filePath) override;
    std::string ReadAllBytes(const std::string& filePath) override;
    Task<std::string> ReadAllBytesAsync(std::string filePath) override;

    void WriteAllText(const std::string& filePath, const std::string& content) override;
    Task<> WriteAllTextAsync(std::string filePath, std::string content) override;
    void WriteAllBytes(const std::string& filePath, const std::string& content) override;
    Task<> WriteAllBytesAsync(std::string filePath, std::string content) override;

    void AppendAllText(const std::string& filePath, const std::string& content) override;
    Task<> AppendAllTextAsync(std::string filePath, std::string content) override;
};

} // namespace Veltra::Core::Storage
