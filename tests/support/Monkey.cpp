/*
 * Plays the game with random input drawn from a seed, and writes each input to a journal before
 * making it. Act picks one habit by weights that depend on whether the shark swims, carries it out
 * and lets some frames pass. Keys and the stick may stay held from one act to the next, so
 * FindsItsWayRound lets go of them before it checks that a run and then the main menu can still be
 * reached. ScreensIn later reads the journal back by the marks that Note puts round the screen's
 * name. The choices share one sequence of random numbers, so an added or removed draw changes what
 * follows for a given seed.
 */
#include "support/Monkey.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/input/InjectInput.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"
#include "foundation/build/DeveloperTools.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/bosses/AITrashBoss.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"
#include "regional/duel/modes/QRVModeSelectPage.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/spawning/ReduvIvudiroDpawner.h"
#include "run/state/GameLogic.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/VideoScreen.h"
#include "support/Game.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"
#include "ui/framework/UIPopup.h"

namespace {

// Escape and Enter stand here twice, which doubles their share of an even pick: 2 in 15 each.
constexpr Key kPressedKeys[] = {Key::Escape,    Key::Escape,     Key::Enter,   Key::Enter,     Key::Space,
                                Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::Tab,
                                Key::Backspace, Key::M,          Key::J,       Key::Q,         Key::E};
// These stay down after the act that pressed them. LetGo goes through the same list, so a key
// added here is released there too.
constexpr Key kHeldKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::LeftShift};
constexpr const char* kTexts[] = {"7", "shark", "鲨鱼", "{0}", "<b>", "'\"\\", " ", "110101199001011237"};
constexpr Vector2 kWindowSizes[] = {{1280, 720}, {1280, 720}, {2560, 1080}, {1024, 768}};
// Counts on DpadRight having the highest value of the buttons; one placed after it would not be
// pressed.
constexpr int kGamepadButtons = static_cast<int>(GamepadButton::DpadRight) + 1;

constexpr int kMostFramesBetweenInputs = 4;
constexpr int kInputsBetweenRests = 25;
constexpr float kLongestRest = 1.5f;  // seconds
constexpr double kSecondsTowardsABoss = 1;
constexpr int kTapsBetweenDoors = 4;
// With half a second for each try, the waiting alone can come to 200 seconds for each goal.
constexpr int kTriesToGetOut = 400;
constexpr double kSecondsForEachTry = 0.5;

bool FlowIs(Game::State state) { return Rozu::_FlowManager && Rozu::_FlowManager->State == state; }

// The state is tested first and the player before its use, so this can be asked at any time, even
// before the flow manager exists. A run whose time stands still does not count as swimming.
bool IsSwimming() {
    return FlowIs(Game::State::InGame) && !App::paused() && Time::Delta() > 0 && GameLogic::player() &&
           GameLogic::player()->CanEnterPortal();
}

/// On the main menu, the button that leads towards a run: a shark that is not owned has no Play. Elsewhere, nothing:
/// another menu, such as the explorers' choice, may have arrows of the same name that lead nowhere.
const char* WayToARun() {
    if (!FlowIs(Game::State::InFrontEnd) || PopupManager::Instance()->IsPopupShowing()) return nullptr;
    if (!UIMenu_Main::Current()) return nullptr;
    // Play comes first. Only when it is out of reach does the arrow lead back by one shark, and
    // repeated tries go on from there.
    for (const char* button : {"BtnPlay", "BtnPreviousShark"}) {
        if (UiInput::CanReach(button)) return button;
    }
    return nullptr;
}

// Gives WayToARun the form that Reaches takes for a goal.
bool IsAtAMenu() { return WayToARun() != nullptr; }

/// A screen by the name of its object, without the mark of a copy.
std::string NameOf(const GameObject& object) {
    std::string name = object.Name();
    // With the mark cut off, an object and its copy count as the same screen in ScreensIn.
    if (name.ends_with("(Clone)")) name.resize(name.size() - std::string_view("(Clone)").size());
    return name;
}

