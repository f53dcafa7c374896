/*
 * Keeps a table of running motions by key and lets waiters follow a motion or one of its steps
 * through completion sources. A motion enters the table when it begins and leaves it through its
 * finish callback. Taking the source out is what marks a motion or step as finished, so later
 * waits end at once. A step is made by whoever names it first, be it a waiter or the code that
 * begins it.
 */
#include "Core/Async/MotionTracker.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"

namespace Veltra::Core {
namespace {

using MotionCtrl = MotionTracker::MotionCtrl;

// The table's handle keeps a motion alive when its beginner drops theirs; Finish takes the entry
// out.
RunState<OrderedMap<std::string, MotionTracker::Handle>> dictMotions;

MotionTracker::Handle runningUnder(const std::string& key)
{
    const MotionTracker::Handle* motion = dictMotions->Find(key);
    return motion ? *motion : nullptr;
}

// The anonymous namespace has to go first, because its pattern contains the "::" that the outer
// call turns into dots.
std::string dottedName(const std::type_info& type)
{
    return Strings::Replace(Strings::Replace(FullTypeName(type), "(anonymous namespace)::", ""), "::", ".");
}

Task<> taskOf(const std::optional<CompletionSource<>>& source)
{
    return source ? source->GetTask() : Task<>::Completed();
}

} // namespace

MotionCtrl::StepCtrl::StepCtrl(const MotionCtrl& parent, const StepKey& stepKey)
    : _title(Format("动效序列[{0}]步骤[{1}]", parent.displayName(), stepKey.Text))
{}

void MotionCtrl::StepCtrl::Begin()
{
    if (!std::exchange(_hasBegin, true))
        VLOG_GREEN("======" + _title + "开始======");
}

void MotionCtrl::StepCtrl::Finish()
{
    // With the source taken out before anything else, a second or nested call stops at the check
    // below.
    const auto source = std::exchange(tcsStep, std::nullopt);
    if (!source)
        return;
    _hasBegin = true;
    // A waiter may drop the last handle to this step.
    const std::string title = _title;
    source->TrySetResult();
    VLOG_GREEN("======" + title + "结束======");
}

Task<> MotionCtrl::StepCtrl::Await() const
{
    return taskOf(tcsStep);
}

Task<> MotionCtrl::StepCtrl::DisposeAsync()
{
    Finish();
    return Task<>::Completed();
}

MotionCtrl::MotionCtrl(std::string motionName, Action<> whenFinished)
    : _motionName(std::move(motionName)), onFinish(std::move(whenFinished))
{
    logStart();
}

MotionCtrl::MotionCtrl(const std::type_info& motionKey, Action<> whenFinished)
    : _motionKey(&motionKey), onFinish(std::move(whenFinished))
{
    logStart();
}

void MotionCtrl::Finish()
{
    // Freeing the key may drop the last handle to this motion, so the pin keeps the object alive
    // until the call ends.
    const auto pin = weak_from_this().lock();
    const auto source = std::exchange(tcsMotion, std::nullopt);
    if (!source)
        return;
    VLOG_GREEN("======动效序列[" + displayName() + "]结束======");
    // The key is freed before any waiter is released, so a waiter that wants to begin the same
    // motion finds it free.
    onFinish.CallIfSet();
    // Steps that nobody finished end here, which frees those who await them.
    for (const auto& [key, step] : std::exchange(dictStepCtrls, {}))
        step->Finish();
    source->TrySetResult();
}

Task<> MotionCtrl::Await() const
{
    return taskOf(tcsMotion);
}

Task<> MotionCtrl::DisposeAsync()
{
    Finish();
    return Task<>::Completed();
}

std::shared_ptr<MotionCtrl::StepCtrl> MotionCtrl::BeginStep(const StepKey& stepKey)
{
    if (!tcsMotion)
        return nullptr;
    // This may be a step that a waiter made earlier; it has not begun yet, so it can still begin
    // here, on the source already awaited.
    auto step = stepOf(stepKey);
    if (step->hasBegin()) {
        VLOG_ERROR(Format("开始动作序列[{0}]的步骤[{1}]", stepKey.IsEnumerator ? qualifiedName() : displayName(),
                          stepKey.Text));
        return nullptr;
    }
    step->Begin();
    return step;
}

Task<> MotionCtrl::AwaitStep(const StepKey& stepKey)
{
    return tcsMotion ? stepOf(stepKey)->Await() : Task<>::Completed();
}

std::string MotionCtrl::displayName() const
{
    return _motionKey ? MotionKey::GetName(*_motionKey) : *_motionName;
}

std::string MotionCtrl::qualifiedName() const
{
    return _motionKey ? dottedName(*_motionKey) : *_motionName;
}

void MotionCtrl::logStart() const
{
    VLOG_GREEN(Format("======动效序列[{0}]开始======", qualifiedName()));
}

// Gives one shared step for each text, so an early wait and a later begin meet on the same source.
// An enumerator and a string with the same text name the same step.
std::shared_ptr<MotionCtrl::StepCtrl> MotionCtrl::stepOf(const StepKey& stepKey)
{
    std::shared_ptr<StepCtrl>& step = dictStepCtrls[stepKey.Text];
    if (!step)
        step = std::make_shared<StepCtrl>(*this, stepKey);
    return step;
}

Task<> MotionTracker::AwaitMotion(const std::string& motionName)
{
    const Handle motion = runningUnder(motionName);
    return motion ? motion->Await() : Task<>::Completed();
}

Task<> MotionTracker::AwaitMotionStep(const std::string& motionName, const StepKey& stepKey)
{
    const Handle motion = runningUnder(motionName);
    return motion ? motion->AwaitStep(stepKey) : Task<>::Completed();
}

bool MotionTracker::IsMotionPlaying(const std::string& motionName)
{
    return dictMotions->Contains(motionName);
}

bool MotionTracker::IsAnyMotionPlaying()
{
    return !dictMotions->empty();
}

MotionTracker::Handle MotionTracker::begin(const std::string& key, const std::type_info* type)
{
    // Types that share a simple name collide here, which is why the error line shows the dotted
    // full name.
    if (IsMotionPlaying(key)) {
        VLOG_ERROR(Format("请求开始动效失败: 动效{0}已经在进行中了", type ? dottedName(*type) : key));
        return nullptr;
    }
    // The callback outlives this call, so it captures the key by value.
    const Action<> freeKey = [key] { dictMotions->Remove(key); };
    return dictMotions->Set(key, type ? std::make_shared<MotionCtrl>(*type, freeKey)
                                      : std::make_shared<MotionCtrl>(key, freeKey));
}

Task<MotionTracker::Handle> MotionTracker::awaitAndBegin(std::string key, const std::type_info* type)
{
    // Another waiter may have begun the motion first, so the key is checked again after each wait.
    // Nothing is awaited between the last check and begin.
    while (IsMotionPlaying(key))
        co_await AwaitMotion(key);
    co_return begin(key, type);
}

} // namespace Veltra::Core
