#include "Core/Extension/VectorUtils.h"

#include "Core/Extension/CameraExtension.h"
#include "Engine/Render/ScreenSpace.h"

namespace Veltra::Core::VectorUtils {
namespace {

const Camera* cameraFor(const Ref<Transform>& target, const Ref<Camera>& camera)
{
    return camera ? camera.Get() : CameraExtension::GetWorldCamera(target).Get();
}

} // namespace

Vector3 ScreenToLocalPoint(Vector2 screenPosition, const Ref<Transform>& target, const Ref<Camera>& camera)
{
    return ScreenSpace::ToWorld(*target, screenPosition, cameraFor(target, camera));
}

Vector3 ScreenToLocalPoint(const Ref<Transform>& source, const Ref<Transform>& target, const Ref<Camera>& camera)
{
    return ScreenToLocalPoint(ScreenSpace::FromWorld(cameraFor(target, camera), source->Position()), target, camera);
}

Vector3 TouchToLocalPoint(const PointerEvent& event, const Ref<Transform>& target)
{
    return ScreenToLocalPoint(event.Position, target, event.EnterCamera);
}

Vector3 TouchToLocalPoint(const Touch& touch, const Ref<Transform>& target, const Ref<Camera>& camera)
{
    return ScreenToLocalPoint(touch.Position, target, camera);
}

} // namespace Veltra::Core::VectorUtils
