/*
 * Moves playing clips on in the animation phase. A host joins `busyHosts` when a play begins or an
 * advance is requested, and the frame system then has `advance` called on it. `begin` swaps the
 * clip and restarts its time, and `sample` writes the clip's values to the owner.
 */
#include "Engine/Animation/ClipHost.h"

#include "Engine/Base/Format.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/BusyList.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

VELTRA_REGISTER(ClipHost)

namespace {
BusyList<ClipHost> busyHosts;
}

const FrameSystem ClipHost::_system{FramePhase::Animation,
                                    [] { busyHosts.Advance(&ClipHost::advance, &ClipHost::isBusy); }};

std::shared_ptr<AnimationClip> ClipHost::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find_if(Clips, [&](const auto& clip) { return clip && clip->Name() == name; });
    return found == Clips.end() ? nullptr : *found;
}

bool ClipHost::Play(std::string_view name)
{
    std::shared_ptr<AnimationClip> clip = FindClip(name);
    if (!clip) {
        Log::Warning(Format("\"{0}\" has no clip \"{1}\" to play.", Owner()->Path(), name));
        return false;
    }

    begin(std::move(clip));
    if (IsActiveAndEnabled())
        sample();
    return true;
}

void ClipHost::requestAdvance()
{
    _isAdvanceRequested = true;
    busyHosts.Add(this);
}

void ClipHost::OnEnable()
{
    // Takes up a play or a request made while the component was disabled. A waiting play also
    // keeps `startClip` from replacing it.
    if (_isPlaying || _isAdvanceRequested)
        busyHosts.Add(this);
    if (_isPlaying)
        return;
    if (std::shared_ptr<AnimationClip> clip = startClip())
        begin(std::move(clip));
}

void ClipHost::OnDisable()
{
    // A requested advance is left standing, so a trigger set before disabling still takes effect
    // after enabling.
    _isPlaying = false;
}

void ClipHost::begin(std::shared_ptr<AnimationClip> clip)
{
    _clip = std::move(clip);
    _time = 0;
    _isPlaying = true;
    busyHosts.Add(this);
}

void ClipHost::advance()
{
    if (!isBusy())
        return;
    // Cleared first, so that a request made inside `beforeAdvance` lasts until the next phase.
    _isAdvanceRequested = false;
    beforeAdvance();
    if (!_isPlaying)
        return;

    _time += Time::Delta();
    // The remainder keeps the overshoot: 1.1 seconds into a clip of 1 second goes on at 0.1. A
    // looping clip of length 0 must not get here, as `fmod` by 0 gives NaN; it stops instead.
    // `_isPlaying` is settled before sampling, because a play begun from inside `sample` sets it
    // again.
    if (_clip->IsLooping() && _clip->Length() > 0)
        _time = std::fmod(_time, _clip->Length());
    else
        _isPlaying = _time < _clip->Length();
    sample();
}

void ClipHost::sample()
{
    // Held, because an object that the clip activates may play another one here.
    const std::shared_ptr<AnimationClip> clip = _clip;
    clip->Sample(Owner(), _time);
}

} // namespace Veltra
