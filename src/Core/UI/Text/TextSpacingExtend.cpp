/*
 * Shifts each character by the spacing times its index, so with a spacing of 2 the first stays and
 * the fourth moves by 6.
 */
#include "Core/UI/Text/TextSpacingExtend.h"

#include "Engine/Text/TextLayout.h"

namespace Veltra::Core::UI {

void TextSpacingExtend::PopulateMesh(MeshBuilder& mesh) const
{
    if (!m_UseTextSpacing)
        return;
    for (int32_t i = 0; i < mesh.VertexCount(); ++i) {
        const int32_t character = i / TextLayout::VerticesPerCharacter;
        mesh.Vertices()[i].Position.x += m_TextSpacing * static_cast<float>(character);
    }
}

} // namespace Veltra::Core::UI
