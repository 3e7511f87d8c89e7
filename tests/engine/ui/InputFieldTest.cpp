/*
 * Drives a text field through injected typing, keys, taps and the clipboard, then compares its
 * text with what its label shows. The fixture notes the change, submit and end events in one
 * string, so a test checks their order as well as their number. Text arrives through Type, while
 * Press sends keys that edit or navigate.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace engine {

using namespace UiInput;

class InputFieldTest : public ControlsFixture {
protected:
    InputFieldTest() {
        const auto text = GameObject::Create<RectTransform>("Text", field->GetTransform());
        RectTransform::Of(*text)->SetSize({400, 80});
        label = text->AddComponent<Label>();
        label->SetAlignment(Alignment::Left);
        field->SetTextLabel(label);
        Note(field->onValueChanged, "changed ");
        Note(field->onSubmit, "submit ");
        Note(field->onEndEdit, "end ");
    }

    // The modifier is held around the whole press, and a frame runs after its release so that the
    // next key is not taken together with it.
    void PressWith(Key modifier, Key key) {
        InjectInput::KeyDown(modifier);
        Press(key);
        InjectInput::KeyUp(modifier);
        RunFrame();
    }

    // Initialised before the constructor's body runs, which needs the field as the parent of its
    // label.
    Handle<InputField> field = Add<InputField>("Field", {100, 100, 400, 80});
    Handle<Label> label;
};

TEST_F(InputFieldTest, TextFromCodeNotifiesOnlyOnAChangeAndIsCutByCharacters) {
    field->characterLimit = 3;
    // Cut to three characters, not three bytes: each of these takes three bytes in UTF-8. The next
    // call sets the same text, so it adds no second note.
    field->SetText("大白鲨鱼");
    field->SetText("大白鲨");
    EXPECT_EQ(label->GetText(), "大白鲨");
    field->SetTextSilently("<b>");
    EXPECT_EQ(notes, "changed ");
    EXPECT_FALSE(label->IsRichText());
}

TEST_F(InputFieldTest, EditingKeepsTheKeyboardUntilEnter) {
    Add<Button>("Left", {0, 100, 50, 80});
    field->SetTextSilently("old");
    Tap("Field");
    // Typing replaces "old", which the tap left selected. The Space key by itself adds nothing;
    // the caret then moves before "c", Backspace removes the space, and Home with Delete removes
    // "a". That makes three changes, the typed text counting as one.
    Type("a鲨 c");
    Press(Key::Space);
    Press(Key::LeftArrow);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(field->GetText(), "鲨c");
    Press(Key::Enter);
    EXPECT_EQ(notes, "changed changed changed submit end ");
    EXPECT_FALSE(field->IsEditing() || Input::IsTextInputActive());

    Press(Key::Enter);
    EXPECT_TRUE(field->IsEditing());
    Type("x");
    // Escape gives up the "x" and restores the text from before this edit, after which the arrow
    // keys move the selection again.
    Press(Key::Escape);
    EXPECT_EQ(field->GetText(), "鲨c");
    Press(Key::LeftArrow);
    EXPECT_EQ(SelectedName(), "Left");
}

TEST_F(InputFieldTest, AnInputMethodComposesOutsideTheText) {
    Tap("Field");
    Type("大");
    InjectInput::Composition("sha");
    // While a composition is open, Backspace belongs to the input method, so neither the field's
    // text nor the composed letters change.
    Press(Key::Backspace);
    EXPECT_EQ(label->GetText(), "大sha");
    EXPECT_EQ(field->GetText(), "大");
    Type("鲨");
    EXPECT_EQ(label->GetText(), "大鲨");
}

TEST_F(InputFieldTest, TheContentTypeFiltersTyping) {
    using enum InputField::ContentType;
    field->characterLimit = 6;
    // The standard type drops the tab and stops at six characters. Integer accepts a minus only in
    // front, Decimal also a single point, and Alphanumeric neither of them, nor the Chinese
    // character.
    for (const auto& [type, text] :
         {std::pair{Standard, "-1.a-."}, {Integer, "-123"}, {Decimal, "-1.23"}, {Alphanumeric, "1a23"}}) {
        field->contentType = type;
        field->BeginEditing();
        RunFrame();
        Type("-1.\ta-.2鲨3");
        EXPECT_EQ(field->GetText(), text);
        field->EndEditing();
    }
}

TEST_F(InputFieldTest, TheClipboardWorksButNeverGetsAPassword) {
    Tap("Field");
    Type("fish");
    PressWith(Key::LeftShift, Key::LeftArrow);
    PressWith(Key::LeftCtrl, Key::X);
    // One unit inside the field's left edge, which puts the caret before "fis", so the "h" that
    // was cut is pasted in front.
    TapAt({101, 140});
    PressWith(Key::LeftCtrl, Key::V);
    EXPECT_EQ(field->GetText(), "hfis");

    field->contentType = InputField::ContentType::Password;
    PressWith(Key::LeftCtrl, Key::A);
    PressWith(Key::LeftCtrl, Key::C);
    EXPECT_EQ(Input::ClipboardText(), "h");
    EXPECT_EQ(label->GetText(), "****");
}

}  // namespace engine
