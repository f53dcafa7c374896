#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Veltra {

class Camera;

struct RaycastHit {
    /// None when nothing was hit.
    Ref<SceneObject> Target;
    /// The camera that shows the target; none on an overlay canvas.
    Ref<Camera> View;
};

/// Lets pointers hit the graphics of the canvas on its object. Pointers pass through a canvas without an enabled
/// raycaster, and a nested canvas needs one of its own.
class Raycaster : public Component {
public:
    /// Replaces the contents of `hits` with all that lies under the screen point, topmost first.
    static void AllAt(Vector2 screenPoint, std::vector<RaycastHit>& hits);

    /// What a pointer at the screen point lands on.
    static RaycastHit TopmostAt(Vector2 screenPoint);

    /// The screen point at the centre of the object's rectangle.
    static Vector2 CenterOf(const SceneObject& object);

    /// Whether a pointer at that centre would land on the object or one of its descendants.
    static bool CanReach(const Ref<SceneObject>& object);

    VELTRA_COMPONENT(Raycaster, Component)
};

} // namespace Veltra
