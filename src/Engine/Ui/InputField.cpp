/*
 * Edits a line of UTF-8 text by code points and shows the part of it that fits the label. Clicks,
 * typed text and keys lead to `replace` or `moveCaret`, and both end in `refresh`, which moves the
 * visible part, rewrites the label and restarts the caret. Editing lasts from `BeginEditing` to
 * `EndEditing` and is tied to the keyboard focus. The caret index counts from the start of the
 * whole text, while the label's layout starts at `_firstShown`, so one must be converted to the
 * other.
 */
#include "Engine/Ui/InputField.h"

#include "Engine/Async/Wait.h"
#include "Engine/Base/Utf.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Text/Label.h"
#include "Engine/Ui/Image.h"

namespace Veltra {
namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkSeconds = 0.5f;

// Covers 0 to 0x1F and 0x7F to 0x9F. Tabs and line breaks are among them, so pasted text stays on
// one line.
bool isControlCharacter(char32_t c)
{
    return c < U' ' || (c >= 0x7F && c < 0xA0);
}

/// Where a caret before the character would stand, or after the last one for any later index.
float boundaryOf(const TextLayout& layout, size_t index)
{
    const std::span<const CharacterPlace> characters = layout.Characters();
    if (index < characters.size())
        return characters[index].X;
    if (!characters.empty())
        return characters.back().X + characters.back().Advance;
    return layout.Lines().empty() ? 0 : layout.Lines().front().Left;
}

// Counts the characters whose middle lies left of `x`. With three characters 10 wide from 0, the
// middles are 5, 15 and 25, so 14 gives boundary 1 and 16 gives boundary 2.
size_t boundaryNearest(const TextLayout& layout, float x)
{
    const auto isBefore = [x](const CharacterPlace& character) { return character.X + character.Advance / 2 < x; };
    return static_cast<size_t>(std::ranges::count_if(layout.Characters(), isBefore));
}

Ref<Graphic> makeCaret(const Label& label)
{
    const Ref<Image> caret = SceneObject::Create("Caret", label.Owner())->AddComponent<Image>();
    caret->SetRaycastTarget(false);
    caret->SetColor(label.GetColor());
    return caret;
}

} // namespace

VELTRA_REGISTER(InputField)

void InputField::SetText(std::string_view text)
{
    replace(0, std::u32string::npos, text);
}

void InputField::SetGraphics(Ref<Label> textLabel, Ref<Graphic> placeholder)
{
    m_TextLabel = std::move(textLabel);
    m_Placeholder = std::move(placeholder);
    refresh();
}

void InputField::BeginEditing()
{
    if (_isEditing || !AcceptsInput())
        return;
    EventSystem::SetFocus(Owner());
    _isEditing = true;
    _textBeforeEditing = m_Text;
    moveCaret(std::u32string::npos);
}

void InputField::EndEditing()
{
    // The flag falls first because giving up the focus can lead back here through `OnFocusLost`.
    // The inner call then returns at once, and `OnEndEdit` is raised once.
    if (!std::exchange(_isEditing, false))
        return;
    if (EventSystem::Focus() == Owner())
        EventSystem::SetFocus(nullptr);
    refresh();
    // Passes a copy, so a handler that sets the text does not change the argument it is reading.
    OnEndEdit(std::string(m_Text));
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    if (!_isEditing) {
        BeginEditing();
    } else if (m_TextLabel) {
        const Vector2 point =
            ScreenSpace::ToLocal(*m_TextLabel->GetTransform(), event.Position, event.PressCamera.Get());
        // If the label starts at character 5 and the click is nearest to its boundary 2, the caret
        // goes to 7.
        moveCaret(_firstShown + boundaryNearest(m_TextLabel->Layout(), point.x));
    }
}

void InputField::OnText(std::string_view text)
{
    if (_isEditing && AcceptsInput())
        replace(_caretIndex, _caretIndex, text);
}

void InputField::OnKey(EditKey key)
{
    if (!_isEditing || !AcceptsInput())
        return;
    // Keeps the unsigned index from wrapping at the start of the text, where Backspace then
    // removes an empty range.
    const size_t beforeCaret = _caretIndex > 0 ? _caretIndex - 1 : 0;
    switch (key) {
    case EditKey::Left:
        return moveCaret(beforeCaret);
    case EditKey::Right:
        return moveCaret(_caretIndex + 1);
    case EditKey::Home:
        return moveCaret(0);
    case EditKey::End:
        return moveCaret(std::u32string::npos);
    case EditKey::Backspace:
        return replace(beforeCaret, _caretIndex, "");
    case EditKey::Delete:
        return replace(_caretIndex, _caretIndex + 1, "");
    case EditKey::Paste:
        return OnText(Clipboard::Text());
    case EditKey::Escape:
        // Restoring comes before ending, so `OnEndEdit` receives the old text. It raises
        // `OnValueChanged` if the text had changed.
        SetText(_textBeforeEditing);
        return EndEditing();
    case EditKey::Enter:
        return EndEditing();
    }
}

