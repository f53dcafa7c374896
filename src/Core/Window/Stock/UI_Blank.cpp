#include "Core/Window/Stock/UI_Blank.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(BlankBindComponent)

void UI_Blank::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<BlankBindComponent>();
    _uiComp->InitComponent(*this);
}

} // namespace Veltra::Core
