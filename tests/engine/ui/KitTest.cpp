/*
 * Tests the ready-made controls and the sample screen that are built from templates. Small
 * templates are parsed from text and placed on the fixture's screen under the name "Subject"; the
 * larger tests replace that screen with the sample one and operate it by mouse, finger, keyboard
 * and gamepad. Results are read from notes that the controls' events append, or from a script that
 * records the messages a template sends to it. Taking the notes between steps keeps one step's
 * events out of the next.
 */
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/Testing.h"

namespace engine {

using namespace UiInput;

/// Stands in for a screen's script.
class KitScript : public Component {
public:
    void OnKitNumber(int number) { heard += std::to_string(number) + " "; }
    void OnKitState(SelectionState state) { heard += EnumName(state) + " "; }
    void OnKitObject(Handle<GameObject> object) { heard += object->Name() + " "; }

    std::string heard;

    REGISTERED(KitScript, Component);
};

// Templates refer to handlers by name, so a method has to be listed here to be found; a name that
// is not listed makes the build throw.
REGISTER(KitScript) {
    MESSAGE(OnKitNumber);
    MESSAGE(OnKitState);
    MESSAGE(OnKitObject);
}

class KitTest : public ControlsFixture {
protected:
    // Whatever the template holds, the result is called "Subject", the name the tests tap and look
    // up.
    Handle<GameObject> Build(std::string_view yaml) {
        return BuildChild(*screen, "Subject", Data::Parse(yaml, "test"));
    }

    // Replaces the fixture's screen, destroying the old one first so that a lookup by name can't
    // meet its objects. Every Button notes its own name when clicked, whereas a Toggle such as
    // "Music" leaves no note.
    void OpenSampleScreen() {
        DestroyImmediate(screen);
        screen = Instantiate(Resources::Load<GameObject>("UI/Samples/Screen"));
        for (const auto& button : screen->GetComponentsInChildren<Button>())
            Note(button->onClick, button->Name() + " ");
        RunFrames(2);
    }

