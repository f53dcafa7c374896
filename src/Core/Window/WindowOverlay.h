#pragma once

#include "Engine/Scene/Component.h"

namespace Veltra {
class Canvas;
class CanvasGroup;
} // namespace Veltra

namespace Veltra::Core {

/// What the global mask and the loading indicator share: a canvas of their own that fades and swallows input.
class WindowOverlay : public Component {
protected:
    /// Adds what the object lacks, and leaves it transparent and open to input.
    void initOverlay(const std::string& sortingLayerName, int32_t sortingOrder);

    /// Stops any fade and sets the group at once.
    void setShown(float alpha, bool blocksInput);

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace Veltra::Core