/// A boss out in the sea of an event's run, which its spawner sends when the shark comes near its channel.
Handle<GameObject> AWakeBoss() {
    for (const Handle<AITrashBoss>& boss : FindComponents<AITrashBoss>()) {
        if (boss->GetGameObject()->ActiveInHierarchy()) return boss->GetGameObject();
    }
    return nullptr;
}

/// Where a curious player heads in an event's sea: to the boss, or to the channel where it waits. Nowhere elsewhere.
std::optional<Vector2> WayToABoss() {
    if (!IsSwimming()) return std::nullopt;
    Handle<GameObject> goal = AWakeBoss();
    // While no boss is awake, heading for the channel is what brings the spawner to send one.
    if (!goal) goal = GameObject::Find("SP_TrashBossChannel");
    if (!goal) return std::nullopt;
    const Vector3 way = goal->GetTransform()->Position() - GameLogic::player()->position();
    const Vector2 flat(way.x, way.y);
    // Too short a way cannot be normalised without dividing by almost zero, so on top of the goal
    // it simply heads right.
    return glm::length(flat) > 0.01f ? glm::normalize(flat) : Vector2(1, 0);
}

/// The area of a run, and what it holds that a plain run does not: an event's own sea, the invaders, a boss.
std::string RunName() {
    // Each different text becomes a screen of its own in ScreensIn. With no area manager, an
    // event's scene World_A and a boss awake, it reads "a run in the ocean, an event's World_A,
    // with a boss".
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    std::string name = "a run in " + (areas ? EnumName(areas->currentArea()) : std::string("the ocean"));
    const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
    if (events && events->IsPlayingGameEvent) {
        name += ", an event's";
        for (const Handle<Scene>& scene : Scenes::Loaded()) {
            if (scene->Name().starts_with("World_")) name += " " + scene->Name();
        }
    }
    if (FindComponent<ReduvIvudiroDpawner>()) name += ", with the invaders";
    if (AWakeBoss()) name += ", with a boss";
    return name;
}

/// The event modes' menu by its page: the seven-day challenge, the invaders' tasks and the invaders met, the road.
std::string MenuName(const UIMenu& menu) {
    std::string name = NameOf(*menu.GetGameObject());
    if (!menu.GetGameObject()->GetComponent<QRV::QRVMenu_HegemonyRoad>()) return name;
    constexpr const char* kPages[] = {"the seven-day challenge", "the invaders' tasks", "the road"};
    // The index is checked before it picks a name: 1 gives the invaders' tasks, while -1 or 3
    // gives "a page".
    const int page = QRV::QRVModeSelectPage::m_index;
    return name + ", " + (page >= 0 && page < int{std::size(kPages)} ? kPages[page] : "a page");
}

Vector2 CenterOf(const Handle<GameObject>& object) { return ScreenRectOf(*object).Center(); }

/// The live event's tip, which leads on to its prizes and its board.
bool LiveEventTipIsShown() {
    for (const Handle<GameObject>& tip :
         {GameObject::Find("LiveEventTip_Reef"), GameObject::Find("LiveEventTip_Reef(Clone)")}) {
        if (tip && tip->ActiveInHierarchy()) return true;
    }
    return false;
}

/// Buttons into the screens that chance seldom reaches: the live event's bubble by Play and the prizes its tip leads
/// on to, and the invaders' button.
bool IsADoor(const Handle<GameObject>& button) {
    const std::string path = button->GetTransform()->Path();
    // The leading slash makes the whole last name of the path match, not just the end of a longer
    // one.
    for (const char* door : {"/LiveEventBubble", "/LiveEventSwitchBubble", "/BtnInvaders"}) {
        if (path.ends_with(door)) return true;
    }
    // An AcceptButton alone is too common a name, so it counts only in a message popup while the
    // tip is shown.
    return path.ends_with("/AcceptButton") && path.find("Popup_Message") != path.npos && LiveEventTipIsShown();
}

