/*
 * Reads a tree of groups and their snapshots from JSON and works out a group's gain whenever it is
 * asked for. `MoveTo` merely notes a start level, an end level and a time; `gainOf` derives the
 * present level from the clock, so nothing has to be updated per frame. Parents are stored before
 * their children and named by index, so the walk up the tree ends. The group list does not change
 * after construction, which keeps the index in each `MixerGroup` valid.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Host/Time.h"
#include "Engine/Json/Json.h"

namespace Veltra {

namespace {

struct MixerFile {
    struct Group {
        std::string name;
        std::string parent;
        std::string parameter;

        VELTRA_FIELDS(Group, (), name, parent, parameter)
    };

    struct Snapshot {
        std::string name;
        OrderedMap<std::string, float> decibels;

        VELTRA_FIELDS(Snapshot, (), name, decibels)
    };

    std::vector<Group> groups;
    std::vector<Snapshot> snapshots;

    VELTRA_FIELDS(MixerFile, (), groups, snapshots)
};

[[maybe_unused]] const auto& reader = AssetReader::Add<AudioMixer>(
    {".mixer.json"}, [](const AssetFile& file) { return std::make_shared<AudioMixer>(file.Bytes); });

} // namespace

float MixerGroup::Gain() const
{
    return _mixer ? _mixer->gainOf(_index) : 1;
}

AudioMixer::AudioMixer(std::string_view json)
{
    const auto file = Json::Read<MixerFile>(json, {.Strict = true});
    // Searches only the groups added so far. A group therefore cannot name itself or a later one
    // as its parent, which rules out cycles.
    const auto listedGroup = [this](const std::string& name) {
        if (const auto index = indexOf(&Group::Name, name))
            return *index;
        throw FormatError("the group \"" + name + "\" must be listed before it is named");
    };

    for (const MixerFile::Group& entry : file.groups) {
        const auto parent = entry.parent.empty() ? std::nullopt : std::optional(listedGroup(entry.parent));
        _groups.push_back({.Name = entry.name, .Parent = parent, .ParameterName = entry.parameter});
    }

    for (const MixerFile::Snapshot& entry : file.snapshots) {
        // The index is not needed; the call is there so that an unknown group name in a snapshot
        // fails the load.
        for (const auto& level : entry.decibels)
            listedGroup(level.first);
        _snapshots.push_back({entry.name, entry.decibels});
    }
    // A move of 0 seconds takes effect at once. Without snapshots the levels stay at 0 decibels.
    if (!_snapshots.empty())
        MoveTo(_snapshots.front(), 0);
}

MixerGroup AudioMixer::FindGroup(std::string_view name) const
{
    MixerGroup group;
    if (const auto index = indexOf(&Group::Name, name)) {
        // This needs a mixer that a `shared_ptr` owns, as the one from the asset reader is;
        // otherwise it throws.
        group._mixer = shared_from_this();
        group._index = *index;
    }
    return group;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels)
{
    const auto index = indexOf(&Group::ParameterName, name);
    if (index)
        _groups[*index].ParameterDecibels = decibels;
    return index.has_value();
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const
{
    const auto index = indexOf(&Group::ParameterName, name);
    return index ? std::optional(_groups[*index].ParameterDecibels) : std::nullopt;
}

const MixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const
{
    const auto found = std::ranges::find(_snapshots, name, &MixerSnapshot::Name);
    return found == _snapshots.end() ? nullptr : &*found;
}

void AudioMixer::MoveTo(const MixerSnapshot& snapshot, float seconds)
{
    MoveTo(std::array{&snapshot}, std::array{1.0f}, seconds);
}

void AudioMixer::MoveTo(std::span<const MixerSnapshot* const> snapshots, std::span<const float> weights, float seconds)
{
    if (snapshots.size() != weights.size())
        throw ArgumentError("Each snapshot needs one weight.");

    // Null snapshots add no weight, so the others share the whole.
    float totalWeight = 0;
    for (size_t i = 0; i < snapshots.size(); ++i)
        totalWeight += snapshots[i] ? weights[i] : 0;
    // Written this way round so that a sum that is not a number is refused as well.
    if (!(totalWeight > 0))
        return;

    for (Group& group : _groups) {
        // Must be read before the end level, start time and duration are overwritten, so that a
        // move begun during another goes on from the present level without a jump.
        group.MoveStartDecibels = snapshotDecibels(group);
        group.MoveEndDecibels = 0;
        // A group that a snapshot does not list counts as 0 with full weight: -20 at weight 1 and
        // unlisted at weight 3 give -20 * 1 / 4 = -5.
        for (size_t i = 0; i < snapshots.size(); ++i)
            if (const float* decibels = snapshots[i] ? snapshots[i]->Decibels.Find(group.Name) : nullptr)
                group.MoveEndDecibels += *decibels * weights[i] / totalWeight;
    }
    _moveStart = Time::Now(Clock::Unscaled);
    _moveSeconds = seconds;
}

std::optional<size_t> AudioMixer::indexOf(std::string Group::* field, std::string_view value) const
{
    const auto found = std::ranges::find(_groups, value, field);
    // Groups without an exposed parameter have an empty `ParameterName`, which an empty name would
    // otherwise find.
    if (value.empty() || found == _groups.end())
        return std::nullopt;
    return found - _groups.begin();
}

float AudioMixer::snapshotDecibels(const Group& group) const
{
    const auto elapsed = static_cast<float>(Time::Now(Clock::Unscaled) - _moveStart);
    // A duration of 0 or less goes straight to the end level and avoids the division.
    return Lerp(group.MoveStartDecibels, group.MoveEndDecibels, _moveSeconds > 0 ? Clamp01(elapsed / _moveSeconds) : 1);
}

float AudioMixer::gainOf(size_t index) const
{
    const Group& group = _groups[index];
    const float fromSnapshots = snapshotDecibels(group);
    // Either part alone can silence the group. Were only the sum tested, a parameter of +20 would
    // make a snapshot's -80 audible at -60.
    if (std::min(group.ParameterDecibels, fromSnapshots) <= SilentDecibels)
        return 0;
    // Decibels add up where factors multiply: -6 and -14 make -20, a factor of 0.1, and a parent
    // at 0.5 brings it to 0.05.
    return std::pow(10.0f, (group.ParameterDecibels + fromSnapshots) / 20) * (group.Parent ? gainOf(*group.Parent) : 1);
}

} // namespace Veltra
