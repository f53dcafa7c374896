#pragma once

#include "Engine/Ui/Image.h"

namespace Veltra {

/// The geometry of an `Image`: a picture stretched over an area, whole or in nine slices, and cut to a fill.
class ImageMesh {
public:
    /// Without a sprite the texture coordinates span the whole texture.
    ImageMesh(const Rect& area, const Sprite* sprite, Color32 color);

    /// Keeps the sprite's borders from stretching, and draws them `scale` times their native size where they fit.
    void Slice(const Sprite& sprite, float scale);

    void AddWhole(MeshBuilder& mesh) const;
    void AddShare(MeshBuilder& mesh, ImageFill fill, float amount) const;

private:
    /// The side of a line through `Point` that `Inward` points to, in fractions of the area.
    struct HalfPlane {
        Vector2 Point, Inward;
    };

    template <class Visit>
    void forEachSlice(Visit visit) const;
    void addWedge(MeshBuilder& mesh, float fromTurn, float toTurn) const;
    void addInside(MeshBuilder& mesh, std::initializer_list<HalfPlane> bounds) const;

    Rect _area;
    Color32 _color;
    /// The four vertical lines between the slices in x, and the four horizontal ones in y.
    std::array<Vector2, 4> _lines;
    std::array<Vector2, 4> _uvLines;
};

} // namespace Veltra
