/*
 * Feeds simulated mouse, touch, keyboard and gamepad input to an event system and checks which
 * controls react and in what order. Listeners append words to one shared string, so its text is
 * the sequence of events. TakeNotes empties that string, which makes the next check cover just the
 * input after it. Input takes effect when frames run, hence the frames between injected events. A
 * unit is a pixel, so positions follow directly from the rectangles.
 */
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"

namespace engine {

using namespace UiInput;

class CancelCounter : public Component, public NavigationHandler {
public:
    void OnCancel() override { ++cancels; }

    int cancels = 0;

    REGISTERED(CancelCounter, Component);
};

REGISTER(CancelCounter) {}

class EventSystemTest : public ControlsFixture {
protected:
    // A click appends the button's own name, so "OverUnder" means that Over was clicked first and
    // then Under.
    Handle<Button> AddButton(const std::string& name, Rect place, const Handle<SceneThing>& parent = nullptr) {
        const auto button = Add<Button>(name, place, parent);
        Note(button->onClick, name);
        return button;
    }
};

TEST_F(EventSystemTest, APointerEntersPressesDragsAndLeavesInOrder) {
    const auto area = Add<EventTrigger>("Area", {100, 100, 400, 400});
    // Covers 100 to 200 on both axes of the screen, so both drags below start on this child and
    // the area hears them as its parent.
    Box("Child", {0, 0, 100, 100}, area);
    Note(area->onPointerEnter, "enter ");
    Note(area->onPointerDown, "down ");
    Note(area->onBeginDrag, "begin ");
    Note(area->onDrag, "drag ");
    Note(area->onPointerUp, "up ");
    Note(area->onPointerClick, "click ");
    Note(area->onEndDrag, "end ");
    Note(area->onPointerExit, "exit ");

    // Five pixels are still a click, without a drag. The finger leaves the area by lifting, so the
    // exit comes last.
    Drag({150, 150}, {155, 150}, 1, With::Finger);
    EXPECT_EQ(TakeNotes(), "enter down up click exit ");
    // The area ends at x 500, so the exit falls between the two drag steps, and a real drag ends
    // without a click.
    Drag({150, 150}, {650, 150}, 2);
    EXPECT_EQ(TakeNotes(), "enter down begin drag exit drag up end ");
}

TEST_F(EventSystemTest, FingersKeepTheirOwnIdsAndTheirLastMovement) {
    const auto area = Add<EventTrigger>("Area", {0, 0, 900, 900});
    std::vector<std::pair<int, float>> releases;
    area->onPointerUp +=
        {kNoOwner, [&](const PointerEvent& event) { releases.emplace_back(event.pointerId, event.delta.x); }};
    InjectInput::TouchDown(7, {100, 100});
    InjectInput::TouchDown(8, {500, 100});
    RunFrame();
    InjectInput::TouchMove(7, {140, 100});
    InjectInput::TouchMove(8, {470, 100});
    RunFrame();
    // Released a frame after its move, this finger still reports 470 - 500 = -30. The other one
    // rests for 20 frames first and reports 0. Pointer ids count from 0, whatever the touch ids
    // are.
    InjectInput::TouchUp(8, {470, 100});
    RunFrames(20);
    InjectInput::TouchUp(7, {140, 100});
    RunFrame();
    EXPECT_EQ(releases, (std::vector<std::pair<int, float>>{{1, -30}, {0, 0}}));
}

TEST_F(EventSystemTest, OnlyALeftPressAndReleaseOnTheTopmostButtonClicks) {
    AddButton("Under", {100, 100, 400, 100});
    AddButton("Over", {300, 100, 200, 100});
    TapAt({400, 150});
    TapAt({150, 150}, With::Finger);
    EXPECT_EQ(TakeNotes(), "OverUnder");
    // Pressed on Under and released on Over, so neither is clicked.
    Drag({150, 150}, {400, 150});
    InjectInput::Click({150, 150}, MouseButton::Right);
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(EventSystemTest, ANonInteractableButtonSwallowsWhatADisabledOnePassesOn) {
    const auto outer = AddButton("Outer", {100, 100, 400, 400});
    const auto inner = AddButton("Inner", {0, 0, 100, 100}, outer);
    inner->SetInteractable(false);
    // Inner covers this point and takes the tap although it can't react, so Outer hears nothing.
    TapAt({150, 150});
    inner->Click();
    EXPECT_EQ(TakeNotes(), "");
    RunFrames(10);
    EXPECT_EQ(inner->TargetGraphic()->Tint(), inner->Colors().disabled);
    EXPECT_THROW(Tap("Inner"), StateError);

    // A disabled component no longer handles the tap, which goes on to the parent, and the tint
    // returns to white.
    inner->SetEnabled(false);
    TapAt({150, 150});
    EXPECT_EQ(TakeNotes(), "Outer");
    EXPECT_EQ(inner->TargetGraphic()->Tint(), Color::kWhite);

    // The group on the root disables Outer without a change to Outer itself, for the pointer and
    // for the Enter key.
    screen->AddComponent<CanvasGroup>()->SetInteractable(false);
    TapAt({150, 150});
    Press(Key::Enter);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(outer->State(), SelectionState::Disabled);
}

TEST_F(EventSystemTest, AButtonGoesThroughItsStates) {
    const auto button = AddButton("", {100, 100, 100, 100});
    button->stateChanged += {kNoOwner, [](SelectionState state, bool) { notes += EnumName(state) + " "; }};
    TapAt({150, 150});
    TapAt({900, 900});
    EXPECT_EQ(TakeNotes(), "Highlighted Pressed Selected Normal ");

    // Without navigation a tap doesn't leave the button selected: it falls back to Highlighted,
    // then to Normal as the finger lifts.
    button->navigation.mode = NavigationMode::None;
    TapAt({150, 150}, With::Finger);
    EXPECT_EQ(TakeNotes(), "Highlighted Pressed Highlighted Normal ");
}

TEST_F(EventSystemTest, DisablingItReleasesThePointerWithoutAClick) {
    const auto button = AddButton("Button", {100, 100, 100, 100});
    InjectInput::TouchDown(0, {150, 150});
    RunFrame();
    events->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(button->State(), SelectionState::Selected);
    Press(Key::Enter);
    events->SetEnabled(true);
    // The press was already dropped when the system was disabled, so this late release must not
    // click.
    InjectInput::TouchUp(0, {150, 150});
    RunFrame();
    EXPECT_EQ(notes, "");
}

TEST_F(EventSystemTest, AListenerMayRemoveItselfAndDestroyTheScreen) {
    const auto button = Add<Button>("Button", {100, 100, 100, 100});
    // The listener uses its captures after Clear has removed it, so the event must keep it alive
    // during the call. The second listener still runs in that same call.
    button->onClick += {kNoOwner, [&] {
                            button->onClick.Clear();
                            DestroyImmediate(screen);
                        }};
    Note(button->onClick, "second");
    Tap("Button");
    RunFrames(2);
    EXPECT_EQ(notes, "second");
    EXPECT_FALSE(EventSystem::Current());
}

TEST_F(EventSystemTest, KeysAndGamepadMoveSubmitAndSkipWhatCannotBeUsed) {
    const auto first = AddButton("A", {100, 500, 100, 100});
    AddButton("Off", {250, 500, 100, 100})->SetInteractable(false);
    AddButton("Hidden", {400, 500, 100, 100})->navigation.mode = NavigationMode::None;
    const auto second = AddButton("B", {550, 500, 100, 100});
    AddButton("Below", {300, 200, 100, 100});
    first->Select();

    Press(Key::UpArrow);
    EXPECT_EQ(SelectedName(), "A");
    // Passes over Off and Hidden and lands on B.
    Press(Key::RightArrow);
    Press(Key::Space);
    Press(GamepadButton::DpadDown);
    Press(GamepadButton::South);
    // From Below at x 300, A is 200 to the left and B 250 to the right, so up picks A.
    InjectInput::GamepadMove(Gamepad(), GamepadAxis::LeftStickY, 1);
    RunFrames(2);
    InjectInput::GamepadMove(Gamepad(), GamepadAxis::LeftStickY, 0);
    Press(Key::Enter);
    EXPECT_EQ(TakeNotes(), "BBelowA");

    // Explicit mode ignores the layout: down has no target although Below lies there, and left
    // leads to B on the right.
    first->navigation = {.mode = NavigationMode::Explicit, .left = second};
    Press(Key::DownArrow);
    EXPECT_EQ(SelectedName(), "A");
    Press(Key::LeftArrow);
    EXPECT_EQ(SelectedName(), "B");
}

TEST_F(EventSystemTest, TheFocusLeavesAControlThatMovesNeverLandOn) {
    const auto close = AddButton("Close", {100, 500, 100, 100});
    close->navigation.mode = NavigationMode::None;
    AddButton("Buy", {300, 500, 100, 100});
    close->Select();
    // Close can be selected from code and left by a move, but the move back doesn't return to it.
    Press(GamepadButton::DpadRight);
    EXPECT_EQ(SelectedName(), "Buy");
    Press(GamepadButton::DpadLeft);
    EXPECT_EQ(SelectedName(), "Buy");
}

TEST_F(EventSystemTest, AHeldKeyRepeatsAfterAPause) {
    for (int index = 0; index < 9; ++index) AddButton(std::to_string(index), {index * 200.0f, 0, 100, 100});
    events->SetSelected(Find("0"));
    // The start is captured once, so both waits count from the same moment: one move by 0.4
    // seconds, two repeats more by 0.62.
    const auto holdUntil = [start = Time::UnscaledNow()](float seconds) {
        while (Time::UnscaledNow() < start + seconds) RunFrame();
    };
    InjectInput::KeyDown(Key::RightArrow);
    holdUntil(0.4f);
    EXPECT_EQ(SelectedName(), "1");
    holdUntil(0.62f);
    EXPECT_EQ(SelectedName(), "3");
}

TEST_F(EventSystemTest, SelectionHandlersHearBothSidesAndCancelGoesToTheSelected) {
    const auto one = Add<EventTrigger>("One", {0, 0, 10, 10}), two = Add<EventTrigger>("Two", {20, 0, 10, 10});
    const auto listener = two->GetGameObject()->AddComponent<CancelCounter>();
    Note(one->onSelect, "+1");
    Note(one->onDeselect, "-1");
    Note(two->onSelect, "+2");
    // Selecting One again notes nothing, and One is deselected before Two is selected.
    for (const auto& trigger : {one, one, two}) events->SetSelected(trigger->GetGameObject());
    EXPECT_EQ(notes, "+1-1+2");
    Press(Key::Escape);
    Press(GamepadButton::East);
    EXPECT_EQ(listener->cancels, 2);
}

TEST_F(EventSystemTest, AClickFromCodeIgnoresWhatCoversTheButton) {
    const auto label = Box("Label", {0, 0, 50, 50}, AddButton("Button", {100, 100, 100, 100}));
    const auto cover = Box("Cover", {0, 0, 900, 900});
    // The click climbs from the label to its button despite the cover. The cover has no handler,
    // so clicking it returns false.
    EXPECT_TRUE(EventSystem::Click(label));
    EXPECT_FALSE(EventSystem::Click(cover));
    EXPECT_EQ(notes, "Button");
    EXPECT_FALSE(CanReach("Button"));
}

}  // namespace engine
