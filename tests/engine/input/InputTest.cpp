/*
 * Checks how input travels from its sources to what the game asks for. Most tests queue events
 * through InjectInput, and two pass SDL events to Input::HandleEvent; RunFrames then lets them
 * take effect before anything is asked. The Input tests read polled state such as keys, touches,
 * typed text and named axes, while the InputAction tests lay bindings over the same controls and
 * follow their phases and values. Input is reached through static calls, so all the tests work on
 * one shared state, and the order of injected events and frames matters.
 */
#include "engine/input/Input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/InjectInput.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/SdlInput.h"
#include "engine/resources/Content.h"
#include "support/Testing.h"

namespace engine {

// Both taps are queued before a frame has run, yet neither is lost: the key changes once a frame,
// so down, up, down and up take four frames and the fifth is quiet.
TEST(Input, AQuickTapIsSeenAsAPressAndThenARelease) {
    InjectInput::KeyPress(Key::M);
    InjectInput::KeyPress(Key::M);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += Input::GetKeyDown(Key::M) ? 'v' : Input::GetKeyUp(Key::M) ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST(Input, TheWindowsEventsArriveInScreenPixelsWithYUp) {
    // The window of 640 by 360 is shown on 1280 by 720 pixels, so places double and y is turned
    // over: the click at (160, 90) becomes (320, 720 - 180) = (320, 540). A finger comes as
    // fractions of the window, so (0.5, 1), the middle of the lower edge, becomes (640, 0).
    Input::SetViewport({640, 360}, {1280, 720});
    SDL_Event click{};
    click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 160, .y = 90};
    SDL_Event key{};
    key.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_F10}};
    SDL_Event finger{};
    finger.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 77, .x = 0.5f, .y = 1};
    for (const SDL_Event& event : {click, key, finger}) Input::HandleEvent(event);
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_EQ(Input::MousePosition(), Vector2(320, 540));
    EXPECT_TRUE(Input::GetKey(Key::F10));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 0));
}

TEST(Input, AGamepadIsPluggedInSteersAndIsPulledOutThroughSdl) {
    // Without this hint SDL holds back joystick events while the program has no focused window,
    // and a test may well have none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Input::OpenDevices();
    const auto pump = [] {
        for (SDL_Event event; SDL_PollEvent(&event);) Input::HandleEvent(event);
        RunFrames();
    };
    pump();
    // Pads that are really plugged in are counted first, so the test holds on a machine that has
    // some.
    const size_t realPads = Input::GetJoystickNames().size();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    pump();
    ASSERT_EQ(Input::GetJoystickNames().size(), realPads + 1);

    // SDL finds a joystick by its instance only once it is open, so this relies on Input having
    // opened the pad when the pump above reported it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    pump();
    // SDL's stick axes grow downwards, so the least value is a stick pushed fully up, which Input
    // gives as 1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftStickY), 1);
    EXPECT_TRUE(Input::GetButtonDown("Button0"));

    // The pad goes while its stick is pushed and its button is down; both must read as at rest
    // afterwards, or the game would go on steering.
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(Input::GetJoystickNames().size(), realPads);
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftStickY), 0);
    EXPECT_FALSE(Input::GetButton("Button0"));
    SDL_Quit();
}

TEST(Input, FingersKeepTheirNumbersAndTheMouseStandsInForTheFirst) {
    InjectInput::TouchDown(40, {10, 10});
    InjectInput::TouchDown(41, {50, 50});
    RunFrames();
    // Fingers are numbered from 0 as they land, whatever their ids: 40 becomes 0 and 41 becomes 1.
    // An ended touch stays listed for the frame that reports its end; after that, finger 1 moves
    // up to index 0 but keeps its fingerId.
    InjectInput::TouchUp(40, {10, 10});
    InjectInput::TouchMove(41, {55, 50});
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(5, 0));
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InjectInput::TouchUp(41, {55, 50});
    RunFrames(2);

    InjectInput::Click({7, 8});
    // The move is queued behind the click, so the touch that the mouse stands in for both begins
    // and ends at (7, 8), each in a frame of its own.
    InjectInput::MouseMove({300, 300});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position, Vector2(7, 8));
    }
    RunFrames();
    EXPECT_THROW(Input::GetTouch(0), RangeError);
}

TEST(Input, TextArrivesInOrderAndOnlyWhileAskedFor) {
    // Nothing has asked for text yet, so this is dropped rather than kept for the field that opens
    // next.
    InjectInput::Text("lost");
    RunFrames();
    EXPECT_TRUE(Input::Typed().empty());
    Input::StartTextInput(kZero2);
    InjectInput::Composition("sha");
    RunFrames();
    EXPECT_EQ(Input::CompositionString(), "sha");
    InjectInput::Text("鲨");
    InjectInput::KeyDown(Key::Backspace);
    InjectInput::KeyDown(Key::Backspace);  // held, so it repeats
    RunFrames();
    ASSERT_EQ(Input::Typed().size(), 3u);
    EXPECT_EQ(Input::Typed()[0].text, "鲨");
    EXPECT_EQ(Input::Typed()[2].key, Key::Backspace);
    EXPECT_EQ(Input::CompositionString(), "");
}

