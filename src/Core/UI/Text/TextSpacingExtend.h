#pragma once

#include "Engine/Render/MeshBuilder.h"

namespace Veltra::Core::UI {

/// The part of a label that spreads its characters. It is meant for one left-aligned line: the shift adds up across
/// line breaks, and the alignment is not corrected for it.
class TextSpacingExtend {
public:
    bool UseTextSpacing() const { return m_UseTextSpacing; }
    void SetUseTextSpacing(bool use) { m_UseTextSpacing = use; }

    /// Label units added after each character.
    float TextSpacing() const { return m_TextSpacing; }
    void SetTextSpacing(float spacing) { m_TextSpacing = spacing; }

    void PopulateMesh(MeshBuilder& mesh) const;

private:
    bool m_UseTextSpacing = false;
    float m_TextSpacing = 1;

    VELTRA_FIELDS(TextSpacingExtend, (), m_UseTextSpacing, m_TextSpacing)
};

} // namespace Veltra::Core::UI
