#include "HotAssemblyKit/AotMetadataLoader.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Stopwatch.h"
#include "Engine/Modules/ModuleRuntime.h"
#include "Engine/Net/WebRequest.h"
#include "HotAssemblyKit/HotAssemblyArtifactLayout.h"
#include "HotAssemblyKit/HotAssemblyManifest.h"

#include <algorithm>
#include <filesystem>

namespace Veltra::HotAssemblyKit {

namespace {

namespace Layout = HotAssemblyArtifactLayout;
using Paths = std::vector<std::string>;

constexpr std::string_view ImageEnding = ".dll.bytes";

bool isStreamingAssetWebPath(std::string_view path)
{
    return Strings::StartsWithIgnoreCase(path, "jar:") || Strings::StartsWithIgnoreCase(path, "http");
}

std::string combineStreamingAssetPath(std::string_view root, std::string_view relativePath)
{
    if (!isStreamingAssetWebPath(root))
        return Files::Combine(root, relativePath);
    return std::string(Strings::TrimEnd(root, "/")) + "/" + Strings::Replace(relativePath, "\\", "/");
}

// The files are a line long, so reading them on the spot costs less than the frame that a worker would.
Task<std::string> readStreamingAssetBytesAsync(std::string fullPath)
{
    std::string reason;
    if (isStreamingAssetWebPath(fullPath)) {
        WebRequest request({.Url = fullPath});
        WebResponse response = co_await request.Send();
        if (response.IsSuccess())
            co_return std::move(response.Body);
        reason = response.ErrorText;
    } else {
        try {
            co_return Files::Read(fullPath);
        } catch (const IoError& error) {
            reason = error.what();
        }
    }
    throw InvalidOperationError("[HotAsm] 读取 metadata 失败: " + fullPath + ", " + reason);
}

Paths inLoadOrder(const std::string& metadataRoot, Paths names)
{
    std::ranges::sort(names, {}, [](const std::string& name) { return Strings::ToUpper(name); });
    for (std::string& name : names)
        name = combineStreamingAssetPath(metadataRoot, name);
    return names;
}

Task<Paths> loadMetadataFilePathsFromManifestAsync(std::string metadataRoot)
{
    const std::string manifestPath = combineStreamingAssetPath(metadataRoot, Layout::MetadataManifestFileName);
    const std::string bytes = co_await readStreamingAssetBytesAsync(manifestPath);
    if (bytes.empty())
        throw InvalidOperationError("[HotAsm] metadata manifest为空: " + manifestPath);

    const std::string noContent = "[HotAsm] metadata manifest内容为空: " + manifestPath;
    Paths files = ReadManifest<AotMetadataManifest>(bytes, noContent).files;
    if (files.empty())
        throw InvalidOperationError(noContent);
    std::erase_if(files, Strings::IsBlank);
    co_return inLoadOrder(metadataRoot, std::move(files));
}

Task<Paths> loadMetadataFilePathsAsync(std::string metadataRoot)
{
    if (isStreamingAssetWebPath(metadataRoot) ||
        Files::Exists(Files::Combine(metadataRoot, Layout::MetadataManifestFileName)))
        co_return co_await loadMetadataFilePathsFromManifestAsync(metadataRoot);

    std::error_code error;
    const std::filesystem::directory_iterator folder(metadataRoot, error);
    if (error)
        throw InvalidOperationError("[HotAsm] 本地 metadata 目录不存在: " + metadataRoot);
    Paths names;
    for (const auto& file : folder) {
        if (file.is_regular_file() && file.path().string().ends_with(ImageEnding))
            names.push_back(file.path().filename());
    }
    co_return inLoadOrder(metadataRoot, std::move(names));
}

void loadMetadataForAotAssembly(std::string_view bytes)
{
    const MetadataResult result = ModuleRuntime::AddMetadata(bytes);
    VLOG_INFO(Format("[HotAsm] 补充元数据完成: {0}", result));
}

/// Answers the image's size.
Task<size_t> loadImageAsync(std::string path)
{
    const std::string fileName(Files::NameOf(path));
    const Stopwatch whole;
    const std::string bytes = co_await readStreamingAssetBytesAsync(path);
    if (bytes.empty()) {
        VLOG_WARNING("[HotAsm] metadata为空，跳过: " + fileName);
        co_return 0;
    }

    const Stopwatch runtime;
    loadMetadataForAotAssembly(bytes);
    VLOG_INFO(Format("[HotAsm] metadata加载完成 file={0}, bytes={1}, read+load={2}ms, runtimeLoad={3}ms", fileName,
                     bytes.size(), whole.ElapsedMilliseconds(), runtime.ElapsedMilliseconds()));
    co_return bytes.size();
}

} // namespace

Task<> LoadMetadataAssembliesAsync()
{
    const Stopwatch stopwatch;
    const std::string metadataRoot =
        combineStreamingAssetPath(Application::StreamingAssetsFolder(), Layout::MetadataRuntimeRelativePath);
    const Paths files = co_await loadMetadataFilePathsAsync(metadataRoot);
    if (files.empty())
        throw InvalidOperationError("[HotAsm] 本地 metadata 目录为空: " + metadataRoot);

    size_t totalBytes = 0;
    for (const std::string& path : files)
        totalBytes += co_await loadImageAsync(path);
    VLOG_INFO(Format("[HotAsm] metadata总加载完成 count={0}, bytes={1}, elapsed={2}ms", files.size(), totalBytes,
                     stopwatch.ElapsedMilliseconds()));
}

} // namespace Veltra::HotAssemblyKit
