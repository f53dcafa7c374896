#include "Core/Window/Setting/WindowSetting.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/RunState.h"
#include "Engine/Content/RecordAsset.h"
#include "Engine/Content/Resources.h"
#include "Engine/Json/Json.h"

namespace Veltra::Core {
namespace {

[[maybe_unused]] const auto& reader = AddRecordReader<WindowSetting>();
RunState<std::shared_ptr<WindowSetting>> instance;

} // namespace

std::shared_ptr<WindowSetting> WindowSetting::I()
{
    if (!*instance)
        *instance = Resources::Load<WindowSetting>("Settings/WindowSetting");
    return *instance;
}

WindowSetting& WindowSetting::Required()
{
    if (const auto setting = I())
        return *setting;
    throw InvalidOperationError("The resource Settings/WindowSetting is missing.");
}

std::optional<std::string> WindowSetting::GetAddressFromResource(const std::string& winName) const
{
    return m_WindowResourceMap.TryGetAddress(winName);
}

std::string WindowSetting::GetAddressFromABBundle(const std::string& winName) const
{
    for (const WindowDataMap* map : {&_runtimeABMap, &m_WindowABBundleMap})
        if (auto address = map->TryGetAddress(winName))
            return *address;
    VLOG_ERROR_LINE(winName + " not find res address");
    return {};
}

void WindowSetting::RegisterABWindowData(const std::string& json)
{
    if (json.empty()) {
        VLOG_ERROR_LINE("[WindowSetting] 热更注册失败: JSON为空");
        return;
    }
    try {
        auto map = Json::Read<WindowDataMap>(json);
        const int32_t count = map.Count();
        _runtimeABMap = std::move(map);
        VLOG_WARNING_LINE(Format("[WindowSetting] 热更注册 {0} 条AB窗口映射", count));
    } catch (const Error& error) {
        VLOG_ERROR_LINE(std::string("[WindowSetting] 热更注册失败: ") + error.what());
    }
}

} // namespace Veltra::Core
