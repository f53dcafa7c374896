/*
 * Turns the JSON of a clip into tracks and events, and applies the tracks to an object tree at a
 * given time. The constructor parses and checks the file, while a fault that depends on the
 * target, such as an unknown component class, only shows up in `Sample`. Sampling changes nothing
 * in the clip but the flag that limits the logging.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Animation/ClipTrack.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

namespace {

struct ClipFile {
    struct Event {
        float time = 0;
        std::string name;

        VELTRA_FIELDS(Event, (), time, name)
    };

    float length = 0;
    bool loop = false;
    std::vector<ClipTrack::Source> tracks;
    std::vector<Event> events;

    VELTRA_FIELDS(ClipFile, (), length, loop, tracks, events)
};

[[maybe_unused]] const auto& reader = AssetReader::Add<AnimationClip>(
    {".clip.json"}, [](const AssetFile& file) { return std::make_shared<AnimationClip>(file.Bytes); });

} // namespace

AnimationClip::AnimationClip(std::string_view json)
{
    const auto file = Json::Read<ClipFile>(json, {.Strict = true});
    _isLooping = file.loop;
    // The length in the file is a lower bound: with `length` 1, a track that ends at 1.5 and an
    // event at 2, the clip lasts 2 seconds.
    _length = std::max(0.0f, file.length);

    for (const ClipTrack::Source& source : file.tracks) {
        _tracks.emplace_back(source, Format("tracks[{0}]", _tracks.size()));
        _length = std::max(_length, _tracks.back().EndTime());
    }

    for (const ClipFile::Event& event : file.events) {
        _events.push_back({event.time, event.name});
        _length = std::max(_length, event.time);
    }
}

AnimationClip::~AnimationClip() = default;

void AnimationClip::Sample(Ref<SceneObject> root, float time) const
{
    // A track that activates an object runs its callbacks, which may destroy the root.
    for (size_t i = 0; i < _tracks.size() && root; ++i) {
        // Caught for each track, so that the tracks after a faulty one still apply.
        try {
            _tracks[i].Sample(*root, time);
        } catch (const FormatError& error) {
            if (!std::exchange(_hasReportedFault, true))
                Log::Error(Format("Clip \"{0}\", tracks[{1}]: {2}", Name(), i, error.what()));
        }
    }
}

} // namespace Veltra
