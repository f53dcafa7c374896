#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Content/Asset.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

class AudioMixer;

/// A group of a mixer that sources play through, or none. It keeps its mixer alive.
class MixerGroup {
public:
    MixerGroup() = default;

    explicit operator bool() const { return _mixer != nullptr; }
    bool operator==(const MixerGroup&) const = default;

    /// The factor that it and the groups above it apply right now; 1 for none.
    float Gain() const;

private:
    friend AudioMixer;

    std::shared_ptr<const AudioMixer> _mixer;
    size_t _index = 0;
};

/// A named set of levels, in decibels by group name. A group that it does not list stands at 0.
struct MixerSnapshot {
    std::string Name;
    OrderedMap<std::string, float> Decibels;
};

/// A tree of groups, read from a ".mixer.json" file. content/README.md describes the format.
///
/// A group's level is its exposed parameter plus what the snapshots give it, so ducking the music works whatever
/// volume the player chose. The mixer starts in its first snapshot.
class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    /// At this level and below, a group is silent.
    static constexpr float SilentDecibels = -80;

    /// Throws `FormatError`.
    explicit AudioMixer(std::string_view json);

    /// None when there is no such group.
    MixerGroup FindGroup(std::string_view name) const;

    /// These two answer false and none for a name that is not exposed.
    bool SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;

    /// Null when there is no such snapshot. Valid for as long as the mixer is.
    const MixerSnapshot* FindSnapshot(std::string_view name) const;

    /// Moves from the present levels to the snapshot's over `seconds` of unscaled time.
    void MoveTo(const MixerSnapshot& snapshot, float seconds);

    /// The same to a weighted mean of snapshots; null ones are skipped, and weights that sum to nothing change
    /// nothing. Throws `ArgumentError` when the lists differ in length.
    void MoveTo(std::span<const MixerSnapshot* const> snapshots, std::span<const float> weights, float seconds);

private:
    friend MixerGroup;

    struct Group {
        std::string Name;
        std::optional<size_t> Parent;
        std::string ParameterName;
        float ParameterDecibels = 0;
        float MoveStartDecibels = 0;
        float MoveEndDecibels = 0;
    };

    std::optional<size_t> indexOf(std::string Group::* field, std::string_view value) const;
    float snapshotDecibels(const Group& group) const;
    float gainOf(size_t index) const;

    std::vector<Group> _groups;
    std::vector<MixerSnapshot> _snapshots;
    double _moveStart = 0;
    float _moveSeconds = 0;
};

} // namespace Veltra
