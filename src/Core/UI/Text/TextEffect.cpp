/*
 * Takes the label's mesh apart into quads and builds it again with gradient colours and outline
 * copies, then hands it to the outline part and last to the label's shadow part. The setters only
 * prepare this: what they store is read in `ModifyMesh`, and `Refresh` marks the vertices dirty to
 * bring that about. `m_EnableOutLine` turns the outline on and `m_OpenShaderOutLine` picks its
 * kind, while `m_UseTextEffect` stops all of it.
 */
#include "Core/UI/Text/TextEffect.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/UI/Text/TextProBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra::Core::UI {
namespace {

constexpr size_t IndicesPerQuad = 6;
/// How much lower the cut of a three-colour glyph lies at its right end, when it is at the bottom.
constexpr float CutSlant = 0.1f;

} // namespace

VELTRA_REGISTER(TextEffect)

void TextEffect::SetOutLineColor(Color color)
{
    m_OutLineColor = color;
    if (m_OutlineEx)
        m_OutlineEx->SetOutLineColor(m_OutLineColor);
    Refresh();
}

void TextEffect::SetOutLineWidth(float width)
{
    m_OutLineWidth = width;
    if (m_OutlineEx)
        m_OutlineEx->SetOutLineWidth(width);
    Refresh();
}

void TextEffect::SetAlpah(float alpha)
{
    m_Alpha = Clamp01(alpha);
    // Replaces the alpha that each colour had, so a colour set afterwards brings its own again.
    // The fraction is cut off: 0.5 gives 127.
    for (Color32* color : {&m_TopColor, &m_MiddleColor, &m_BottomColor, &m_OutLineColor})
        color->a = static_cast<uint8_t>(m_Alpha * 255);
    Refresh();
}

void TextEffect::SetShaderOutLine(bool useShader)
{
    if (!m_UseTextEffect)
        return;
    if (!m_OutlineEx) {
        m_OutlineEx = SceneObjectExtension::GetOrAddComponent<TextProOutLine>(Owner());
        m_OutlineEx->graphic = GetGraphic();
    }
    // `processVertices` disables the part while the outline is made of copies, so it has to be
    // enabled again here.
    m_OutlineEx->SetEnabled(true);
    m_OpenShaderOutLine = useShader;
    UpdateOutLineInfos();
}

void TextEffect::UpdateOutLineInfos()
{
    if (!m_UseTextEffect || !m_OutlineEx)
        return;
    // Hands over every setting at once, because a part that was just added knows none of them.
    m_OutlineEx->SwitchShaderOutLine(m_OpenShaderOutLine);
    m_OutlineEx->SetUseThree(m_GradientType == GradientType::ThreeColor);
    m_OutlineEx->SetOutLineColor(m_OutLineColor);
    m_OutlineEx->SetOutLineWidth(m_OutLineWidth);
    if (!GetGraphic())
        return;
    if (m_OpenShaderOutLine)
        prepareMaterial();
    requestShaderChannels();
    GetGraphic()->SetAllDirty();
}