/// Disabled ones too: a press on those must do no harm either.
std::vector<Handle<GameObject>> ReachableButtons() {
    // Brings the layout up to date, since the centres read below would otherwise be those of an
    // earlier one.
    Canvas::ForceUpdate();
    std::vector<Handle<GameObject>> buttons;
    for (const Handle<Selectable>& control : FindComponents<Selectable>()) {
        // Judged by the centre alone: a control whose middle is covered by something else is left
        // out. A hit on a part of the control, such as its label, counts as the control. The list
        // can be empty.
        const Handle<GameObject> hit = EventSystem::ObjectAt(CenterOf(control->GetGameObject()));
        if (hit && hit->GetTransform()->IsChildOf(control->GetTransform())) buttons.push_back(control->GetGameObject());
    }
    return buttons;
}

}  // namespace

// The journal is opened for appending, so a later monkey with the same file adds to what is there.
Monkey::Monkey(std::uint64_t seed, const std::filesystem::path& journal)
    : m_dice(seed), m_journal(journal, std::ios::app) {}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int inMenus, whileSwimming;  // per cent
    };
    // Each column adds up to 100. With less, the highest rolls would do nothing; with more, the
    // last habits would lose part of their share.
    static constexpr Habit kHabits[] = {
        {&Monkey::TapAButton, 46, 2},
        {&Monkey::TapTwoButtonsAtOnce, 4, 1},
        {&Monkey::TapAnywhere, 6, 8},
        {&Monkey::Drag, 8, 15},
        {&Monkey::TurnTheWheel, 3, 1},
        {&Monkey::PressAKey, 17, 8},
        {&Monkey::HoldOrReleaseAKey, 2, 42},
        {&Monkey::PressAGamepadButton, 9, 6},
        {&Monkey::MoveAStick, 2, 9},
        {&Monkey::SwimTowardsABoss, 0, 6},
        {&Monkey::Type, 2, 1},
        {&Monkey::MeddleWithTheWindow, 1, 1},
    };
    const bool swimming = IsSwimming();
    int roll = m_dice.Range(0, 100);
    // The roll is 0 to 99, and the habit whose share takes it below zero is chosen. A roll of 48
    // in a menu becomes 2 and then -2, which taps two buttons; while swimming it comes down to 13
    // and then -29, which holds or releases a key.
    for (const Habit& habit : kHabits) {
        roll -= swimming ? habit.whileSwimming : habit.inMenus;
        if (roll >= 0) continue;
        (this->*habit.act)();
        // The roll stays below zero from here on, so without this every later habit would act as
        // well.
        break;
    }
    Wait();
}

bool Monkey::FindsItsWayRound() {
    // A held key or a tilted stick would go on steering through the search.
    LetGo();
    // The order matters: the menu is sought only once the shark has swum, so this proves a way
    // into a run and out again.
    return Reaches(IsSwimming) && Reaches(IsAtAMenu);
}

bool Monkey::Reaches(bool (*goal)()) {
    for (int tries = 0; tries < kTriesToGetOut; ++tries) {
        // A game that is quitting counts as having arrived, since random input may well have
        // chosen to leave. The goal is tested before any input, so one already met costs none.
        if (RunUntil([goal] { return Application::IsQuitRequested() || goal(); }, kSecondsForEachTry)) return true;
        if (const char* button = WayToARun()) {
            Note(Concat("tap ", button));
            UiInput::TapAt(UiInput::CenterOf(button));
        } else if (OneIn(4)) {
            // Without a known way on, one try in four backs out and the others tap a button, so
            // that neither a screen that ignores Escape nor one without a useful button holds up
            // the search.
            Note("press Escape");
            UiInput::Press(Key::Escape);
        } else {
            TapAButton();
        }
    }
    return false;
}

/// Of two buttons it takes the one that it knows less, which leads it into the corners.
void Monkey::TapAButton() {
    const Objects buttons = ReachableButtons();
    if (buttons.empty()) return TapAnywhere();
    // Counts by path, starting from zero for a new one. Buttons with the same path share a count.
    const auto taps = [this](const Handle<GameObject>& button) -> int& {
        return m_tapsByPath[button->GetTransform()->Path()];
    };
    Handle<GameObject> button = AnyOf(buttons);
    // With counts of 5 and 2 the second is taken; on a tie the first stays. Both picks may be the
    // same button.
    if (const Handle<GameObject> other = AnyOf(buttons); taps(other) < taps(button)) button = other;
    if (OneIn(kTapsBetweenDoors)) {
        // A door replaces the choice made above, and the first one in the list wins. With none in
        // reach the choice stands.
        if (const auto door = std::ranges::find_if(buttons, IsADoor); door != buttons.end()) button = *door;
    }
    ++taps(button);

    // Read before the first tap, which may remove the button. The second tap then falls on
    // whatever has come up in the same place.
    const Vector2 point = CenterOf(button);
    const bool twice = OneIn(8);
    Note((twice ? "double-tap " : "tap ") + button->GetTransform()->Path());
    UiInput::TapAt(point, OneIn(4) ? UiInput::With::Finger : UiInput::With::Mouse);
    if (twice) UiInput::TapAt(point);
}

