#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Content/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

class ClipTrack;
class SceneObject;

/// A named moment of a clip.
struct ClipEvent {
    float Time = 0;
    std::string Name;
};

/// Curves for the fields of an object and its descendants, read from a ".clip.json" file. content/README.md
/// describes the format. A clip keeps no playing state, so any number of objects can share it.
class AnimationClip : public Asset {
public:
    /// Throws `FormatError`, naming the place.
    explicit AnimationClip(std::string_view json);
    ~AnimationClip() override;

    /// In seconds.
    float Length() const { return _length; }

    /// Whether it starts over when an `Animator` or a `SimpleAnimation` plays it.
    bool IsLooping() const { return _isLooping; }

    /// In the order of the file.
    const std::vector<ClipEvent>& Events() const { return _events; }

    /// Gives the fields under `root` the values that they have at `time`. A track whose object or component is not
    /// there is skipped; one that names an unknown class or field is logged, once.
    void Sample(Ref<SceneObject> root, float time) const;

private:
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
    float _length = 0;
    bool _isLooping = false;
    mutable bool _hasReportedFault = false;
};

} // namespace Veltra
