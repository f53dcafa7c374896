/*
 * Builds a picture from three by three cells, bounded by four lines on each axis and four matching
 * texture lines. At first the inner lines lie on the outer ones, so the middle cell is the whole
 * picture. `Slice` moves them in to the borders and has to run before anything is added. A whole
 * picture adds each cell as a rectangle; a share clips each cell by half-planes and adds what is
 * left as a fan of triangles.
 */
#include "Engine/Ui/ImageMesh.h"

namespace Veltra {
namespace {

struct Corner {
    Vector2 Position, Uv;
};

/// A convex outline. Each cut of a quad adds at most one corner.
struct Outline {
    // Four corners and at most two cuts make six, so eight are enough. A new shape with more than
    // four cuts would need more.
    std::array<Corner, 8> Corners;
    size_t Count = 0;

    void Add(const Corner& corner) { Corners.at(Count++) = corner; }

    /// The part where `depthOf(position)` is not negative.
    template <class Depth>
    Outline Cut(Depth depthOf) const
    {
        Outline kept;
        for (size_t i = 0; i < Count; ++i) {
            const Corner& from = Corners[i];
            const Corner& to = Corners[(i + 1) % Count];
            const float fromDepth = depthOf(from.Position), toDepth = depthOf(to.Position);
            if (fromDepth >= 0)
                kept.Add(from);
            // A corner right on the line gives a product of 0. It has been kept already, so no
            // second corner is added there.
            if (fromDepth * toDepth < 0) {
                // Depths of 3 and -1 put the crossing at 0.75 of the edge.
                const float share = fromDepth / (fromDepth - toDepth);
                kept.Add({Lerp(from.Position, to.Position, share), Lerp(from.Uv, to.Uv, share)});
            }
        }
        return kept;
    }
};

Outline outlineOf(const Rect& area, const Rect& uv)
{
    Outline outline;
    // The corners go round in order, which both the cut and the fan rely on.
    for (const Vector2& share : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        outline.Add({area.Min() + area.Size() * share, uv.Min() + uv.Size() * share});
    return outline;
}

void addFan(MeshBuilder& mesh, const Outline& outline, Color32 color)
{
    // Fewer than three corners are left when the cell lies outside the share.
    if (outline.Count < 3)
        return;
    // The mesh may hold other cells already, so the indices start from here.
    const int32_t first = mesh.VertexCount();
    for (const Corner& corner : std::span(outline.Corners).first(outline.Count))
        mesh.AddVertex({corner.Position, 0}, color, corner.Uv);
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from `first`.
    for (int32_t last = first + 2; last < mesh.VertexCount(); ++last)
        mesh.AddTriangle(first, last - 1, last);
}

/// The way a clock's hand moves when it has gone `turn` of the way round from twelve.
Vector2 clockwiseAt(float turn)
{
    // At 0 the hand points up and moves right, (1, 0); at a quarter it moves down, (0, -1).
    return {std::cos(2 * Pi * turn), -std::sin(2 * Pi * turn)};
}

} // namespace

ImageMesh::ImageMesh(const Rect& area, const Sprite* sprite, Color32 color)
    : _area(area), _color(color), _lines{area.Min(), area.Min(), area.Max(), area.Max()}
{
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    _uvLines = {uv.Min(), uv.Min(), uv.Max(), uv.Max()};
}

void ImageMesh::Slice(const Sprite& sprite, float scale)
{
    const Vector4 border = sprite.Shape().Border;
    const Vector2 lower(border.x, border.y), upper(border.z, border.w);

    float unitsPerPixel = sprite.UiScale() * std::max(0.0f, scale);
    // Both axes share the smallest scale, so the corners keep their proportions. Borders of 30 and
    // 30 pixels in a width of 40 allow at most 2/3 of a unit for each pixel.
    for (const int axis : {0, 1})
        if (const float pixels = lower[axis] + upper[axis]; pixels > 0)
            unitsPerPixel = std::min(unitsPerPixel, _area.Size()[axis] / pixels);

    _lines[1] += lower * unitsPerPixel;
    // When the borders take up all the room, rounding could put this line before the lower one;
    // the maximum prevents that.
    _lines[2] = glm::max(_lines[1], _lines[2] - upper * unitsPerPixel);
    // The texture lines ignore the scale: shrunken borders still show all their pixels.
    _uvLines[1] += lower / sprite.GetTexture()->Size();
    _uvLines[2] -= upper / sprite.GetTexture()->Size();
}

template <class Visit>
void ImageMesh::forEachSlice(Visit visit) const
{
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            // Drops the cells without extent, which before slicing are all but the middle one.
            if (!cell(_lines).IsEmpty())
                visit(cell(_lines), cell(_uvLines));
        }
    }
}

void ImageMesh::AddWhole(MeshBuilder& mesh) const
{
    forEachSlice([&](const Rect& area, const Rect& uv) { mesh.AddRect(area, _color, uv); });
}

void ImageMesh::AddShare(MeshBuilder& mesh, ImageFill fill, float amount) const
{
    // Written this way round so that a NaN is turned away as well.
    if (!(amount > 0))
        return;
    if (amount >= 1)
        return AddWhole(mesh);

    switch (fill) {
    case ImageFill::FromLeft:
        // An amount of 0.25 keeps what lies at or left of a quarter of the width.
        return addInside(mesh, {{{amount, 0}, {-1, 0}}});
    case ImageFill::FromRight:
        return addInside(mesh, {{{1 - amount, 0}, {1, 0}}});
    case ImageFill::FromBottom:
        return addInside(mesh, {{{0, amount}, {0, -1}}});
    case ImageFill::FromTop:
        return addInside(mesh, {{{0, 1 - amount}, {0, 1}}});
    case ImageFill::Clockwise:
        return addWedge(mesh, 0, amount);
    case ImageFill::CounterClockwise:
        // The end of the clockwise round: 0.25 covers the turns from 0.75 to 1, the upper left
        // quarter.
        return addWedge(mesh, 1 - amount, 1);
    }
}

void ImageMesh::addWedge(MeshBuilder& mesh, float fromTurn, float toTurn) const
{
    // Two half-planes bound no more than half a turn.
    if (fromTurn < 0.5f && toTurn > 0.5f) {
        addWedge(mesh, fromTurn, 0.5f);
        addWedge(mesh, 0.5f, toTurn);
        return;
    }
    const Vector2 center(0.5f);
    // Keeps what lies past the first hand and before the second. From 0 to 0.25 the bounds are x
    // and y of at least 0.5, the upper right quarter.
    addInside(mesh, {{center, clockwiseAt(fromTurn)}, {center, -clockwiseAt(toTurn)}});
}

void ImageMesh::addInside(MeshBuilder& mesh, std::initializer_list<HalfPlane> bounds) const
{
    forEachSlice([&](const Rect& area, const Rect& uv) {
        Outline outline = outlineOf(area, uv);
        for (const HalfPlane& bound : bounds)
            outline = outline.Cut([&](Vector2 position) {
                // Measured as a fraction of the whole picture, not of the cell, so that one
                // straight cut runs through all cells. An eighth of a turn thus points at the
                // corner even when the picture is not square.
                return glm::dot((position - _area.Min()) / _area.Size() - bound.Point, bound.Inward);
            });
        addFan(mesh, outline, _color);
    });
}

} // namespace Veltra
