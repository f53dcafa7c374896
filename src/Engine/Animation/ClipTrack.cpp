/*
 * Parses the keys of a track into one curve per number, and writes the curves' values at a given
 * time into a field. The constructor leaves at least one channel with at least one key, which
 * `EndTime` and `Sample` rely on. `Sample` finds the object by its path and then drives its active
 * state, its transform through getters and setters, or a component through its registered fields.
 * The last two share `memberAt`, which finds the member, and `write`, which stores the numbers.
 */
#include "Engine/Animation/ClipTrack.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

namespace {

// Flattens a key's value into one number per channel: true gives 1, 2.5 gives 2.5, a text is read
// as a color and gives four numbers, and the rest must be an array of numbers. An empty array is
// passed on for `addKey` to refuse.
std::vector<float> numbersOf(const JsonValue& value)
{
    if (value.IsBool())
        return {value.AsBool() ? 1.0f : 0.0f};
    if (value.IsNumber())
        return {value.AsFloat()};
    if (value.IsText()) {
        const auto color = Json::FromValue<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    return Json::FromValue<std::vector<float>>(value);
}

// An ease in the key wins. Bools hold by default, because a linear curve from false at 0 to true
// at 2 would pass the 0.5 threshold at 1, ahead of its key. Needs the size check of `addKey`.
Ease easeOf(const std::vector<JsonValue>& key)
{
    if (key.size() > 2)
        return Json::FromValue<Ease>(key[2], {.Strict = true});
    return key[1].IsBool() ? Ease::Hold : Ease::Linear;
}

// Goes one level deeper for each name and returns a pointer into `record`, valid only as long as
// that is. Without names it returns `record` itself.
TypedPointer memberAt(TypedPointer record, std::span<const std::string> names)
{
    for (const std::string& name : names) {
        record = record.Type->FindField(record.Value, name);
        if (!record)
            throw FormatError("there is no field \"" + name + "\"");
    }
    return record;
}

void writeNumber(TypedPointer field, float number)
{
    const TypeInfo& type = *field.Type;
    if (type.Kind == TypeKind::Bool)
        *static_cast<bool*>(field.Value) = number >= 0.5f;
    else if (type.Kind == TypeKind::Integer || type.Kind == TypeKind::Enum)
        type.WriteInteger(field.Value, std::llround(number));
    else if (*type.Id == typeid(float))
        *static_cast<float*>(field.Value) = number;
    else if (*type.Id == typeid(double))
        *static_cast<double*>(field.Value) = number;
    else
        throw FormatError("the field is not made of numbers");
}

} // namespace

ClipTrack::ClipTrack(const Source& source, const std::string& place)
    : _path(source.path), _component(source.component), _field(Strings::Split(source.field, '.'))
{
    // Without keys there would be no channel, and `EndTime` and `Sample` read the first one
    // unchecked.
    if (source.field.empty() || source.keys.empty())
        throw FormatError(place + ": a track needs a field and keys");
    if (_component.empty() && source.field != "active")
        throw FormatError(place + ": the only field without a component is \"active\"");

    for (size_t i = 0; i < source.keys.size(); ++i) {
        try {
            addKey(source.keys[i]);
        } catch (const Error& error) {
            throw FormatError(Format("{0}.keys[{1}]: {2}", place, i, error.what()));
        }
    }
}

void ClipTrack::Sample(SceneObject& root, float time) const
{
    const Ref<SceneObject> object = _path.empty() ? &root : root.Find(_path);
    if (!object)
        return;

    if (_component.empty())
        object->SetActive(_channels.front().Evaluate(time) >= 0.5f);
    else if (_component == "Transform")
        sampleTransform(*object->GetTransform(), time);
    else
        sampleComponent(*object, time);
}

void ClipTrack::addKey(const std::vector<JsonValue>& key)
{
    if (key.size() < 2 || key.size() > 3)
        throw FormatError("a key is [time, value] or [time, value, ease]");

    const float time = key[0].AsFloat();
    // Two keys may share a time, but none may go back: 0, 1, 1 passes and 0, 1, 0.5 does not. NaN
    // needs the separate test, since it compares false with everything.
    if (!std::isfinite(time) || time < (_channels.empty() ? 0 : EndTime()))
        throw FormatError("the times must rise from 0");

    const std::vector<float> numbers = numbersOf(key[1]);
    // The first key settles the count, so the comparison below cannot fail for it; the test for
    // empty is what refuses a first value of `[]`.
    if (_channels.empty())
        _channels.resize(numbers.size());
    if (numbers.empty() || numbers.size() != _channels.size())
        throw FormatError("all values of a track need the same count of numbers");

    for (size_t i = 0; i < numbers.size(); ++i)
        _channels[i].Keys.push_back({time, numbers[i], easeOf(key)});
}

void ClipTrack::sampleTransform(Transform& transform, float time) const
{
    // Edits a copy and sets it whole, so `LocalPosition.x` keeps the current y and z. The first
    // name chose the property and is left out; if it is the only one, `write` gets the entire
    // value.
    const auto sample = [&]<class T>(T (Transform::*get)() const, void (Transform::*set)(T)) {
        T value = (transform.*get)();
        write(memberAt({&TypeOf<T>(), &value}, std::span(_field).subspan(1)), time);
        (transform.*set)(value);
    };

    const std::string& property = _field.front();
    if (property == "LocalPosition")
        sample(&Transform::LocalPosition, &Transform::SetLocalPosition);
    else if (property == "LocalEulerAngles")
        sample(&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    else if (property == "LocalScale")
        sample(&Transform::LocalScale, &Transform::SetLocalScale);
    else if (property == "AnchoredPosition")
        sample(&Transform::AnchoredPosition, &Transform::SetAnchoredPosition);
    else if (property == "SizeDelta")
        sample(&Transform::SizeDelta, &Transform::SetSizeDelta);
    else
        throw FormatError("a transform has no field \"" + property + "\"");
}

void ClipTrack::sampleComponent(SceneObject& object, float time) const
{
    const ComponentType* type = ComponentRegistry::Find(_component);
    if (!type)
        throw FormatError("there is no component class \"" + _component + "\"");

    // Drives the first matching component only, and does nothing if there is none. The change is
    // announced after the write, so that the component sees the new values.
    for (const auto& component : object.ComponentsInPlace()) {
        if (type->IsInstance(*component)) {
            write(memberAt(type->Fields(*component), _field), time);
            return component->NotifyFieldsChanged();
        }
    }
}

void ClipTrack::write(TypedPointer field, float time) const
{
    if (!field.Type->IsFloatTuple)
        return writeNumber(field, _channels.front().Evaluate(time));

    const std::vector<FieldInfo>& members = field.Type->Fields;
    // A single number fills all members: 2 on a scale gives 2 for each axis. Otherwise numbers and
    // members pair up in order, so two numbers leave a third member as it was, and surplus numbers
    // are ignored.
    const bool fillsAll = _channels.size() == 1;
    for (size_t i = 0; i < members.size() && (fillsAll || i < _channels.size()); ++i)
        *static_cast<float*>(members[i].In(field.Value)) = _channels[fillsAll ? 0 : i].Evaluate(time);
}

} // namespace Veltra
