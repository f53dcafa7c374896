#pragma once

#include "Core/Storage/IOUtils.h"

#include <cstddef>

namespace Veltra::Core::Storage {

/// The device's own files. A write that fails or is interrupted leaves the old file whole; to that end an append
/// rewrites the file too, so it does not suit a growing log. Failures are `IoError`s; reading one that is not a plain
/// file, or is larger than `MaxFileBytes`, is one.
///
/// The awaitable operations run on one worker thread, in the order they were asked for. The plain ones do not wait
/// for them.
class DefaultFileIO : public IOUtils::FileIO {
public:
    /// The storage blocks are JSON records that a game loads whole, of some KiB each: this is ample for any of them,
    /// and bounds what a load reads from a data folder that someone else may have changed.
    static constexpr size_t MaxFileBytes = 32 * 1024 * 1024;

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
