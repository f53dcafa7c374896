#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/Fields.h"

#include <string>

namespace Veltra::Core::UI {

class TextProBase;

/// The part of a label that shows the text of a key in the current language, in that language's font.
/// Setting a property changes nothing by itself; `UpdateText` and `UpdateFont` apply it.
class TextLocalizationExtend {
public:
    bool UseLocalization() const { return m_UseLocalization; }
    void SetUseLocalization(bool use) { m_UseLocalization = use; }

    bool ChangeFont() const { return m_ChangeFont; }
    void SetChangeFont(bool changes) { m_ChangeFont = changes; }

    const std::string& Key() const { return m_Key; }
    void SetKey(std::string key) { m_Key = std::move(key); }

    /// Follows language changes until `Release`. `textPro` is the label that holds this part.
    void Initialize(const Ref<TextProBase>& textPro);
    /// Follows font changes until `RemoveFontListener`.
    void InitFontListener(const Ref<TextProBase>& textPro);

    /// Without a key the label keeps its text.
    void UpdateText();
    /// Before the first font has loaded the label keeps its own.
    void UpdateFont();

    void Release();
    void RemoveFontListener();

private:
    bool m_UseLocalization = true;
    bool m_ChangeFont = true;
    std::string m_Key;
    Ref<TextProBase> mTextPro;
    Action<> m_UpdateTextAction;
    Action<> m_UpdateFontAction;

    VELTRA_FIELDS(TextLocalizationExtend, (), m_UseLocalization, m_ChangeFont, m_Key)
};

} // namespace Veltra::Core::UI
