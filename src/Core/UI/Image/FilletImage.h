#pragma once

#include "Engine/Ui/Image.h"

namespace Veltra::Core::UI {

/// An image whose mesh has rounded corners, so it needs neither a mask nor a shader. After changing a field from
/// code, call `SetVerticesDirty`.
class FilletImage : public Image {
public:
    /// The sensible range of `TriangleNum`. Only the lower end is enforced.
    static constexpr int32_t MaxTriangleNum = 20;
    static constexpr int32_t MinTriangleNum = 1;

    /// In UI units; at most half the shorter side counts.
    float Radius = 20;
    /// For each corner.
    int32_t TriangleNum = 5;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

    VELTRA_COMPONENT(FilletImage, Image, Radius, TriangleNum)
};

} // namespace Veltra::Core::UI
