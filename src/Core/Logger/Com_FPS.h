#pragma once

#include "Engine/Ui/ImmediateGui.h"

namespace Veltra::Core {

/// Shows the smoothed frame rate near the screen's top-left corner.
class Com_FPS : public ImmediateGui {
private:
    void OnUpdate() override;
    void OnGui() override;

    GuiStyle mStyle{.FontSize = 35, .TextColor = {1, 0, 0, 1}};
    float mDeltaTime = 0;
};

} // namespace Veltra::Core