void TextEffect::Refresh()
{
    if (const Ref<Graphic> graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

Ref<Label> TextEffect::GetTextGraphic() const
{
    const Ref<Graphic> graphic = GetGraphic();
    if (!graphic)
        throw InvalidOperationError("No Find base Graphic!!");
    return graphic.As<Label>();
}

Vertex TextEffect::GeneralUIVertex(Vertex vertex)
{
    vertex.Uv0 = {Vector2(vertex.Uv0), 0, 0};
    vertex.Uv1 = {Vector2(vertex.Uv1), 0, 0};
    vertex.Uv2 = vertex.Uv3 = {};
    return vertex;
}

void TextEffect::ModifyMesh(MeshBuilder& mesh)
{
    if (!m_UseTextEffect)
        return;
    // Only the gradient and the copies depend on this component being enabled; the outline and
    // shadow parts below run as long as the master switch is on.
    if (IsActiveAndEnabled())
        processVertices(mesh);
    if (m_EnableOutLine && m_OutlineEx) {
        // The gradient may have been changed, and the label may have come under a canvas, since the last update.
        m_OutlineEx->SetUseThree(m_GradientType == GradientType::ThreeColor);
        requestShaderChannels();
        m_OutlineEx->ModifyMesh(mesh);
    }
    // Comes last, so that the shadow part receives the mesh with its gradient and outline.
    if (const Ref<TextProBase> label = GetGraphic().As<TextProBase>())
        label->TextShadowHandler().PopulateMesh(mesh, *GetTransform());
}

void TextEffect::OnWake()
{
    // Also for a label that is still empty, or one that gets its text from code would never have its outline.
    if (GetTextGraphic())
        UpdateOutLineInfos();
}

void TextEffect::prepareMaterial()
{
    const Ref<Graphic> graphic = GetGraphic();
    // A material that someone has chosen for the label is kept.
    if (graphic->GetMaterial() != Material::Default())
        return;
    // The material needs no texture: a label brings its font's to every draw.
    if (std::shared_ptr<Shader> shader = Shader::Find(OutLineShaderName))
        graphic->SetMaterial(std::make_shared<Material>(std::move(shader)));
    else
        Log::Error("TextEffect: Shader 'TextPro/Text' not found!");
}

void TextEffect::requestShaderChannels()
{
    // Set only once a canvas was found, so a label that is not under one yet asks again later.
    if (m_InitedParams)
        return;
    if (const Ref<Canvas> canvas = Canvas::Of(*Owner())) {
        canvas->SetExtraChannels(VertexChannels::All);
        m_InitedParams = true;
    }
}

void TextEffect::processVertices(MeshBuilder& mesh)
{
    // Through the indices, because the label's outline part leaves six vertices to a quad in place of four.
    const auto vertexAt = [&](size_t index) { return GeneralUIVertex(mesh.Vertices()[mesh.Indices()[index]]); };
    iVertices.clear();
    // Offsets 0, 1, 2 and 4 of the six indices lead to the four corners in clockwise order from
    // the top left. The quads are copies, which must be taken before the mesh is cleared.
    for (size_t i = 0; i + IndicesPerQuad <= mesh.Indices().size(); i += IndicesPerQuad)
        iVertices.push_back({vertexAt(i), vertexAt(i + 1), vertexAt(i + 2), vertexAt(i + 4)});
    mesh.Clear();

    const bool hasVertexOutline = m_EnableOutLine && !m_OpenShaderOutLine;
    // The two kinds of outline exclude each other.
    if (hasVertexOutline && m_OutlineEx)
        m_OutlineEx->SetEnabled(false);
    for (Quad& glyph : iVertices) {
        if (m_GradientType != GradientType::OneColor) {
            glyph.TopLeft.Color = glyph.TopRight.Color = m_TopColor;
            glyph.BottomLeft.Color = glyph.BottomRight.Color = m_BottomColor;
        }
        // The copies go into the mesh before their glyph, so that it is drawn over them.
        if (hasVertexOutline)
            addOutlineCopies(glyph, mesh);
        if (m_GradientType == GradientType::ThreeColor)
            addHalves(glyph, mesh);
        else
            glyph.AddTo(mesh);
    }
}

void TextEffect::addOutlineCopies(const Quad& glyph, MeshBuilder& mesh) const
{
    // The copies move diagonally: a width of 2 shifts each by 2 along both axes.
    const Vector2 directions[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (const Vector2& direction : directions) {
        glyph.AddTo(mesh);
        // `AddTo` has just appended the copy, so the last vertices are its own, and `glyph` stays
        // unchanged for the next direction.
        for (Vertex& vertex : mesh.Vertices().last(TextLayout::VerticesPerCharacter)) {
            vertex.Position += Vector3(direction * m_OutLineWidth, 0);
            vertex.Color = m_OutLineColor;
        }
    }
}

// Cuts the glyph in two, because a single quad can only blend from its top colour to its bottom
// one. The cut carries the middle colour, so the upper half runs from top to middle and the lower
// from middle to bottom.
void TextEffect::addHalves(const Quad& glyph, MeshBuilder& mesh) const
{
    const float t = Clamp01(m_ColorOffset);
    const auto middleOf = [&](const Vertex& top, Vertex bottom, float slant) {
        // Both ends take their height from the right edge. With the top at 10, the bottom at 0 and
        // t at 0.5, the left end lies at 5 and the right at 4.95.
        bottom.Position.y = Lerp(glyph.TopRight.Position.y, glyph.BottomRight.Position.y - slant, t);
        // The texture is cut at the same share as the height, or the glyph's image would be
        // stretched in one half and squeezed in the other.
        bottom.Uv0 = Lerp(top.Uv0, bottom.Uv0, t);
        bottom.Color = m_MiddleColor;
        return bottom;
    };
    const Vertex right = middleOf(glyph.TopRight, glyph.BottomRight, CutSlant);
    const Vertex left = middleOf(glyph.TopLeft, glyph.BottomLeft, 0);
    // Both halves use the same two vertices along the cut, which leaves no gap between them.
    Quad{glyph.TopLeft, glyph.TopRight, right, left}.AddTo(mesh);
    Quad{left, right, glyph.BottomRight, glyph.BottomLeft}.AddTo(mesh);
}

} // namespace Veltra::Core::UI
