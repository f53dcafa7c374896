#include "HotAssemblyKit/HotAssemblyLoader.h"

#include "Core/Asset/AssetLink.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/Digest.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Modules/ModuleRuntime.h"
#include "HotAssemblyKit/AotMetadataLoader.h"
#include "HotAssemblyKit/HotAssemblyArtifactLayout.h"
#include "HotAssemblyKit/HotAssemblyManifest.h"

namespace Veltra::HotAssemblyKit {

namespace {

using Core::AssetLink;

RunState<const Module*> entryAssemblyCache;

const Module* compiledInModule()
{
    const Module* module = Module::Find("HotUpdate");
    if (!module)
        throw InvalidOperationError("[HotAsm] 未找到已编译的 HotUpdate 程序集");
    VLOG_INFO("[HotAsm] 复用已编译的程序集: " + module->Name());
    return module;
}

Task<HotAssemblyManifest> loadManifestAsync()
{
    const auto asset =
        co_await AssetLink::LoadAsync<TextAsset>(std::string(HotAssemblyArtifactLayout::ManifestAddress),
                                                 AssetLink::PersistentHost(), HotAssemblyLoader::ManifestSlot);
    if (asset->Text().empty())
        throw InvalidOperationError("[HotAsm] 未加载到 manifest.json");

    const std::string noContent = "[HotAsm] manifest 内容为空";
    HotAssemblyManifest manifest = ReadManifest<HotAssemblyManifest>(asset->Text(), noContent);
    if (manifest.assemblies.empty())
        throw InvalidOperationError(noContent);
    co_return manifest;
}

void ensureHash(std::string_view bytes, const std::string& expectedSha256, const std::string& fileName)
{
    if (!Strings::EqualsIgnoreCase(Digest::Sha256(bytes), expectedSha256))
        throw InvalidOperationError("[HotAsm] 文件校验失败: " + fileName);
}

Task<const Module*> loadModuleAsync(HotAssemblyItem item)
{
    const auto image = co_await AssetLink::LoadAsync<TextAsset>(item.address, AssetLink::PersistentHost());
    ensureHash(image->Text(), item.sha256, item.fileName);
    co_return &ModuleRuntime::Load(image->Text());
}

} // namespace

Task<const Module*> HotAssemblyLoader::PrepareAndLoadHotUpdateAssemblyAsync(bool initial)
{
    if (Application::IsEditor())
        co_return compiledInModule();
    if (!initial) {
        if (!*entryAssemblyCache)
            throw InvalidOperationError("[HotAsm] 未找到入口程序集");
        co_return *entryAssemblyCache;
    }

    co_await LoadMetadataAssembliesAsync();
    const HotAssemblyManifest manifest = co_await loadManifestAsync();

    const Module* entry = nullptr;
    for (const HotAssemblyItem& item : manifest.assemblies) {
        const Module* module = co_await loadModuleAsync(item);
        if (!entry && Strings::EqualsIgnoreCase(item.address, manifest.entryAssemblyAddress))
            entry = module;
    }
    if (!entry)
        throw InvalidOperationError("[HotAsm] 未找到入口程序集: " + manifest.entryAssemblyAddress);

    *entryAssemblyCache = entry;
    VLOG_INFO("[HotAsm] 已加载热更新程序集: " + entry->Name());
    co_return entry;
}

} // namespace Veltra::HotAssemblyKit
