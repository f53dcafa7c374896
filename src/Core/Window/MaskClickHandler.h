#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Core {

/// Reports the clicks on a dimming mask.
class MaskClickHandler : public Component, public IPointerClickHandler {
public:
    DelegateList<> OnClick;

    /// Removes every subscriber.
    void Release() { OnClick.Clear(); }

    void OnPointerClick(const PointerEvent&) override { OnClick(); }

protected:
    void OnDestroy() override { Release(); }
};

} // namespace Veltra::Core
