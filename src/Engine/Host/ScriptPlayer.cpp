#include "Engine/Host/ScriptPlayer.h"

#include "Engine/Async/Wait.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra {
namespace {

constexpr int DragFrames = 8;

/// Longer than the time within which two taps on one object count as a double tap.
constexpr float SecondsBetweenRepeatedTaps = 0.35f;

/// An object that is still moving after this long may never come to rest, and is aimed at where it is.
constexpr float SecondsToSettle = 1;

/// A failure that names every reachable object would drown the log of a big scene.
constexpr size_t ReachableNamesShown = 20;

/// Asks at the end of each frame, when the screen is as the next frame's pointer events will find it. `failure` is
/// asked for the error's text at the deadline, so that it can tell how the screen stood then.
Task<> waitFor(Delegate<bool()> isReady, Delegate<std::string()> failure)
{
    const double deadline = Time::Now(Clock::Real) + ScriptPlayer::TimeoutSeconds;
    for (;;) {
        co_await NextPhase(FramePhase::EndOfFrame);
        if (isReady())
            co_return;
        if (Time::HasReached(Clock::Real, deadline))
            throw Error(failure());
    }
}

/// Several objects may share the name, such as the buttons of a covered window and of the one above it.
std::optional<Vector2> findReachable(const std::string& name)
{
    for (const Ref<Transform>& transform : Scene::FindAll<Transform>()) {
        const Ref<SceneObject>& object = transform->Owner();
        if (("/" + object->Path()).ends_with("/" + name) && Raycaster::CanReach(object))
            return Raycaster::CenterOf(*object);
    }
    return std::nullopt;
}

/// The names that a script could have aimed at instead, each once, in the scene's order.
std::string listReachableNames()
{
    std::vector<std::string> names;
    for (const Ref<Transform>& transform : Scene::FindAll<Transform>()) {
        const Ref<SceneObject>& object = transform->Owner();
        if (!object->Name().empty() && std::ranges::find(names, object->Name()) == names.end() &&
            Raycaster::CanReach(object))
            names.push_back(object->Name());
    }
    if (names.empty())
        return "nothing can be reached";
    const size_t more = names.size() - std::min(names.size(), ReachableNamesShown);
    names.resize(names.size() - more);
    return "reachable are " + Strings::Join(names, ", ") + (more > 0 ? Format(" and {0} more", more) : "");
}

/// Names the objects of `names` that are still out of reach, and what is in reach instead.
std::string describeUnreached(const std::vector<std::string>& names)
{
    std::vector<std::string> quoted, unreached;
    for (const std::string& name : names) {
        quoted.push_back("\"" + name + "\"");
        if (!findReachable(name))
            unreached.push_back(quoted.back());
    }
    // They came into reach too late to settle.
    if (unreached.empty())
        return Format("{0} did not come to rest within {1} s", Strings::Join(quoted, " and "),
                      ScriptPlayer::TimeoutSeconds);
    return Format("{0} could not be reached within {1} s; {2}", Strings::Join(unreached, " and "),
                  ScriptPlayer::TimeoutSeconds, listReachableNames());
}

/// The objects' centres, once all can be reached and stand still. A button of a window that is still popping up would
/// have slipped from under the pointer between its press and its release.
Task<std::vector<Vector2>> aimAt(std::vector<std::string> names)
{
    std::vector<Vector2> points;
    std::optional<double> settleBy;
    co_await waitFor(
        [&] {
            const std::vector<Vector2> before = std::exchange(points, {});
            for (const std::string& name : names)
                if (const std::optional<Vector2> point = findReachable(name))
                    points.push_back(*point);
            if (points.size() < names.size())
                return false;
            if (!settleBy)
                settleBy = Time::Now(Clock::Real) + SecondsToSettle;
            return points == before || Time::HasReached(Clock::Real, *settleBy);
        },
        [&] { return describeUnreached(names); });
    co_return points;
}

Task<> send(PointerAction action, Vector2 position)
{
    Input::Post(PointerInput{action, position});
    co_await NextFrame();
}

} // namespace

ScriptPlayer::ScriptPlayer(Script script, Action<> leaveAd) : _script(std::move(script)), _leaveAd(std::move(leaveAd))
{
    Log::AddListener({this, &ScriptPlayer::onLog});
}

ScriptPlayer::~ScriptPlayer()
{
    Log::RemoveListener({this, &ScriptPlayer::onLog});
}

Task<bool> ScriptPlayer::Play()
{
    co_await NextPhase(FramePhase::EndOfFrame);
    try {
        for (const ScriptStep& step : _script.Steps) {
            _currentLine = step.LineNumber;
            co_await perform(step);
        }
    } catch (const std::exception& error) {
        Log::Error(Format("[Script] line {0}: {1}", std::exchange(_currentLine, 0), error.what()));
        co_return false;
    }
    _currentLine = 0;
    co_return true;
}

Task<> ScriptPlayer::perform(ScriptStep step)
{
    switch (step.Command) {
    case ScriptCommand::Wait:
        co_return co_await Delay(step.Seconds, Clock::Real);
    case ScriptCommand::WaitLog:
        co_return co_await waitForLog(step.Argument);
    case ScriptCommand::Tap:
        co_return co_await tap(step.Argument);
    case ScriptCommand::Drag:
        co_return co_await drag(step.Argument, step.DragTarget);
    case ScriptCommand::Pause:
    case ScriptCommand::Resume:
        Application::SetFocused(step.Command == ScriptCommand::Resume);
        Application::SetPaused(step.Command == ScriptCommand::Pause);
        break;
    case ScriptCommand::LeaveAd:
        _leaveAd();
        break;
    case ScriptCommand::Screenshot:
        Screen::SaveScreenshot(step.Argument);
        break;
    }
    co_await NextFrame();
}

Task<> ScriptPlayer::waitForLog(std::string text)
{
    co_await waitFor([&] { return tryTakeLinesThrough(text); },
                     [&] { return Format("no line holding \"{0}\" was logged within {1} s", text, TimeoutSeconds); });
}

Task<> ScriptPlayer::tap(std::string name)
{
    if (std::exchange(_lastTappedName, name) == name)
        co_await Delay(SecondsBetweenRepeatedTaps, Clock::Real);

    const Vector2 point = (co_await aimAt({name})).front();
    co_await send(PointerAction::Press, point);
    co_await send(PointerAction::Release, point);
}

Task<> ScriptPlayer::drag(std::string fromName, std::string toName)
{
    const std::vector<Vector2> ends = co_await aimAt({fromName, toName});
    const Vector2 from = ends.front();
    const Vector2 to = ends.back();
    co_await send(PointerAction::Press, from);
    for (int frame = 1; frame <= DragFrames; ++frame)
        co_await send(PointerAction::Move, Lerp(from, to, static_cast<float>(frame) / DragFrames));
    co_await send(PointerAction::Release, to);
}

void ScriptPlayer::onLog(LogLevel, const std::string& message)
{
    const std::lock_guard guard(_linesLock);
    for (std::string& line : Strings::Split(message, '\n'))
        _unreadLines.push_back(std::move(line));
}

bool ScriptPlayer::tryTakeLinesThrough(const std::string& text)
{
    const std::lock_guard guard(_linesLock);
    while (!_unreadLines.empty()) {
        const bool isMatch = Strings::Contains(_unreadLines.front(), text);
        _unreadLines.pop_front();
        if (isMatch)
            return true;
    }
    return false;
}

} // namespace Veltra
