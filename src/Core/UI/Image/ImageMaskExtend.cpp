/*
 * Builds the mesh of a disc, pie or ring from points on circles around the pivot, and keeps those
 * points for hit tests. `Populate` refills both outlines at each rebuild and `Contains` only reads
 * them, so a changed field affects neither picture nor hits until the mesh is rebuilt.
 */
#include "Core/UI/Image/ImageMaskExtend.h"

#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {
namespace {

/// How often a ray from the point to the right crosses the closed outline.
int crossings(const std::vector<Vector2>& outline, Vector2 point)
{
    int count = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        // An end exactly at the point's height counts as below, so a corner shared by two edges is
        // not counted twice on the way through. Level edges fail the first test, which keeps the
        // division from meeting zero.
        if ((a.y <= point.y) != (b.y <= point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            ++count;
    }
    return count;
}

} // namespace

void ImageMaskExtend::ClampThickness()
{
    m_TrisCont = std::max(0.0f, std::min(m_TrisCont, m_Image->GetTransform()->Size().x / 2));
}

void ImageMaskExtend::Populate(MeshBuilder& mesh)
{
    // Cleared before the early return, so that a shape with nothing to draw is not hit either.
    innerVertices.clear();
    outerVertices.clear();
    const Vector2 size = m_Image->GetTransform()->Size();
    // Rounds down: 0.5 of 20 segments gives 10 points.
    const auto count =
        static_cast<int32_t>(Clamp01(m_FillPercent) * static_cast<float>(std::clamp(m_Segements, 0, 65'536)));
    if (count < 2 || size.x == 0 || size.y == 0)
        return;

    // The distance from the left edge to the pivot: 50 for a width of 100 and a pivot of 0.5.
    const float radius = size.x * m_Image->GetTransform()->Pivot().x;
    const Rect uv = overrideSprite() ? overrideSprite()->UvRect() : Rect();
    const auto add = [&](Vector2 point) {
        mesh.AddVertex({point, 0}, m_Image->GetColor(), uv.Center() + point * uv.Size() / size);
    };

    // The centre is vertex 0 of the fan, which shifts rim point k to index k + 1. A ring has no
    // centre and stores inner point k at 2k and outer point k at 2k + 1.
    if (m_Fill)
        add({0, 0});
    for (int32_t k = 0; k < count; ++k) {
        const float angle = 2 * Pi / static_cast<float>(m_Segements) * static_cast<float>(k);
        const Vector2 direction(std::cos(angle), std::sin(angle));
        if (!m_Fill)
            add(innerVertices.emplace_back(direction * (radius - m_TrisCont)));
        add(outerVertices.emplace_back(direction * radius));
    }

    // A closed shape joins the last point to the first through the modulo below; an open one with
    // 10 points has 9 segments. A ring closes only from 1 upwards, a disc also at a value that is
    // about 1.
    const bool isClosed = m_FillPercent >= 1 || (m_Fill && IsAbout(m_FillPercent, 1));
    for (int32_t k = 0; k < (isClosed ? count : count - 1); ++k) {
        const int32_t next = (k + 1) % count;
        if (m_Fill) {
            mesh.AddTriangle(k + 1, 0, next + 1);
        } else {
            mesh.AddTriangle(2 * k + 1, 2 * k, 2 * next + 1);
            mesh.AddTriangle(2 * k, 2 * next, 2 * next + 1);
        }
    }
}

bool ImageMaskExtend::Contains(Vector2 local) const
{
    // An odd sum means inside. In a full ring, a ray from the band crosses the outer outline once,
    // while one from the hole crosses both and gives 2. A filled shape has no inner outline.
    return (crossings(innerVertices, local) + crossings(outerVertices, local)) % 2 == 1;
}

} // namespace Veltra::Core::UI
