#pragma once

#include "Engine/Ui/Graphic.h"

namespace Veltra::Core::UI {

/// Draws a ribbon behind the pointer, pressed or not, that narrows and fades with age. It is redrawn only when the
/// pointer moves, so it stays as it is while the pointer rests.
class UITrailRenderer : public Graphic {
public:
    /// Scaled seconds; with 0 or less nothing is drawn.
    float lifeTime = 0.5f;
    float minVertexDistance = 5;
    float startWidth = 10;
    float endWidth = 2;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);

protected:
    void OnUpdate() override;
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    struct TrailPoint {
        Vector3 position;
        double time;
    };

    std::vector<TrailPoint> points;

    VELTRA_COMPONENT(UITrailRenderer, Graphic, lifeTime, minVertexDistance, startWidth, endWidth, startColor, endColor)
};

} // namespace Veltra::Core::UI
