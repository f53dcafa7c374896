#include "Core/UI/Text/TextProOutLine.h"

#include "Engine/Base/RunState.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core::UI {
namespace {

constexpr size_t TriangleSize = 3;
constexpr float MaxEdgeLength = 18;
constexpr float MinEdgeLength = 1e-5f;

/// For the triangle list of a three-colour glyph: which vertices lie on the cut between its halves. The cut is no edge
/// of the glyph; grown like one, it would draw the outline across the middle.
constexpr bool IsOnCut[] = {false, false, true, true, true, false, true, true, false, false, false, true};

RunState<std::vector<Vertex>> m_VetexList;

Rect boundsOf(std::span<const Vertex> vertices, auto Vertex::* channel)
{
    Vector2 min = vertices.front().*channel;
    Vector2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.*channel));
        max = glm::max(max, Vector2(vertex.*channel));
    }
    return Rect::FromCorners(min, max);
}

/// How far the texture coordinate moves for one unit to the right and for one upwards.
struct TextureSteps {
    Vector2 Right;
    Vector2 Up;
};

/// Zero for a triangle with an edge of no length, as that of a space.
TextureSteps textureStepsOf(std::span<const Vertex> triangle)
{
    struct Edge {
        Vector2 Along;
        Vector2 InTexture;

        float Length() const { return glm::length(Along); }
        Vector2 StepTowards(float component) const
        {
            return InTexture / std::min(Length(), MaxEdgeLength) * (component > 0 ? 1.0f : -1.0f);
        }
    };
    Edge across{triangle[1].Position - triangle[0].Position, triangle[1].Uv0 - triangle[0].Uv0};
    Edge upright{triangle[2].Position - triangle[1].Position, triangle[2].Uv0 - triangle[1].Uv0};
    if (across.Length() <= MinEdgeLength || upright.Length() <= MinEdgeLength)
        return {};
    if (std::abs(upright.Along.x) / upright.Length() >= std::abs(across.Along.x) / across.Length())
        std::swap(across, upright);
    return {across.StepTowards(across.Along.x), upright.StepTowards(upright.Along.y)};
}

} // namespace

VELTRA_REGISTER(TextProOutLine)

void TextProOutLine::SetOutLineWidth(float width)
{
    OutlineWidth = width;
    SetDirty();
}

void TextProOutLine::SetOutLineColor(Color color)
{
    OutlineColor = color;
    SetDirty();
}

void TextProOutLine::SetDirty()
{
    if (graphic)
        graphic->SetVerticesDirty();
}

void TextProOutLine::ModifyMesh(MeshBuilder& mesh) const
{
    if (!m_OpenState)
        return;
    std::vector<Vertex>& triangles = *m_VetexList;
    mesh.GetTriangleList(triangles);
    const size_t pieceSize = m_ThreeColor ? std::size(IsOnCut) : TriangleSize;
    for (size_t first = 0; first + pieceSize <= triangles.size(); first += pieceSize)
        outlinePiece(std::span(triangles).subspan(first, pieceSize));
    mesh.Clear();
    mesh.AddTriangleList(triangles);
}

/// The triangles of a piece share one centre and one texture rectangle.
void TextProOutLine::outlinePiece(std::span<Vertex> piece) const
{
    const Vector2 center = boundsOf(piece, &Vertex::Position).Center();
    const Rect inTexture = boundsOf(piece, &Vertex::Uv0);
    TextureSteps steps;
    for (size_t i = 0; i < piece.size(); ++i) {
        if (i % TriangleSize == 0)
            steps = textureStepsOf(piece.subspan(i, TriangleSize));

        Vertex& vertex = piece[i];
        Vector2 shift(vertex.Position.x > center.x ? OutlineWidth : -OutlineWidth,
                      vertex.Position.y > center.y ? OutlineWidth : -OutlineWidth);
        if (m_ThreeColor && IsOnCut[i])
            shift.y = 0;
        vertex.Position += Vector3(shift, 0);
        vertex.Uv0 += Vector4(steps.Right * shift.x + steps.Up * shift.y, 0, 0);

        vertex.Uv1 = {inTexture.Min(), 0, 0};
        vertex.Uv2 = {inTexture.Max(), 0, 0};
        vertex.Uv3 = {OutlineColor.r, OutlineColor.g, 0, 0};
        vertex.Tangent = {0, 0, OutlineColor.b, OutlineColor.a};
        vertex.Normal = {0, 0, OutlineWidth};
    }
}

} // namespace Veltra::Core::UI
