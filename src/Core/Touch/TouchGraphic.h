#pragma once

#include "Engine/Ui/Graphic.h"

namespace Veltra::Core {

/// A hit area that draws nothing.
class TouchGraphic : public Graphic {
public:
    void SetVerticesDirty() override {}

protected:
    void OnPopulateMesh(MeshBuilder&) override {}

    VELTRA_COMPONENT(TouchGraphic, Graphic)
};

} // namespace Veltra::Core