void Monkey::TapTwoButtonsAtOnce() {
    const Objects buttons = ReachableButtons();
    if (buttons.empty()) return TapAnywhere();
    // Both may be the same button, which then gets two fingers at once.
    const Handle<GameObject> pair[] = {AnyOf(buttons), AnyOf(buttons)};
    Note(Concat("tap both ", pair[0]->GetTransform()->Path(), " and ", pair[1]->GetTransform()->Path()));
    const Vector2 points[] = {CenterOf(pair[0]), CenterOf(pair[1])};
    for (int finger : {0, 1}) InjectInput::TouchDown(finger, points[finger]);
    // Both fingers are down in the same frame, and are lifted together only after it.
    RunFrames();
    for (int finger : {0, 1}) InjectInput::TouchUp(finger, points[finger]);
    RunFrames();
}

void Monkey::TapAnywhere() {
    const Vector2 point = AnyPoint();
    Note(Concat("tap at ", RoundToInt(point.x), ", ", RoundToInt(point.y)));
    UiInput::TapAt(point);
}

void Monkey::Drag() {
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    const int frames = m_dice.Range(1, 12);
    Note(Concat("drag from ", RoundToInt(from.x), ", ", RoundToInt(from.y)));
    UiInput::Drag(from, to, frames, OneIn(2) ? UiInput::With::Finger : UiInput::With::Mouse);
}

void Monkey::TurnTheWheel() {
    Note("turn the wheel");
    InjectInput::MouseMove(AnyPoint());
    // The upper bound is left out, so this scrolls by -5 to 5, and 0 is possible.
    InjectInput::Scroll({0, m_dice.Range(-5, 6)});
}

void Monkey::PressAKey() {
    const Key key = AnyOf(kPressedKeys);
    Note(Concat("press key ", static_cast<int>(key), " on ", UiInput::SelectedName()));
    UiInput::Press(key);
}

void Monkey::HoldOrReleaseAKey() {
    const Key key = AnyOf(kHeldKeys);
    // Asks the game's own input for the key's state, so a second pick of the same key lets it go.
    const bool held = Input::GetKey(key);
    Note(Concat(held ? "release key " : "hold key ", static_cast<int>(key)));
    held ? InjectInput::KeyUp(key) : InjectInput::KeyDown(key);
}

void Monkey::PressAGamepadButton() {
    const int button = m_dice.Range(0, kGamepadButtons);
    Note(Concat("press gamepad button ", button, " on ", UiInput::SelectedName()));
    UiInput::Press(static_cast<GamepadButton>(button));
}

void Monkey::MoveAStick() {
    // Half of the time the stick goes back to the centre; otherwise it keeps its new tilt through
    // the acts that follow.
    const Vector2 tilt = OneIn(2) ? Vector2() : m_dice.InsideUnitCircle();
    Note("move the stick");
    InjectInput::GamepadMove(UiInput::Gamepad(), GamepadAxis::LeftStickX, tilt.x);
    InjectInput::GamepadMove(UiInput::Gamepad(), GamepadAxis::LeftStickY, tilt.y);
}

/// In an event's sea it is drawn to the boss now and then, as a player is; elsewhere it just tilts the stick.
void Monkey::SwimTowardsABoss() {
    const std::optional<Vector2> way = WayToABoss();
    if (!way) return MoveAStick();
    Note("swim towards the boss");
    InjectInput::GamepadMove(UiInput::Gamepad(), GamepadAxis::LeftStickX, way->x);
    InjectInput::GamepadMove(UiInput::Gamepad(), GamepadAxis::LeftStickY, way->y);
    // The way is not worked out again during this second, and the stick stays tilted after it.
    RunSeconds(kSecondsTowardsABoss);
}

