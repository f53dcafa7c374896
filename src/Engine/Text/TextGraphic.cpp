/*
 * Turns a label's text and settings into a mesh of one quad per laid-out character. Filling the
 * mesh runs the layout, copies its vertices and joins them into triangles. The vertices hold
 * texture coordinates, so a listener marks labels for refilling when their font's texture is
 * rearranged.
 */
#include "Engine/Text/TextGraphic.h"

#include "Engine/Base/RunState.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/FontAsset.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra {

VELTRA_REGISTER(TextGraphic)

/// One listener serves all labels: a rearrangement is rare, and labels come and go all the time.
struct TextGraphic::TextureWatch {
    TextureWatch()
    {
        // Labels without vertices hold no coordinates that could go stale. That includes a label
        // in the middle of `Generate`, which clears its vertices before it asks for glyphs.
        FontAsset::TextureRearranged().Add([](const FontAsset& font) {
            for (const Ref<TextGraphic>& label : Scene::FindAll<TextGraphic>())
                if (!label->_layout.Vertices().empty() && label->fontInUse().get() == &font)
                    label->SetVerticesDirty();
        });
    }

    static void Start()
    {
        static RunState<TextureWatch> watch;
        *watch;
    }
};

void TextGraphic::SetText(std::string text)
{
    change(m_Text, std::move(text));
}

TextSettings TextGraphic::LayoutSettings() const
{
    const Ref<Canvas> canvas = GetCanvas();
    return {.Font = fontInUse(),
            .FontSize = m_FontSize,
            .Style = m_FontStyle,
            .Tint = GetColor(),
            .LineSpacing = m_LineSpacing,
            .Alignment = m_Alignment,
            .HorizontalOverflow = m_HorizontalOverflow,
            .VerticalOverflow = m_VerticalOverflow,
            .Tags = m_RichText ? richTags() : MarkUpTags::None,
            .BestFit = m_BestFit,
            .MinSize = m_BestFitMinSize,
            .MaxSize = m_BestFitMaxSize,
            .Area = GetTransform()->GetRect(),
            .PixelsPerUnit = canvas ? canvas->ScaleFactor() : 1};
}

float TextGraphic::PreferredWidth()
{
    // Measured in a temporary layout, so `_layout` keeps matching the mesh.
    return TextLayout::PreferredWidth(m_Text, LayoutSettings());
}

float TextGraphic::PreferredHeight()
{
    return TextLayout::PreferredHeight(m_Text, LayoutSettings());
}

std::shared_ptr<Texture> TextGraphic::MainTexture() const
{
    return fontInUse()->GetTexture();
}

void TextGraphic::OnPopulateMesh(MeshBuilder& mesh)
{
    populateWith(m_Text, mesh);
}

void TextGraphic::populateWith(std::string_view text, MeshBuilder& mesh)
{
    // Comes before `Generate`, because adding this text's glyphs can already move those of other
    // labels.
    TextureWatch::Start();
    _layout.Generate(text, LayoutSettings());
    for (const TextVertex& vertex : _layout.Vertices())
        mesh.AddVertex(Vector3(vertex.Position, 0), vertex.Tint, vertex.Uv);
    // The indices start at 0, so the mesh must be empty on entry. The second quad has vertices 4
    // to 7 and gets the triangles 4, 5, 6 and 6, 7, 4.
    for (int32_t first = 0; first < mesh.VertexCount(); first += TextLayout::VerticesPerCharacter) {
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    }
}

} // namespace Veltra
