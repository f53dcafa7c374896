#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace Veltra::Core {

/// Sends an object's local scale, position or rotation out and back, on scaled time. A punch kills every tween on the
/// transform; the value at rest is remembered until a punch of that kind completes, so repeated punches never drift.
///
/// `riseRatio` is the share of `duration` spent on the way out.
class TweenPunch : public Component {
public:
    /// The object's own, added when it has none. A missing target gives none here, and an empty tween below.
    static Ref<TweenPunch> Get(const Ref<SceneObject>& target);
    static Ref<TweenPunch> Get(const Ref<Transform>& target);

    static Tween PlayScale(const Ref<SceneObject>& target, float punchRatio = 0.15f, float duration = 0.25f,
                           Action<> onComplete = nullptr);
    static Tween PlayScale(const Ref<Transform>& target, float punchRatio = 0.15f, float duration = 0.25f,
                           Action<> onComplete = nullptr);
    static Tween PlayPosition(const Ref<Transform>& target, Vector3 punchOffset, float duration = 0.25f,
                              Action<> onComplete = nullptr);
    static Tween PlayRotation(const Ref<Transform>& target, Vector3 punchAngle, float duration = 0.25f,
                              Action<> onComplete = nullptr);

    /// Out to the scale at rest times (1 + `punchRatio`).
    Tween PunchScale(float punchRatio = 0.15f, float duration = 0.25f, float riseRatio = DefaultRiseRatio,
                     Ease riseEase = Ease::OutQuad, Ease fallEase = Ease::OutBack, Action<> onComplete = nullptr);
    Tween PunchPosition(Vector3 punchOffset, float duration = 0.25f, float riseRatio = DefaultRiseRatio,
                        Ease riseEase = Ease::OutQuad, Ease fallEase = Ease::OutBack, Action<> onComplete = nullptr);
    /// `punchAngle` is in degrees.
    Tween PunchRotation(Vector3 punchAngle, float duration = 0.25f, float riseRatio = DefaultRiseRatio,
                        Ease riseEase = Ease::OutQuad, Ease fallEase = Ease::OutBack, Action<> onComplete = nullptr);

    /// Kills the transform's tweens and puts back every remembered value.
    void StopAndReset();

protected:
    void OnDestroy() override;

private:
    static constexpr float DefaultRiseRatio = 0.3f;

    struct Timing {
        float Duration;
        float RiseRatio;
        Ease RiseEase;
        Ease FallEase;
    };
    using Motion = Tween (*)(Ref<Transform> target, Vector3 to, float duration);

    Tween punch(Motion motion, std::optional<Vector3>& rest, Vector3 peak, const Timing& timing, Action<> onComplete);

    std::optional<Vector3> _originalScale;
    std::optional<Vector3> _originalPosition;
    std::optional<Vector3> _originalRotation;

    VELTRA_COMPONENT(TweenPunch, Component)
};

} // namespace Veltra::Core
