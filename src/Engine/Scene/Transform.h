#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <glm/ext/matrix_float4x4.hpp>

#include <array>

namespace Veltra {

using Matrix = glm::mat4;

/// Where an object stands, and the rectangle that it covers. Every object has exactly one.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. Its size is the anchors'
/// span plus `SizeDelta`, and its pivot, which is the object's origin, lies `AnchoredPosition` away from the
/// matching point between the anchors. Until one of these is set the object is a bare point (`HasRect` is false),
/// and its parent's rectangle does not move it.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);

    /// Degrees, counter-clockwise; applied about z, then x, then y.
    Vector3 LocalEulerAngles() const { return _angles; }
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);

    /// Its scale multiplied by its ancestors'.
    Vector3 WorldScale() const;

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// Along an axis that is scaled to nothing the answer is 0, never NaN.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Changes whenever `LocalToWorld` or the rectangle has changed.
    uint32_t Revision() const;

    // The rectangle

    bool HasRect() const { return _hasRect; }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);

    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    Vector2 AnchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vector2 position);

    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one. Setting one
    /// leaves the other where it is.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// The size that results, and the way to ask for one whatever the anchors are.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

    /// Makes it cover its parent exactly.
    void Stretch();

    /// In its own space.
    Rect GetRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend SceneObject;

    struct Placement {
        Vector3 Position, Angles, Scale;
    };

    Placement worldPlacement() const;
    void setWorldPlacement(const Placement& placement);
    void copyFrom(const Transform& other);

    const Transform* parent() const;
    Rect parentRect() const;
    Vector2 anchorPoint() const;
    void changeRect(Vector2& value, Vector2 to);
    void followParent() { resolveRect(false); }
    void resolveRect(bool hasPivotMoved);
    void invalidate();

    /// From the anchor point, or from the parent's origin while there is no rectangle.
    Vector3 _offset;
    Vector3 _angles;
    Vector3 _scale{1};

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta;
    Vector2 _size;
    bool _hasRect = false;

    mutable Matrix _localToWorld;
    mutable uint32_t _revision = 0;
    mutable bool _isStale = true;
};

} // namespace Veltra
