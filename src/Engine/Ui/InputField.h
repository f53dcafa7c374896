#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Input/KeyboardHandler.h"
#include "Engine/Ui/Control.h"

#include <string>

namespace Veltra {

class Label;

/// One line of text that the player edits after a click on it. Its label shows, without rich text, the part around the
/// caret that fits. Enter or a press elsewhere ends the editing; Escape also takes the changes back.
class InputField : public Control, public IPointerClickHandler, public IKeyboardHandler {
public:
    /// Raised by every change, whether the player or `SetText` made it.
    DelegateList<const std::string&> OnValueChanged;
    DelegateList<const std::string&> OnEndEdit;

    const std::string& Text() const { return m_Text; }
    /// Drops control characters, and what exceeds the limit.
    void SetText(std::string_view text);

    /// The most code points that later edits leave in it; 0 for no limit.
    int32_t CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int32_t limit) { m_CharacterLimit = limit; }

    /// `placeholder` is shown while the text is empty.
    void SetGraphics(Ref<Label> textLabel, Ref<Graphic> placeholder = nullptr);

    bool IsEditing() const { return _isEditing; }
    /// Takes the keyboard focus, with the caret at the end. Does nothing unless it accepts input.
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(EditKey key) override;
    void OnFocusLost() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;

private:
    void replace(size_t from, size_t to, std::string_view text);
    void moveCaret(size_t index);
    void refresh();
    std::u32string visiblePart();
    void placeCaret();
    Routine blinkCaret();

    std::string m_Text;
    int32_t m_CharacterLimit = 0;
    Ref<Label> m_TextLabel;
    Ref<Graphic> m_Placeholder;

    bool _isEditing = false;
    std::string _textBeforeEditing;
    // Indices count code points.
    size_t _caretIndex = 0;
    size_t _firstShown = 0;
    Ref<Graphic> _caret;
    Routine _blinking;

    VELTRA_COMPONENT(InputField, Control, m_Text, m_CharacterLimit, m_TextLabel, m_Placeholder)
};

} // namespace Veltra
