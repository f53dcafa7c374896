/*
 * Blends the four corner colours by two factors, one across the rectangle and one up.
 */
#include "Core/UI/Text/MeshEffects.h"

namespace Veltra::Core::UI::MeshEffects {
namespace {

float blendFactor(float position, float start, float length, float offset)
{
    const float t = length == 0 ? 0 : Clamp01((position - start) / length);
    // Halfway along, an offset of 0.5 gives 0.25 and one of -0.5 gives 0.75; at 1 or -1 one side
    // takes everything.
    return Clamp01(t - offset * (offset > 0 ? t : 1 - t));
}

} // namespace

Color CornerBlend::At(Vector2 point) const
{
    const float across = blendFactor(point.x, Area.x, Area.width, Offset.x);
    const float up = blendFactor(point.y, Area.y, Area.height, Offset.y);
    return Lerp(Lerp(BottomLeft, BottomRight, across), Lerp(TopLeft, TopRight, across), up);
}

} // namespace Veltra::Core::UI::MeshEffects
