#pragma once

#include "Core/UI/Text/LinkMarkUp.h"
#include "Engine/Base/Delegate.h"

#include <optional>

namespace Veltra::Core::UI {

class TextProBase;

/// The part of a label that makes `<link id="terms">the terms</link>` pressable.
class TextRichTextLinkExtend {
public:
    /// With the identifier of the link. Raised on the press, not on the release.
    DelegateList<const std::string&> OnLinkClick;

    bool UseRichTextLink() const { return m_UseRichTextLink; }
    void SetUseRichTextLink(bool use) { m_UseRichTextLink = use; }

    /// Makes presses on `textPro`, the label that holds this part, reach the links.
    void Initialize(const Ref<TextProBase>& textPro);

    /// Takes note of the links and answers the text to show.
    std::string ParseText(const std::string& text);

    /// What `ParseText` was last given, and what it answered.
    const std::string& OriginalText() const { return m_OriginalText; }
    const std::string& ParsedText() const { return m_ParsedText; }

    const std::vector<LinkInfo>& GetLinkInfos() const { return m_LinkInfos; }

    /// The characters, in ascending order, before which the label's layout has a line feed that its text has not.
    void SetInsertedLineFeeds(std::vector<int> positions) { _insertedLineFeeds = std::move(positions); }

    /// A link that is not laid out to its end keeps the bounds it had.
    void UpdateLinkBounds();

    /// The identifier of the first link whose bounds hold the point, for which it also raises `OnLinkClick`.
    std::optional<std::string> TryGetLinkAtPosition(Vector2 screenPoint);

    /// Drops the links and the listeners.
    void Release();

private:
    size_t quadOf(int32_t character) const;

    bool m_UseRichTextLink = false;
    std::vector<LinkInfo> m_LinkInfos;
    Ref<TextProBase> m_TextPro;
    std::string m_OriginalText;
    std::string m_ParsedText;
    std::vector<int> _insertedLineFeeds;

    // The links are declared so that a copy of the label has them too.
    VELTRA_FIELDS(TextRichTextLinkExtend, (), m_UseRichTextLink, m_LinkInfos, m_OriginalText, m_ParsedText)
};

} // namespace Veltra::Core::UI