    template <class Control>
    Handle<Control> Get(std::string_view name) {
        return Find(name)->GetComponent<Control>();
    }
};

TEST_F(KitTest, ATemplateBindsHandlersAndACopyCallsItsOwn) {
    const auto original = Build(R"(
        extends: UI/Kit/Dialog
        with: {onClose: {call: OnKitState, with: Pressed}}
        KitScript: {}
        children:
          .../Buttons:
            children:
              Go: {extends: UI/Kit/Button, with: {onClick: [{call: OnKitNumber, with: 7}, {call: OnKitObject, withObject: Shade}]}}
              Tick: {extends: UI/Kit/Toggle, with: {onChanged: OnKitNumber}})");
    const auto copy = Instantiate(original, screen->GetTransform());
    for (const char* name : {"Go", "Tick", "CloseButton"}) Tap(name);
    // "Go" calls its two handlers in the order written, giving 7 and Shade. "Tick" names no
    // argument and passes its new state, true, as 1. "CloseButton" passes the state named in the
    // template.
    EXPECT_EQ(copy->GetComponent<KitScript>()->heard, "7 Shade 1 Pressed ");
    EXPECT_EQ(original->GetComponent<KitScript>()->heard, "");
}

TEST_F(KitTest, AWrongOrUnreachableHandlerIsReported) {
    Build("{extends: UI/Kit/Button, with: {onClick: OnKitNumber}}");
    // The name is a registered one but no object here has the script, so the error comes at the
    // press. The misspelt name below fails earlier, while the template is being built.
    ExpectError("handles OnKitNumber");
    Tap("Subject");
    EXPECT_THROW(Build("{Button: {onClick: OnKitNumbr}}"), ContentError);
}

TEST_F(KitTest, AButtonSquashesGlowsAndGreysOut) {
    const auto button = Build("extends: UI/Kit/Button")->GetComponent<Button>();
    const auto body = Find("Body")->GetTransform();
    InjectInput::TouchDown(0, CenterOf("Subject"));
    RunSeconds(0.2);
    // The squash is on the "Body" child and not on the button's own object.
    EXPECT_FLOAT_EQ(body->LocalScale().y, 0.88f);
    EXPECT_TRUE(Get<Image>("Focus")->Enabled());

    InjectInput::TouchUp(0, CenterOf("Subject"));
    button->SetInteractable(false);
    RunSeconds(0.5);
    EXPECT_EQ(body->LocalScale(), kOne3);
    EXPECT_FALSE(Get<Image>("Focus")->Enabled());
    EXPECT_EQ(button->GetImage()->ShownSprite()->Name(), "button_gray");
}

TEST_F(KitTest, ASliderClampsRoundsAndNotifiesOnlyOnAChange) {
    // The handle travels 400 units, from x 760 to 1160.
    const auto slider =
        Build("{extends: UI/Kit/Slider, with: {max: 20, value: 0, wholeNumbers: true, size: [468, 72]}}")
            ->GetComponent<Slider>();
    slider->onValueChanged += {kNoOwner, [](float value) { notes += std::to_string(ToInt(value)) + " "; }};
    // 4.6 rounds to 5, and 5.2 rounds to 5 again without a note; 99 is clamped to 20, as is 21, so
    // that one is silent too.
    for (const float value : {4.6f, 5.2f, 99.0f, 21.0f}) slider->SetValue(value);
    slider->SetValueSilently(10);
    EXPECT_EQ(TakeNotes(), "5 20 ");
    // One step is 400 / 20 = 20 units, so the value 10 puts the handle at 760 + 200 = 960,
    // although setting it silently adds no note.
    EXPECT_FLOAT_EQ(CenterOf("Handle").x, 960);

    // Gripped 25 units right of its centre, the handle moves by the 40 units dragged, which is two
    // steps, from 10 to 12; the height of the pointer doesn't matter. The tap at 800 gives (800 -
    // 760) / 20 = 2, the left arrow 1, and the up arrow changes nothing.
    Drag({985, 540}, {1025, 900}, 2);  // taken off-centre, it does not jump
    TapAt({800, 540}, With::Finger);
    Press(Key::LeftArrow);
    Press(Key::UpArrow);
    EXPECT_EQ(TakeNotes(), "11 12 2 1 ");
}

TEST_F(KitTest, OneTabIsOnAtATime) {
    OpenSampleScreen();
    const auto shop = Get<Toggle>("TabShop"), sharks = Get<Toggle>("TabSharks");
    Note(shop->onValueChanged, "shop ");
    Note(sharks->onValueChanged, "sharks ");
    Tap("TabSharks");
    Tap("TabSharks");
    sharks->SetIsOn(true);
    // The tab that goes off notifies before the one that comes on. Tapping or setting a tab that
    // is already on adds nothing.
    EXPECT_EQ(TakeNotes(), "shop sharks ");
    EXPECT_FALSE(Find("TabShop/Body/Active"));
    // A silent change still switches the other tab off, and that is silent as well.
    shop->SetIsOnSilently(true);
    EXPECT_FALSE(sharks->IsOn());
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(KitTest, TheSampleScreenWorksByMouseAndFingerInEveryShapeOfWindow) {
    OpenSampleScreen();
    // The screen is opened once for all sizes and devices, so the toggle carries its state over
    // and the expected value flips with each round.
    bool music = true;
    for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(1024, 768), Vector2Int(2560, 1080)}) {
        for (const With device : {With::Mouse, With::Finger}) {
            Screen::Resize(size.x, size.y);
            for (const char* name : {"Back", "Map", "Magnet", "BuySpeed", "Close", "Music", "Play", "Name"})
                Tap(name, device);
            // "Name" is tapped last and so has the keyboard. Each round's text replaces the one
            // before: at the same size with the second device, the field must hold "1280" and not
            // "12801280".
            Type(std::to_string(size.x));
            music = !music;
            EXPECT_EQ(TakeNotes(), "Back Map Magnet BuySpeed Close Play ");
            EXPECT_EQ(Get<Toggle>("Music")->IsOn(), music);
            EXPECT_EQ(Get<InputField>("Name")->GetText(), std::to_string(size.x));
        }
    }
}

TEST_F(KitTest, TheSampleScreenWorksByKeyboardAndGamepad) {
    struct Step {
        Key key;
        GamepadButton button;
    };
    const Step left{Key::LeftArrow, GamepadButton::DpadLeft}, right{Key::RightArrow, GamepadButton::DpadRight};
    const Step up{Key::UpArrow, GamepadButton::DpadUp}, submit{Key::Enter, GamepadButton::South};
    // Each entry pairs an input with the name that must be selected after it. Submitting leaves
    // the selection where it is, and "right" on "Volume" changes the slider's value instead of
    // moving on.
    const std::pair<Step, const char*> walk[] = {
        {up, "Name"},    {up, "Tilt"},     {submit, "Tilt"}, {up, "Hints"},   {up, "Volume"},   {right, "Volume"},
        {up, "Notices"}, {left, "Shield"}, {right, "Map"},   {submit, "Map"}, {left, "Shield"}, {left, "Potion"},
    };
    for (const bool byKeyboard : {true, false}) {
        // Opened afresh for each device, as the walk depends on the initial selection and on
        // "Tilt" being off.
        OpenSampleScreen();
        for (const auto& [step, selected] : walk) {
            byKeyboard ? Press(step.key) : Press(step.button);
            RunSeconds(0.5);
            ASSERT_EQ(SelectedName(), selected);
            EXPECT_TRUE(CanReach(selected)) << selected;
        }
        EXPECT_EQ(TakeNotes(), "Map ");
        EXPECT_TRUE(Get<Toggle>("Tilt")->IsOn());
        EXPECT_FLOAT_EQ(Get<Slider>("Volume")->GetValue(), 0.7f);
    }
}

}  // namespace engine
