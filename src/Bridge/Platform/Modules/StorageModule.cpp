#include "Bridge/Platform/Modules/StorageModule.h"

#include "Engine/Base/Files.h"
#include "Engine/Host/Application.h"

namespace Veltra::Bridge {

std::string StorageModule::GetPersistentDataPath() const
{
    return Application::DataFolder();
}

void StorageModule::WriteFile(const std::string& filePath, std::string_view bytes,
                              const Action<const std::string&>& callback) const
{
    Files::Replace(filePath, bytes);
    callback.CallIfSet(filePath);
}

void StorageModule::UnloadAssetBundle(const std::shared_ptr<IAssetBundle>& bundle) const
{
    if (bundle)
        bundle->Unload(true);
}

} // namespace Veltra::Bridge
