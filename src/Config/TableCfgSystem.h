#pragma once

#include "Config/ConfigBytesBundle.h"
#include "Config/TableType.h"
#include "Core/Manager/Singleton.h"
#include "Engine/Async/Task.h"
#include "Engine/Base/OrderedMap.h"

namespace Veltra::FrameConfig {

/// Loads the game's data tables and finds them by name. The table "Item" is the class "Config.Item" (see
/// `TableBaseCfg`), which the caller's resolver must know:
///
///     co_await TableCfgSystem::I().LoadAllConfigsFromBundleByLabelAsync("Tables", ResolverOf<Config::Item>());
///
/// Failures are logged, never thrown. Main thread only.
class TableCfgSystem : public Core::Singleton<TableCfgSystem> {
public:
    /// Whether the last load ran to its end, even if it had to skip tables.
    bool IsAllConfigsInitialized() const { return m_IsAllConfigsInitialized; }

    /// Reads each text asset of the label as the table of its name.
    Task<> LoadAllConfigsByLabelAsync(std::string label, TypeResolver getTypeFunc);
    /// Reads the label's first text asset as a `ConfigBytesBundle`, Brotli-compressed or plain.
    Task<> LoadAllConfigsFromBundleByLabelAsync(std::string label, TypeResolver getTypeFunc);

    /// Reads one table and registers it under its class's name and `configName`, also when its data was unreadable.
    /// The task is done on return.
    Task<> DeserializeSingleCfg(const std::string& configName, std::string_view bytes, const TypeResolver& getTypeFunc);

    /// Null, with a log line, for a table that is not registered.
    template <std::derived_from<ITableCfg> T>
    T* GetConfig() const
    {
        return dynamic_cast<T*>(findConfig(TypeName<T>()));
    }

    bool HasConfig(const std::string& configName) const { return m_CfgDic.Contains(configName); }

    /// These empty the tables and unregister them; their instances stay.
    void ClearAllConfigs();
    void ClearConfig(const std::string& configName);

    /// Unpacks a bundle file, logging what goes wrong. None unless it has an entry.
    static std::optional<ConfigBytesBundle> TryDeserializeBundleBrFirst(std::string_view src);

private:
    void readBundle(std::string_view bytes, const TypeResolver& getTypeFunc);
    void registerTable(const std::string& configName, std::string_view bytes, const TypeResolver& getTypeFunc);
    ITableCfg* findConfig(const std::string& configName) const;

    bool m_IsAllConfigsInitialized = false;
    OrderedMap<std::string, ITableCfg*> m_CfgDic;
};

} // namespace Veltra::FrameConfig
