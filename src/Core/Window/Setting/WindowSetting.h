#pragma once

#include "Core/Window/Setting/WindowDataMap.h"
#include "Engine/Content/Asset.h"

namespace Veltra::Core {

/// The resource "Settings/WindowSetting": where each window's template comes from, and how often a load is tried.
class WindowSetting : public Asset {
public:
    /// Loaded on first use; null when the resource is missing.
    static std::shared_ptr<WindowSetting> I();
    /// The same, but a missing resource throws `InvalidOperationError`.
    static WindowSetting& Required();

    /// Further attempts after a failed load of a template.
    int32_t LOAD_RETRY_COUNT = 2;

    /// For a window that ships with the app: its path under the resource folder "UI/".
    std::optional<std::string> GetAddressFromResource(const std::string& winName) const;
    bool IsResourceWindow(const std::string& winName) const { return m_WindowResourceMap.ContainsKey(winName); }

    /// The address that the game registered, else the asset's own; empty, with an error line, when there is none.
    std::string GetAddressFromABBundle(const std::string& winName) const;

    /// Replaces all that the game has registered: `{"_entries": [{"winName": ..., "address": ...}]}`. A text that
    /// cannot be read is logged and changes nothing.
    void RegisterABWindowData(const std::string& json);

private:
    WindowDataMap m_WindowABBundleMap;
    WindowDataMap m_WindowResourceMap;
    WindowDataMap _runtimeABMap;

    VELTRA_FIELDS(WindowSetting, (), LOAD_RETRY_COUNT, m_WindowABBundleMap, m_WindowResourceMap)
};

} // namespace Veltra::Core
