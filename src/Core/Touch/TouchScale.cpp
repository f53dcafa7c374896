/*
 * Tweens a transform to `PressedScale` on touch start and back to 1 on touch end or cancel. The
 * listener is looked up once at start, and destruction removes the same three subscriptions.
 * `_isPressed` pairs a release with its press. Both the tween and the reset kill the target's
 * running tweens first, so old and new scales do not compete.
 */
#include "Core/Touch/TouchScale.h"

#include "Core/Logger/VLogger.h"
#include "Core/Touch/TouchListener.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"

namespace Veltra::Core {

VELTRA_REGISTER(TouchScale)

void TouchScale::OnStart()
{
    if (!Application::IsPlaying())
        return;
    _listener = Owner()->GetComponent<TouchListener>();
    if (!_listener) {
        VLOG_WARNING_LINE(Name() + "的TouchScale需要与TouchListener一起使用！");
        return;
    }
    _listener->OnTouchStart.Add({this, &TouchScale::onPress});
    _listener->OnTouchEnd.Add({this, &TouchScale::onRelease});
    _listener->OnTouchCancel.Add({this, &TouchScale::onRelease});
}

void TouchScale::OnEnable()
{
    // `_listener` is null until `OnStart` has found one, and until then the scale is left alone.
    if (Application::IsPlaying() && _listener)
        resetScale();
}

void TouchScale::OnDisable()
{
    if (Application::IsPlaying() && ResetToOneOnDisable)
        resetScale();
}

void TouchScale::OnDestroy()
{
    if (_listener) {
        _listener->OnTouchStart.Remove({this, &TouchScale::onPress});
        _listener->OnTouchEnd.Remove({this, &TouchScale::onRelease});
        _listener->OnTouchCancel.Remove({this, &TouchScale::onRelease});
    }
    Tweens::KillAll(resolveTarget());
}

void TouchScale::onPress(const Ref<SceneObject>&)
{
    _isPressed = true;
    // The press is recorded even with `EnableScale` off, so its release still tweens to 1.
    if (EnableScale)
        tweenTo(PressedScale);
}

void TouchScale::onRelease(const Ref<SceneObject>&)
{
    // A mouse that merely passes over the element must not cut short the other tweens on it.
    if (std::exchange(_isPressed, false))
        tweenTo(1);
}

void TouchScale::tweenTo(float scale)
{
    const Ref<Transform> target = resolveTarget();
    // Returning before `KillAll` leaves an inactive target's scale and tweens as they are.
    if (!target->Owner()->IsActiveInHierarchy())
        return;
    Tweens::KillAll(target);
    Tweens::Scale(target, Vector3(scale), ScaleDuration).WithEase(ScaleEase).WithUnscaledTime().LinkedTo(Owner());
}

void TouchScale::resetScale()
{
    _isPressed = false;
    if (const Ref<Transform> target = resolveTarget()) {
        Tweens::KillAll(target);
        target->SetLocalScale(Vector3(1));
    }
}

} // namespace Veltra::Core
