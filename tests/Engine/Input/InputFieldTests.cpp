/*
 * Types into an InputField and checks its text, its callbacks and the part of the text that is
 * visible. Type() posts keys and text together and runs one frame; the field then handles them in
 * order, provided it has the focus. The fixture collects the callbacks in two lists, one for each
 * change and one for each end of editing, so the tests can tell an edit without effect from a real
 * one.
 */
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Label.h"
#include "Engine/Ui/InputField.h"
#include "Support/EngineTest.h"
#include "Support/FixedWidthFont.h"
#include "Support/Pointer.h"
#include "Support/TestCanvas.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::ElementsAre;

/// Five Latin letters, of 10 units each, fit into the field.
class InputFieldTest : public EngineTest {
protected:
    // Sizes are exact because the font gives each Latin letter the same width, so the tests can
    // state positions of the caret as multiples of 10.
    InputFieldTest()
    {
        label->GetTransform()->Stretch();
        label->SetFont(FixedWidthFont());
        label->SetFontSize(20);
        field->SetGraphics(label, placeholder);
        field->OnValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit.Add([this](const std::string& text) { results.push_back(text); });
    }

    static void Type(std::initializer_list<InputEvent> events)
    {
        for (const InputEvent& event : events)
            Input::Post(event);
        Step();
    }

    float CaretX() const { return label->Owner()->Find("Caret")->GetTransform()->Position().x; }

    // The order of these members matters: the label and the placeholder are created as children of
    // the field.
    Ref<InputField> field = AddImage(MakeCanvas(), {0, 0, 50, 40})->Owner()->AddComponent<InputField>();
    Ref<Label> label = AddRect(field->Owner(), {})->AddComponent<Label>();
    Ref<Label> placeholder = AddRect(field->Owner(), {})->AddComponent<Label>();
    std::vector<std::string> changes, results;
};

TEST_F(InputFieldTest, EditsByCharacterWhileItHasTheFocus)
{
    Type({TextInput{"unheard"}});
    EXPECT_TRUE(placeholder->IsEnabled());

    Pointer::Tap(field);
    // Only four of these steps change the text. Backspace in the empty field and Delete at the end
    // do nothing, Left puts the caret before the last letter so that 好 goes as a whole, and
    // whatever follows Enter is dropped.
    Type({EditKey::Backspace, TextInput{"a好é"}, EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete,
          EditKey::End, EditKey::Delete, TextInput{"!"}, EditKey::Enter, TextInput{"unheard"}});
    EXPECT_THAT(changes, ElementsAre("a好é", "aé", "é", "é!"));
    EXPECT_THAT(results, ElementsAre("é!"));
    EXPECT_FALSE(placeholder->IsEnabled());
}

TEST_F(InputFieldTest, EachWayOfEndingReportsOnce)
{
    field->SetText("a");
    Pointer::Tap(field);
    // Escape brings back the text from before this edit, so "a" is reported and not "ab".
    Type({TextInput{"b"}, EditKey::Escape});
    Pointer::Tap(field);
    Type({TextInput{"c"}});
    // Outside the field of 50 by 40, so the focus is lost and the edit is kept.
    Pointer::Tap({150, 150});
    Pointer::Tap(field);
    Type({TextInput{"d"}});
    // Destroying the field during an edit counts as an end too, and must still report "acd".
    field->Owner()->Destroy();
    Step();
    EXPECT_THAT(results, ElementsAre("a", "ac", "acd"));
}

TEST_F(InputFieldTest, PastedTextIsCleanedLimitedAndNeverMarkUp)
{
    field->SetCharacterLimit(4);
    Clipboard::SetText("<b>\r\n字</b>");
    field->BeginEditing();
    Type({EditKey::Paste, TextInput{"x"}});
    // The line break is dropped first, then the limit of 4 cuts "<b>字</b>" to "<b>字". The x no
    // longer fits and causes no change.
    EXPECT_THAT(changes, ElementsAre("<b>字"));
    // Four laid out characters mean that the tag is shown as typed and not taken as markup.
    EXPECT_EQ(label->Layout().Characters().size(), 4u);
}

TEST_F(InputFieldTest, TheViewFollowsTheCaretAndTheWidth)
{
    field->SetText("abcdefgh");
    EXPECT_EQ(label->Text(), "abcde");
    Pointer::Tap(field);
    // The tap that gives the focus puts the caret at the end, though it lands at x = 25, and the
    // view moves on to the last five letters.
    EXPECT_EQ(label->Text(), "defgh");
    EXPECT_EQ(CaretX(), 50);

    // Now that the field has the focus, the tap picks the nearest gap: 18 rounds to 20, between e
    // and f.
    Pointer::Tap({18, 20});
    EXPECT_EQ(CaretX(), 20);
    Type({EditKey::Delete});
    // Seven letters remain. The view moves back by one to stay full instead of leaving a gap at
    // its end.
    EXPECT_EQ(label->Text(), "cdegh");

    field->GetTransform()->SetSize({100, 40});
    Step();
    EXPECT_EQ(label->Text(), "abcdegh");
}

} // namespace
} // namespace Veltra