TEST(Input, ANamedAxisEasesKeysAndIgnoresAStickAtRest) {
    // A push of 0.1 counts as rest, so Vertical stays at exactly 0. The key takes the raw axis to
    // -1 at once, while the eased one is only about half way after ten frames.
    InjectInput::GamepadMove(InjectInput::AddGamepad(), GamepadAxis::LeftStickY, 0.1f);
    InjectInput::KeyDown(Key::A);
    RunFrames(10);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 0.06f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_THROW(Input::GetAxis("Sideways"), ArgumentError);
}

TEST(InputAction, AButtonIsPressedOnceByAnyOfItsControlsButNotByOneAlreadyHeld) {
    const auto action = New<InputAction>("Fire", InputActionType::Button);
    action->AddBinding("Keyboard/F1");
    action->AddBinding("Mouse/middleButton");
    std::string phases;
    action->started += {kNoOwner, [&](const InputAction::Context&) { phases += 's'; }};
    action->performed += {kNoOwner, [&](const InputAction::Context&) { phases += 'p'; }};
    action->canceled += {kNoOwner, [&](const InputAction::Context&) { phases += 'c'; }};
    // F1 goes down before the action is enabled, so it does not count until it has been let go and
    // pressed anew; that takes the two frames run below.
    InjectInput::KeyDown(Key::F1);
    RunFrames();
    action->Enable();
    RunFrames();
    EXPECT_FALSE(action->IsPressed());

    InjectInput::KeyUp(Key::F1);
    InjectInput::KeyDown(Key::F1);
    RunFrames(2);
    EXPECT_TRUE(action->WasPressedThisFrame());
    // One control takes over from the other within a frame, so the action stays pressed without a
    // second start, and the phases end as a single "spc".
    InjectInput::MouseDown(MouseButton::Middle);
    InjectInput::KeyUp(Key::F1);
    RunFrames();
    EXPECT_TRUE(action->IsPressed() && !action->WasPressedThisFrame());
    InjectInput::MouseUp(MouseButton::Middle);
    RunFrames();
    EXPECT_TRUE(action->WasReleasedThisFrame());
    EXPECT_EQ(phases, "spc");
}

TEST(InputAction, FourKeysMakeADirectionOfLengthOneAndTheStrongestBindingLeads) {
    const auto steer = New<InputAction>("Steer", InputActionType::Value);
    const auto keys = [](std::string_view path) { return std::vector{InputControl::Find(path)}; };
    steer->AddBinding(
        {"WASD", "", std::nullopt, {keys("Keyboard/W"), keys("Keyboard/S"), keys("Keyboard/A"), keys("Keyboard/D")}});
    steer->AddBinding("Gamepad/leftStick");
    const int pad = InjectInput::AddGamepad();
    steer->Enable();
    struct Case {
        std::vector<Key> held;
        float stickX;
        Vector2 value;
    };
    const float half = std::sqrt(0.5f);
    // W and D together are cut to length one, so each part is the root of 0.5, about 0.707, and W
    // and S cancel out. With A held and the stick at 0.4, the keys' length of 1 beats the stick's
    // 0.295, so the stick has no part in the value.
    for (const auto& [held, stickX, value] :
         {Case{{Key::W, Key::D}, 0, {half, half}},
          {{Key::W, Key::S}, 0, kZero2},
          {{Key::A}, 0.4f, {-1, 0}},
          {{}, 0.4f, {0.295f, 0}}}) {  // (0.4 - 0.18) / (0.925 - 0.18): less the dead zone
        SCOPED_TRACE(testing::Message() << value.x << ", " << value.y);
        for (Key key : held) InjectInput::KeyDown(key);
        InjectInput::GamepadMove(pad, GamepadAxis::LeftStickX, stickX);
        RunFrames();
        EXPECT_NEAR(steer->ReadValue().x, value.x, 0.02f);
        EXPECT_NEAR(steer->ReadValue().y, value.y, 0.02f);
        for (Key key : held) InjectInput::KeyUp(key);
        RunFrames();  // a key goes up and down again in frames of its own
    }
}

TEST(InputAction, AMisspeltControlIsAnErrorWithItsLine) {
    // The wrong name stands on the third line of the text, which the message must give along with
    // the nearest control that exists.
    Content::Provide("input/actions/Bad.yaml", "maps:\n  Menu:\n    Go: {any: [Keyboard/Spcae]}\n");
    using testing::HasSubstr;
    EXPECT_THAT([] { New<InputActionSet>("Bad"); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.yaml:3"), HasSubstr("Keyboard/Space"))));
}

}  // namespace engine
