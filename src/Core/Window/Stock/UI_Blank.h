#pragma once

#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace Veltra::Core {

class BlankBindComponent : public WindowBindComponent {
    VELTRA_COMPONENT(BlankBindComponent, WindowBindComponent)
};

/// Shows nothing, and takes every tap.
class UI_Blank : public WindowBase {
public:
    static WindowOptionsAttribute DeclareOptions()
    {
        return {
            .IsTransparentWindow = true, .IsUseGlobalMask = false, .SortingLayerName = "Top", .WinOpenSoundName = ""};
    }

    const Ref<BlankBindComponent>& UIComp() const { return _uiComp; }

protected:
    void OnAwake() override;

private:
    Ref<BlankBindComponent> _uiComp;
};

} // namespace Veltra::Core