void InputField::OnFocusLost()
{
    EndEditing();
}

void InputField::OnEnable()
{
    Control::OnEnable();
    refresh();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    if (!Application::IsShuttingDown())
        EndEditing();
}

void InputField::OnRectChanged()
{
    refresh();
}

// `from` must not lie beyond the end of the text, or `erase` throws. `to` may, as `erase` stops at
// the end; Delete at the end and `SetText` rely on that.
void InputField::replace(size_t from, size_t to, std::string_view text)
{
    std::u32string characters = Utf::ToCodePoints(m_Text);
    characters.erase(from, to - from);

    std::u32string inserted = Utf::ToCodePoints(text);
    std::erase_if(inserted, isControlCharacter);
    // With a limit of 5 and 3 characters remaining, 2 of the new ones are kept. A text already at
    // or over the limit takes none, but is not shortened itself.
    if (const auto limit = static_cast<size_t>(m_CharacterLimit); m_CharacterLimit > 0)
        inserted = inserted.substr(0, limit - std::min(limit, characters.size()));

    const std::string changed = Utf::FromCodePoints(characters.insert(from, inserted));
    const bool hasChanged = std::exchange(m_Text, changed) != changed;
    // The caret is settled before handlers run, so they find text and caret in agreement. An edit
    // that leaves the text as it was moves the caret but raises nothing.
    moveCaret(from + inserted.size());
    if (hasChanged)
        OnValueChanged(changed);
}

void InputField::moveCaret(size_t index)
{
    _caretIndex = std::min(index, Utf::CodePointCount(m_Text));
    refresh();
}

void InputField::refresh()
{
    if (m_Placeholder)
        m_Placeholder->SetEnabled(m_Text.empty());
    if (!m_TextLabel)
        return;
    // Tags must stay plain characters, or the layout's characters would no longer match the code
    // points that the caret counts. These settings come before `visiblePart`, which measures with
    // them.
    m_TextLabel->SetRichText(false);
    m_TextLabel->SetHorizontalOverflow(HorizontalFit::Overflow);
    m_TextLabel->SetVerticalOverflow(VerticalFit::Overflow);
    m_TextLabel->SetText(Utf::FromCodePoints(visiblePart()));

    // Restarting the routine makes the caret visible right after each edit or move.
    _blinking.Stop();
    if (_isEditing) {
        placeCaret();
        _blinking = StartRoutine(blinkCaret());
    } else if (_caret) {
        _caret->SetEnabled(false);
        std::exchange(_caret, nullptr)->Owner()->Destroy();
    }
}

std::u32string InputField::visiblePart()
{
    // The whole text is laid out apart from the label, whose own layout knows only the visible
    // part.
    TextLayout whole;
    whole.Arrange(m_Text, m_TextLabel->LayoutSettings());
    const size_t length = whole.Characters().size();
    // An empty range always fits, so the search for the caret ends even when one character is
    // wider than the label.
    const auto fits = [&, room = m_TextLabel->GetTransform()->Size().x](size_t from, size_t to) {
        return from >= to || boundaryOf(whole, to) - boundaryOf(whole, from) <= room;
    };

    // The view moves no further than the caret makes it, and leaves no room unused after a deletion.
    _firstShown = _isEditing ? std::min(_firstShown, _caretIndex) : 0;
    // With characters 10 wide, room for 35 and the caret at 5, the start moves from 0 to 2, where
    // 30 fits. If the text then shrinks to 4 characters, the next loop takes the start back to 1.
    while (_isEditing && !fits(_firstShown, _caretIndex))
        ++_firstShown;
    while (_firstShown > 0 && fits(_firstShown - 1, length))
        --_firstShown;

    size_t end = _firstShown;
    while (end < length && fits(_firstShown, end + 1))
        ++end;
    return Utf::ToCodePoints(m_Text).substr(_firstShown, end - _firstShown);
}

void InputField::placeCaret()
{
    if (!_caret)
        _caret = makeCaret(*m_TextLabel);
    // The layout is read only after this, because `refresh` has just given the label a new text.
    m_TextLabel->UpdateMesh();
    const TextLayout& layout = m_TextLabel->Layout();
    if (layout.Lines().empty())
        return;
    const TextLine& line = layout.Lines().front();
    _caret->GetTransform()->SetSize({CaretWidth, line.Height});
    _caret->GetTransform()->SetLocalPosition(
        {boundaryOf(layout, _caretIndex - _firstShown), line.Top - line.Height / 2, 0});
}

// Ends by itself once the caret is gone. Unscaled time keeps the blinking independent of the
// game's time scale.
Routine InputField::blinkCaret()
{
    for (bool isShown = true; _caret; isShown = !isShown) {
        _caret->SetEnabled(isShown);
        co_await Delay(BlinkSeconds, Clock::Unscaled);
    }
}

} // namespace Veltra
