/*
 * Turns a screen size into a canvas scale, and has the canvas on its object fit again when a
 * setting changes or the component is enabled.
 */
#include "Engine/Ui/CanvasScaler.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra {

VELTRA_REGISTER(CanvasScaler)

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    m_ReferenceResolution = resolution;
    fitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_MatchWidthOrHeight = Clamp01(match);
    fitCanvas();
}

float CanvasScaler::ScaleFor(Vector2 pixels) const
{
    // Raising the reference to at least 1 keeps a zero out of the division.
    const Vector2 scales = pixels / glm::max(Vector2(1), m_ReferenceResolution);
    const float match = Clamp01(m_MatchWidthOrHeight);
    // Scales of 2 and 1 with a match of 0.5 give about 1.41.
    return std::pow(scales.x, 1 - match) * std::pow(scales.y, match);
}

void CanvasScaler::OnEnable()
{
    fitCanvas();
}

void CanvasScaler::fitCanvas()
{
    if (const Ref<Canvas> canvas = Owner()->GetComponent<Canvas>())
        canvas->Fit();
}

} // namespace Veltra
