/*
 * Keeps each object's placement relative to its parent and works out the world matrix only when
 * asked. Setters mark the transform and its descendants stale, and LocalToWorld rebuilds from the
 * nearest fresh ancestor down. Changes that can affect the rectangle's size or pivot go through
 * resolveRect, which also updates the children's rectangles and sends OnRectChanged.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>

namespace Veltra {
namespace {

// glm::rotate multiplies on the right, so building in the order y, x, z turns a point about z
// first.
Matrix rotation(Vector3 degrees)
{
    Matrix turned(1);
    for (const int axis : {1, 0, 2}) {
        if (degrees[axis] != 0) {
            Vector3 about;
            about[axis] = 1;
            turned = glm::rotate(turned, degrees[axis] * RadiansPerDegree, about);
        }
    }
    return turned;
}

// Divides axis by axis: (4, 6, 1) by (2, 0, 1) gives 2 and 1, with the fallback's y in the middle.
Vector3 divideOr(Vector3 value, Vector3 divisor, Vector3 whereZero)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : whereZero[axis];
    return value;
}

} // namespace

Vector3 Transform::LocalPosition() const
{
    return _offset + Vector3(anchorPoint(), 0);
}

void Transform::SetLocalPosition(Vector3 position)
{
    const Vector3 offset = position - Vector3(anchorPoint(), 0);
    if (std::exchange(_offset, offset) != offset)
        invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    if (std::exchange(_angles, degrees) != degrees)
        invalidate();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (std::exchange(_scale, scale) != scale)
        invalidate();
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(parent() ? parent()->InverseTransformPoint(position) : position);
}

Vector3 Transform::WorldScale() const
{
    return parent() ? parent()->WorldScale() * _scale : _scale;
}

const Matrix& Transform::LocalToWorld() const
{
    if (_isStale) {
        Matrix local = glm::scale(rotation(_angles), _scale);
        local[3] = Vector4(LocalPosition(), 1);
        // Refreshing the parent first keeps the rule that invalidate relies on: nothing is fresh
        // below a stale transform.
        _localToWorld = parent() ? parent()->LocalToWorld() * local : local;
        _isStale = false;
        ++_revision;
    }
    return _localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    return LocalToWorld() * Vector4(local, 1);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Level by level, because a matrix with a scale of 0 on one axis has no inverse for the other two.
    const Vector3 inParent = parent() ? parent()->InverseTransformPoint(world) : world;
    // A vector on the left multiplies by the transpose, which for a pure rotation is its inverse.
    const Vector3 unturned = Vector4(inParent - LocalPosition(), 0) * rotation(_angles);
    return divideOr(unturned, _scale, Vector3(0));
}

uint32_t Transform::Revision() const
{
    // Brings the matrix up to date so that a pending change is counted; several changes between
    // two reads count once.
    LocalToWorld();
    return _revision;
}

void Transform::SetAnchors(Vector2 min, Vector2 max)
{
    // Equal anchors are not enough to return: the first call must still turn a bare point into a
    // rectangle.
    if (_hasRect && _anchorMin == min && _anchorMax == max)
        return;
    _hasRect = true;
    _anchorMin = min;
    _anchorMax = max;
    resolveRect(false);
}

void Transform::SetPivot(Vector2 pivot)
{
    changeRect(_pivot, pivot);
}

void Transform::SetAnchoredPosition(Vector2 position)
{
    const Vector3 offset(position, _offset.z);
    const bool hadRect = std::exchange(_hasRect, true);
    if (std::exchange(_offset, offset) != offset || !hadRect)
        invalidate();
}

void Transform::SetSizeDelta(Vector2 sizeDelta)
{
    changeRect(_sizeDelta, sizeDelta);
}

Vector2 Transform::OffsetMin() const
{
    // With a position of (10, 0), a size delta of (100, 40) and a pivot of 0.5 this is (-40, -20),
    // and OffsetMax is (60, 20).
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vector2 Transform::OffsetMax() const
{
    return AnchoredPosition() + _sizeDelta * (Vector2(1) - _pivot);
}

void Transform::SetOffsets(Vector2 min, Vector2 max)
{
    // The position goes first, so that an OnRectChanged sent by SetSizeDelta already finds it in
    // place.
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void Transform::SetSize(Vector2 size)
{
    // Takes off the share that the anchors span: 150 wide in a parent of 200, anchored from 0 to
    // 1, needs a delta of -50.
    SetSizeDelta(size - parentRect().Size() * (_anchorMax - _anchorMin));
}

void Transform::Stretch()
{
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

std::array<Vector3, 4> Transform::WorldCorners() const
{
    const Vector2 min = GetRect().Min();
    const Vector2 max = GetRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

/// Angles are summed down the tree, which is exact for turns in the screen's plane.
Transform::Placement Transform::worldPlacement() const
{
    return {Position(), parent() ? parent()->worldPlacement().Angles + _angles : _angles, WorldScale()};
}

void Transform::setWorldPlacement(const Placement& placement)
{
    const Placement above = parent() ? parent()->worldPlacement() : Placement{.Scale = Vector3(1)};
    SetPosition(placement.Position);
    SetLocalEulerAngles(placement.Angles - above.Angles);
    // Under an ancestor scaled to 0 no local scale could give the wanted one, so the present one
    // stays.
    SetLocalScale(divideOr(placement.Scale, above.Scale, _scale));
}

// Writes the fields without marking anything stale or sending callbacks, so it is meant for a new
// transform whose matrix has not been read.
void Transform::copyFrom(const Transform& other)
{
    _offset = other._offset;
    _angles = other._angles;
    _scale = other._scale;
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    _size = other._size;
    _hasRect = other._hasRect;
}

const Transform* Transform::parent() const
{
    const SceneObject* above = Owner()->_parent;
    return above ? above->_transform : nullptr;
}

Rect Transform::parentRect() const
{
    return parent() ? parent()->GetRect() : Rect();
}

Vector2 Transform::anchorPoint() const
{
    if (!_hasRect)
        return {};
    const Rect within = parentRect();
    // The pivot picks the point between the anchors: for anchors (0, 0) and (1, 0.5) and a pivot
    // of 0.5 it lies at (0.5, 0.25) of the parent's rectangle.
    return within.Min() + within.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void Transform::changeRect(Vector2& value, Vector2 to)
{
    const bool hadRect = std::exchange(_hasRect, true);
    // The value must be this transform's own member, since its address tells whether the pivot was
    // changed.
    if (std::exchange(value, to) != to || !hadRect)
        resolveRect(&value == &_pivot);
}

void Transform::resolveRect(bool hasPivotMoved)
{
    // Needed even if the size stays the same, because the anchor point may have moved. Children
    // depend only on the size and pivot, so they are left alone when neither has changed.
    invalidate();
    const Vector2 size = parentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    if (std::exchange(_size, size) == size && !hasPivotMoved)
        return;
    // By index, and with the object's bare address, since a callback may change the tree or destroy the object.
    SceneObject& object = *Owner();
    // Each child resolves its own subtree here, so callbacks run from the deepest objects up to
    // this one.
    for (size_t i = 0; i < object._children.size(); ++i)
        object._children[i]->_transform->followParent();
    object.send(&Component::OnRectChanged);
}

void Transform::invalidate()
{
    // Below a stale transform all are stale already.
    if (std::exchange(_isStale, true))
        return;
    for (const auto& child : Owner()->_children)
        child->_transform->invalidate();
}

} // namespace Veltra
