#pragma once

#include "Engine/Base/TypeInfo.h"
#include "Engine/Json/JsonValue.h"
#include "Engine/Tween/Curve.h"

#include <string>
#include <vector>

namespace Veltra {

class SceneObject;
class Transform;

/// The part of a clip that drives one field.
class ClipTrack {
public:
    /// A track as its file has it.
    struct Source {
        std::string path;
        std::string component;
        std::string field;
        std::vector<std::vector<JsonValue>> keys;

        VELTRA_FIELDS(Source, (), path, component, field, keys)
    };

    /// Throws `FormatError`, beginning with `place`.
    ClipTrack(const Source& source, const std::string& place);

    float EndTime() const { return _channels.front().Keys.back().Time; }

    /// Throws `FormatError` when the class or the field is unknown, or the field is not made of numbers.
    void Sample(SceneObject& root, float time) const;

private:
    void addKey(const std::vector<JsonValue>& key);
    void sampleTransform(Transform& transform, float time) const;
    void sampleComponent(SceneObject& object, float time) const;
    void write(TypedPointer field, float time) const;

    std::string _path;
    std::string _component;
    /// The field's name, and then those of the members inside it.
    std::vector<std::string> _field;
    /// One curve for each number of a key's value.
    std::vector<Curve> _channels;
};

} // namespace Veltra
