#include "Core/Window/Stock/UI_Loading.h"

#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(LoadingBindComponent)

void UI_Loading::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<LoadingBindComponent>();
    _tipStr = GetData<std::string>();
    if (_tipStr.empty())
        _tipStr = "Loading...";
    UIExtension::SetText(_uiComp->TxtTip, _tipStr);
}

} // namespace Veltra::Core
