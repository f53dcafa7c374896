#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Text/SdfLabel.h"

namespace Veltra::Core::UI {

/// A distance-field label that follows a localization key and the current language's font, and reports clicks on its
/// links. Setting a property changes nothing by itself; `UpdateText` and `UpdateFont` apply it.
class TextProSdf : public SdfLabel, public IPointerClickHandler {
public:
    /// With the identifier of the link.
    DelegateList<const std::string&> OnLinkClicked;

    const std::string& Key() const { return m_Key; }
    void SetKey(std::string key) { m_Key = std::move(key); }

    bool ChangeFont() const { return m_ChangeFont; }
    void SetChangeFont(bool changes) { m_ChangeFont = changes; }

    bool UseLocalization() const { return m_UseLocalization; }
    void SetUseLocalization(bool use) { m_UseLocalization = use; }

    void UpdateText();
    void UpdateFont();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    std::string m_Key;
    bool m_ChangeFont = true;
    bool m_UseLocalization = true;
    Action<> m_UpdateTextAction;
    Action<> m_UpdateFontAction;

    VELTRA_COMPONENT(TextProSdf, SdfLabel, m_Key, m_ChangeFont, m_UseLocalization)
};

} // namespace Veltra::Core::UI
