#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Tween/Tweens.h"

#include <memory>
#include <vector>

namespace Veltra {

/// The tween behind the handles. One with parts is a sequence; one with neither parts nor a step is a pause.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    enum class Placement { AfterAll, WithLast };

    /// What a handle sets. It is dropped at the end, which frees a handle that its own callback holds.
    struct Options {
        Ease Easing = Ease::OutQuad;
        Curve CustomEasing;
        float Delay = 0;
        bool IsUnscaled = false;
        bool IsPaused = false;
        Ref<Object> Target;
        Ref<Object> Owner;
        Action<> OnComplete;
        Action<> OnKill;
    };

    /// Makes a tween and has the frame loop advance it.
    static std::shared_ptr<TweenState> Start(float duration, Tweens::StepMaker makeStep);

    /// The running tweens that are filed under `target`, or have a part that is.
    static std::vector<std::shared_ptr<TweenState>> Find(const Ref<Object>& target);
    static int RunningCount();

    /// Null after the end.
    Options* GetOptions() { return _hasEnded ? nullptr : &_options; }

    bool IsActive() const { return !_hasEnded && !isOrphaned(); }

    void AddPart(const std::shared_ptr<TweenState>& part, Placement placement);
    void Kill();
    Task<bool> Ended() const { return _outcome.GetTask(); }

private:
    struct Running;

    struct Part {
        double Start;
        std::shared_ptr<TweenState> State;
    };

    bool runsByItself() const { return !_hasEnded && _sequence.expired(); }
    bool involves(const Ref<Object>& target) const;
    bool isOrphaned() const;
    std::shared_ptr<TweenState> outermost();
    void update();
    void seek(double time);
    void applyStep(float progress);
    void end(bool hasCompleted);
    Options release();

    Options _options;
    double _duration = 0;
    double _elapsed = 0;
    Tweens::StepMaker _makeStep;
    Action<float> _step;
    std::vector<Part> _parts;
    std::weak_ptr<TweenState> _sequence;
    bool _hasEnded = false;
    CompletionSource<bool> _outcome;
};

} // namespace Veltra