void Monkey::Type() {
    const std::string text = AnyOf(kTexts);
    Note("type " + text);
    UiInput::Type(text);
}

void Monkey::MeddleWithTheWindow() {
    if (OneIn(3)) {
        const Vector2 size = AnyOf(kWindowSizes);
        Note(Concat("resize the window to ", size.x, " x ", size.y));
        return Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    const bool minimise = OneIn(2);
    Note(minimise ? "minimise the window and come back" : "go to another window and come back");
    // Both cases lose the focus, but only minimising pauses the game as well. Coming back undoes
    // this in the reverse order.
    Application::SetFocused(false);
    Application::SetPaused(minimise);
    Wait();
    Application::SetPaused(false);
    Application::SetFocused(true);
}

// Releases everything without asking what is held. It runs no frame, so the game notices with the
// next one that the caller runs.
void Monkey::LetGo() {
    for (Key key : kHeldKeys) InjectInput::KeyUp(key);
    for (GamepadAxis axis : {GamepadAxis::LeftStickX, GamepadAxis::LeftStickY}) {
        InjectInput::GamepadMove(UiInput::Gamepad(), axis, 0);
    }
}

void Monkey::Wait() {
    // Gives 0 to 4 frames. With 0, the next input comes in the same frame as the end of this one.
    RunFrames(m_dice.Range(0, kMostFramesBetweenInputs + 1));
    if (OneIn(kInputsBetweenRests)) RunSeconds(m_dice.Range(0.0f, kLongestRest));
}

void Monkey::Note(std::string_view input) {
    const std::string state = Rozu::_FlowManager ? EnumName(Rozu::_FlowManager->State) : "Splash";
    // Ending with std::endl flushes each line, so the input that brings the game down is already
    // in the file when it does.
    m_journal << "frame " << Time::FrameCount() << ", " << state << ", " << kScreenMark << ShownScreen() << kScreenEnd
              << input << std::endl;
}

std::string Monkey::ShownScreen() {
    // Goes from what lies in front to what lies behind, and the first that is open gives the name.
    // A new kind of screen has to be put in at its depth, or what it covers is journaled instead.
    if (standins::PaymentSheet::IsOpen()) return "the payment sheet";
    if (standins::VideoScreen::IsOpen()) return "the advert";
    // Has to come before FlowIs and the last line, which relies on the flow manager being there.
    if (!Rozu::_FlowManager) return "the splash";
    if (Tarvo::BuildPlatform::HasDeveloperTools() && MorvaneDebugPanel::MDebugPanel::IsVisible()) {
        return "the developer panel";
    }
    if (const Handle<StelwinUIPopup> regional = PopupManager::Instance()->TopStelwinPopup())
        return NameOf(*regional->GetGameObject());
    if (const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup())
        return NameOf(*popup->GetGameObject()) + (LiveEventTipIsShown() ? ", the live event's tip" : "");
    if (FlowIs(Game::State::InGame)) return RunName();
    if (const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu()) return MenuName(*menu);
    return EnumName(Rozu::_FlowManager->State);
}

// Counts inputs rather than visits: ten inputs on one screen add ten to it.
std::map<std::string, int> Monkey::ScreensIn(const std::vector<std::string>& journal) {
    std::map<std::string, int> screens;
    for (const std::string& line : journal) {
        const size_t start = line.find(kScreenMark);
        // A line without the first mark leaves start at npos, and the search from there finds
        // nothing either, so the line is skipped.
        const size_t end = line.find(kScreenEnd, start);
        if (start == line.npos || end == line.npos) continue;
        ++screens[line.substr(start + kScreenMark.size(), end - start - kScreenMark.size())];
    }
    return screens;
}

// Braces draw x before y in a fixed order, which keeps a seed repeatable. On a screen of 1280 by
// 720, draws of 0.5 and 0.25 give (640, 180).
Vector2 Monkey::AnyPoint() { return Screen::Size() * Vector2{m_dice.Value(), m_dice.Value()}; }
