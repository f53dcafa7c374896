/*
 * Turns link tags into pressable screen areas. `ParseText` stores the links as character ranges,
 * `UpdateLinkBounds` maps these to quads of the laid-out mesh and then to screen rectangles, and
 * `TryGetLinkAtPosition` refreshes the rectangles before it looks for a hit. `Initialize` has to
 * come first, as without a label no bounds are computed.
 */
#include "Core/UI/Text/TextRichTextLinkExtend.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/UI/Text/TextProBase.h"
#include "Core/UI/Text/TextProRichTextLinkHandler.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra::Core::UI {
namespace {

// Needs at least one vertex. The corners are sorted again after the projection, since a mirrored
// label swaps them.
Rect screenBoundsOf(std::span<const TextVertex> vertices, const Label& label)
{
    Vector2 min = vertices.front().Position;
    Vector2 max = min;
    for (const TextVertex& vertex : vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    const Ref<Canvas> canvas = label.GetCanvas();
    const Camera* camera = canvas ? canvas->WorldCamera().Get() : nullptr;
    const Vector2 a = ScreenSpace::FromWorld(camera, label.GetTransform()->TransformPoint({min, 0}));
    const Vector2 b = ScreenSpace::FromWorld(camera, label.GetTransform()->TransformPoint({max, 0}));
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

} // namespace

void TextRichTextLinkExtend::Initialize(const Ref<TextProBase>& textPro)
{
    m_TextPro = textPro;
    if (!textPro || !m_UseRichTextLink)
        return;
    textPro->SetRaycastTarget(true);
    // Presses arrive only if the canvas has a raycaster and the label is a raycast target.
    if (const Ref<Canvas> canvas = textPro->GetCanvas())
        SceneObjectExtension::GetOrAddComponent<Raycaster>(canvas->Owner());
    SceneObjectExtension::GetOrAddComponent<TextProRichTextLinkHandler>(textPro->Owner())->Initialize(textPro);
}

std::string TextRichTextLinkExtend::ParseText(const std::string& text)
{
    LinkedText parsed = m_UseRichTextLink ? ParseLinks(text) : LinkedText{text};
    // Stored before `m_ParsedText` is overwritten, which matters if `text` refers to that very
    // string.
    m_OriginalText = text;
    m_ParsedText = std::move(parsed.Text);
    m_LinkInfos = std::move(parsed.Links);
    return m_ParsedText;
}

void TextRichTextLinkExtend::UpdateLinkBounds()
{
    if (!m_TextPro || !m_UseRichTextLink)
        return;
    const std::span<const TextVertex> vertices = m_TextPro->Layout().Vertices();
    for (LinkInfo& link : m_LinkInfos) {
        if (link.startIndex < 0 || link.endIndex <= link.startIndex)
            continue;
        const size_t first = quadOf(link.startIndex) * TextLayout::VerticesPerCharacter;
        // Takes the quad of the last character plus one. `quadOf(link.endIndex)` would also count
        // a line feed inserted just behind the link.
        const size_t end = (quadOf(link.endIndex - 1) + 1) * TextLayout::VerticesPerCharacter;
        if (end <= vertices.size())
            link.bounds = screenBoundsOf(vertices.subspan(first, end - first), *m_TextPro);
    }
}

std::optional<std::string> TextRichTextLinkExtend::TryGetLinkAtPosition(Vector2 screenPoint)
{
    if (!m_UseRichTextLink)
        return std::nullopt;
    // The label may have moved since its mesh was built.
    UpdateLinkBounds();
    const auto hit =
        std::ranges::find_if(m_LinkInfos, [&](const LinkInfo& link) { return link.bounds.Contains(screenPoint); });
    if (hit == m_LinkInfos.end())
        return std::nullopt;
    // Copied because a listener may parse a new text or call `Release`, either of which replaces
    // the links `hit` points into.
    std::string id = hit->id;
    OnLinkClick(id);
    return id;
}

void TextRichTextLinkExtend::Release()
{
    OnLinkClick.Clear();
    m_LinkInfos.clear();
}

// Counts the line feeds inserted at or before the character, as each takes a quad of its own. With
// one inserted before character 5, character 4 stays at quad 4 and character 5 is at quad 6.
size_t TextRichTextLinkExtend::quadOf(int32_t character) const
{
    return character + (std::ranges::upper_bound(_insertedLineFeeds, character) - _insertedLineFeeds.begin());
}

} // namespace Veltra::Core::UI
