#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Veltra {

enum class Axis { Horizontal, Vertical };
VELTRA_ENUM(Axis, Horizontal, Vertical)

/// The component of `vector` along the axis.
template <class Vector>
auto& Along(Vector& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// What an object asks of a layout along one axis, in UI units. A negative value is no wish.
struct LayoutSize {
    float Min = -1;
    float Preferred = -1;
    /// Its weight when spare room is shared out.
    float Flexible = -1;
};

/// A component that also derives from this tells layout groups how large its object wants to be.
struct ILayoutElement {
    virtual ~ILayoutElement() = default;

    /// Widths are settled before heights are asked for.
    virtual LayoutSize MeasureLayout(Axis axis) = 0;

    /// Each value comes from the element with the highest priority that has a wish for it. Graphics count as 0.
    virtual int32_t LayoutPriority() const = 0;
};

namespace Layout {

/// The combined wishes of the object's enabled elements and graphic; none is negative, and `Preferred` is at least
/// `Min`.
LayoutSize Measure(const SceneObject& object, Axis axis);

/// Tells that the object's wishes have changed. The groups concerned arrange their children before the next drawing.
void MarkDirty(const SceneObject& object);

} // namespace Layout
} // namespace Veltra
