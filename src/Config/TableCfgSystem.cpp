/*
 * Loads tables from text assets, either one asset for each table or a single bundle, and keeps
 * them in a map by name. Both ways end in `registerTable`, which resolves the name to a table
 * instance, lets it read its bytes and enters it in the map. The map holds plain pointers and owns
 * no table. A load does not empty the map first, so tables from earlier loads stay registered.
 */
#include "Config/TableCfgSystem.h"

#include "Core/Asset/AssetLink.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/Brotli.h"

namespace Veltra::FrameConfig {

namespace {

using Core::AssetLink;

void logFailure(const std::string& prefix, const std::exception& error)
{
    VLOG_RED(prefix + error.what() + "\n" + ErrorText(error));
}

std::optional<ConfigBytesBundle> readIfNotEmpty(std::string bytes)
{
    // A bundle that can be read but has no entries counts as none, which sends the caller on to
    // its next attempt.
    std::optional<ConfigBytesBundle> bundle = ConfigBytesBundle::Deserialize(std::move(bytes));
    if (bundle && bundle->entries.empty())
        bundle.reset();
    return bundle;
}

ITableCfg* resolveTable(const std::string& configName, const TypeResolver& getTypeFunc)
{
    // For "Item" the resolver must know both "Config.Item" and "Config.ItemData", though the data
    // class is only checked for and not used.
    const std::string typeName = "Config." + configName;
    if (!getTypeFunc(typeName + "Data")) {
        VLOG_RED("[TableCfgMgr] Config data type '" + typeName + "Data' not found");
        return nullptr;
    }
    const std::optional<TableType> type = getTypeFunc(typeName);
    if (!type) {
        VLOG_RED("[TableCfgMgr] Config type '" + typeName + "' not found");
        return nullptr;
    }
    if (!type->I) {
        VLOG_RED("[TableCfgMgr] Config type '" + typeName + "' does not have 'I' property");
        return nullptr;
    }
    ITableCfg* table = type->I();
    if (!table)
        VLOG_RED("[TableCfgMgr] Failed to get instance of '" + typeName + "'");
    return table;
}

} // namespace

Task<> TableCfgSystem::LoadAllConfigsByLabelAsync(std::string label, TypeResolver getTypeFunc)
{
    const Ref<SceneObject> host = SceneObject::Create("[TableCfgSystem.TempLoadHost]");
    // Lowered before the wait, so it reads false during the load and stays false if the label has
    // no assets or the load throws.
    m_IsAllConfigsInitialized = false;
    try {
        const auto assets = co_await AssetLink::LoadByLabelAsync<TextAsset>(label, host);
        if (assets.empty()) {
            VLOG_RED("[TableCfgMgr] No config assets found with label: " + label);
        } else {
            // The asset's name picks the table. One that cannot be resolved is logged and skipped,
            // and the loop goes on.
            for (const auto& asset : assets)
                registerTable(asset->Name(), asset->Text(), getTypeFunc);
            m_IsAllConfigsInitialized = true;
        }
    } catch (const std::exception& error) {
        logFailure("[TableCfgMgr] Error loading configs: ", error);
    }
    // Reached after a caught failure too, and only once the tables have read the assets that were
    // loaded for this host.
    if (host)
        host->Destroy();
}

Task<> TableCfgSystem::LoadAllConfigsFromBundleByLabelAsync(std::string label, TypeResolver getTypeFunc)
{
    const Ref<SceneObject> host = SceneObject::Create("[TableCfgSystem.TempBundleHost]");
    m_IsAllConfigsInitialized = false;
    try {
        const auto assets = co_await AssetLink::LoadByLabelAsync<TextAsset>(label, host);
        // Further assets of the label are ignored. The flag is raised in `readBundle`, and only if
        // the bundle could be unpacked.
        if (assets.empty())
            VLOG_RED("[TableCfgMgr] No bundle asset found with label: " + label);
        else
            readBundle(assets.front()->Text(), getTypeFunc);
    } catch (const std::exception& error) {
        logFailure("[TableCfgMgr] Error loading bundle: ", error);
    }
    if (host)
        host->Destroy();
}

Task<> TableCfgSystem::DeserializeSingleCfg(const std::string& configName, std::string_view bytes,
                                            const TypeResolver& getTypeFunc)
{
    // Leaves `IsAllConfigsInitialized` as it was, since this is not a full load.
    registerTable(configName, bytes, getTypeFunc);
    return Task<>::Completed();
}

void TableCfgSystem::ClearAllConfigs()
{
    // A table that is registered under two names is cleared once for each.
    for (const auto& [name, table] : m_CfgDic)
        table->Clear();
    m_CfgDic.Clear();
    m_IsAllConfigsInitialized = false;
    VLOG_INFO("[TableCfgMgr] All configs cleared");
}

void TableCfgSystem::ClearConfig(const std::string& configName)
{
    // An unknown name is ignored without a log line, and `At` below is reached only for a key that
    // exists.
    if (!HasConfig(configName))
        return;
    m_CfgDic.At(configName)->Clear();
    m_CfgDic.Remove(configName);
    VLOG_INFO("[TableCfgMgr] Config '" + configName + "' cleared");
}

// A bundle has no magic number, so only trying tells whether it is compressed.
std::optional<ConfigBytesBundle> TableCfgSystem::TryDeserializeBundleBrFirst(std::string_view src)
{
    try {
        // Nothing here is final: if decompression throws or gives nothing, or the unpacked text
        // holds no entries, the source is read below as it stands.
        if (std::string plain = Brotli::Decompress(src); !plain.empty()) {
            VLOG_INFO(Format("[TableCfgMgr] Bundle sizes: compressed={0} bytes, decompressed={1} bytes", src.size(),
                             plain.size()));
            if (auto bundle = readIfNotEmpty(std::move(plain)))
                return bundle;
        }
    } catch (const std::exception& error) {
        logFailure("[TableCfgMgr] Error decompressing bundle: ", error);
    }

    try {
        // Needs a copy, since the bundle keeps its own storage and `src` is only a view of the
        // caller's bytes.
        if (auto bundle = readIfNotEmpty(std::string(src)))
            return bundle;
    } catch (const std::exception& error) {
        logFailure("[TableCfgMgr] Error deserializing bundle: ", error);
    }
    VLOG_INFO(Format("[TableCfgMgr] Bundle size: {0} bytes (no br)", src.size()));
    return std::nullopt;
}

void TableCfgSystem::readBundle(std::string_view bytes, const TypeResolver& getTypeFunc)
{
    // Must outlive the loop, as each entry's data points into its storage.
    const std::optional<ConfigBytesBundle> bundle = TryDeserializeBundleBrFirst(bytes);
    if (!bundle) {
        VLOG_RED("[TableCfgMgr] Bundle is empty or invalid");
        return;
    }
    for (const ConfigBytesEntry& entry : bundle->entries) {
        // An entry without a name or data is passed over silently. Data that is present but empty
        // still goes to the table.
        if (entry.name && !entry.name->empty() && entry.data)
            registerTable(*entry.name, *entry.data, getTypeFunc);
    }
    m_IsAllConfigsInitialized = true;
}

void TableCfgSystem::registerTable(const std::string& configName, std::string_view bytes,
                                   const TypeResolver& getTypeFunc)
{
    ITableCfg* table = resolveTable(configName, getTypeFunc);
    if (!table)
        return;
    table->Deserialize(bytes);
    // The class's name is the key that `GetConfig` looks up, and `configName` the one that callers
    // of `HasConfig` and `ClearConfig` can use. `typeid` sees the actual table class here because
    // `ITableCfg` has virtual methods.
    m_CfgDic.Set(TypeName(typeid(*table)), table);
    m_CfgDic.Set(configName, table);
}

ITableCfg* TableCfgSystem::findConfig(const std::string& configName) const
{
    // `Find` gives a pointer to the stored pointer, so null means an absent key; `registerTable`
    // never stores a null table.
    if (ITableCfg* const* table = m_CfgDic.Find(configName))
        return *table;
    VLOG_RED("[TableCfgMgr] Config '" + configName + "' not found");
    return nullptr;
}

} // namespace Veltra::FrameConfig
