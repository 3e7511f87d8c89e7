#include "main/Milestones.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"

namespace startup::Milestones {
namespace {

constexpr const char* kVariable = "GULPY_MILESTONES";
constexpr const char* kPlayButton = "BtnPlay";
// What lets a run go on past a popup that holds it up, such as the controls, the power-ups or the jam's tale before the
// shark swims, likeliest first.
constexpr std::array<const char*, 3> kButtonsInARun = {"AcceptButton", "BtnContinue", "CloseButton"};
constexpr const char* kBackButton = "ButtonBack";
// What a player presses to be rid of a popup over the menus or the results, by the buttons' names, likeliest first.
constexpr std::array<const char*, 6> kButtonsOnAWay = {"BtnNext",     "CloseButton", "CloseButtonSimple",
                                                       "tcclose_btn", "back_btn",    "AcceptButton"};

constexpr double kSecondsBetweenReminders = 2;

// A click is pressed in the frame after a button is told and let go a few frames later: a button that moves, in a
// frame, no more than its reach over this keeps the point told within its reach until then.
constexpr float kFramesOfAClick = 6;
constexpr float kStillUnits = 0.5F;  // how far any button may move in a frame and still be clicked where it was

/// A point told, and what it was the point of.
struct Told {
    const void* what = nullptr;
    double seconds = 0;
};

int descriptor = -1;
Told titleTold;
Told popupTold;
bool loadingShown = false;
bool controlShown = false;

using State = FlowManager::EState;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

bool IsIn(State state) {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == state && Rozu::_FlowManager->mNewFLowStateIsReady;
}

/// Where a click reaches a button, in screen pixels from the bottom left: its centre, and how far from the centre a
/// click still lands on it.
struct Target {
    Vector2 centre;
    float reach = 0;
};

/// The centre of a button, when a click there would reach it.
std::optional<Target> ClickPoint(const Handle<Transform>& button) {
    if (!button || !button->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
    const Handle<Selectable> control = button->GetGameObject()->GetComponent<Selectable>();
    if (control && (!control->IsActiveAndEnabled() || !control->IsInteractable())) return std::nullopt;
    const Rect rect = ScreenRectOf(*button);
    const Handle<GameObject> hit = EventSystem::ObjectAt(rect.Center());
    if (!hit || !hit->GetTransform()->IsChildOf(button)) return std::nullopt;
    return Target{rect.Center(), std::min(rect.width, rect.height) / 2};
}

/// In window units from the top left, as the measurer clicks.
Vector2 InWindowUnits(Vector2 screenPoint) {
    return Vector2(screenPoint.x, Screen::Height() - screenPoint.y) / Display::PixelDensity();
}

/// A button to click, and the screen or popup that it is on.
struct PointOf {
    const void* what = nullptr;
    Vector2 point;
    float reach = 0;
};

PointOf On(const void* what, const Target& target) { return {what, target.centre, target.reach}; }

/// What was found in the last frame, so that a button is told only once it stands still enough: a popup that pops in
/// or a menu that slides may move its buttons away from under a click.
struct Found {
    std::optional<PointOf> last;

    std::optional<PointOf> IfStill(const std::optional<PointOf>& now) {
        const std::optional<PointOf> before = std::exchange(last, now);
        if (!now || !before || before->what != now->what) return std::nullopt;
        const float moved = Distance(InWindowUnits(before->point), InWindowUnits(now->point));
        const float reach = now->reach / Display::PixelDensity();
        return moved <= std::max(kStillUnits, reach / kFramesOfAClick) ? now : std::nullopt;
    }
};

Found titleFound;
Found popupFound;

/// The regional studio's popups are kept apart from the others.
Handle<StelwinUIPopup> RegionalPopupShown() {
    const auto& popups = PopupManager::Instance()->StelwinOpenedPopups();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if (*popup && (*popup)->GetGameObject()->ActiveInHierarchy()) return *popup;
    }
    return nullptr;
}

std::optional<PointOf> PlayOnTitle() {
    if (!IsIn(State::InFrontEnd) || PopupManager::Instance()->IsPopupShowing() || RegionalPopupShown()) {
        return std::nullopt;
    }
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    // Not the menu's own test, whose click guard would take the next click for itself.
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    if (!menu || (carousel && carousel->SharksAreScrolling())) return std::nullopt;
    const std::optional<Target> target = ClickPoint(menu->GetTransform()->FindDescendant(kPlayButton));
    return target ? std::optional<PointOf>(On(menu.Get(), *target)) : std::nullopt;
}

/// The first of the buttons named that a click would reach.
std::optional<Target> FirstClickPoint(const Transform& popup, std::span<const char* const> names) {
    for (const char* name : names) {
        if (const std::optional<Target> target = ClickPoint(popup.FindDescendant(name))) return target;
    }
    return std::nullopt;
}

/// In a run, a popup that holds it up until its button is pressed; elsewhere, one that stands between the player and
/// the next run, with the button that takes it away.
std::optional<PointOf> PopupInTheWay() {
    if (!Rozu::_FlowManager || !Rozu::_FlowManager->mNewFLowStateIsReady) return std::nullopt;
    const bool inRun = IsIn(State::InGame);
    if (const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup()) {
        const std::span<const char* const> buttons =
            inRun ? std::span<const char* const>(kButtonsInARun) : kButtonsOnAWay;
        const std::optional<Target> target = FirstClickPoint(*popup->GetTransform(), buttons);
        if (target) return On(popup.Get(), *target);
        // A regional popup, such as the shark pack, may have come up over it and hide its buttons.
        if (inRun) return std::nullopt;
    }
    if (inRun) return std::nullopt;
    // The one whose button a click reaches: the last opened is not always the one drawn on top.
    const auto& regionals = PopupManager::Instance()->StelwinOpenedPopups();
    for (auto regional = regionals.rbegin(); regional != regionals.rend(); ++regional) {
        if (!*regional || !(*regional)->GetGameObject()->ActiveInHierarchy()) continue;
        if (const std::optional<Target> target = FirstClickPoint(*(*regional)->GetTransform(), kButtonsOnAWay)) {
            return On(regional->Get(), *target);
        }
    }
    return std::nullopt;
}

/// A menu in the place of the one with Play, such as one that the main menu shows off at once, and its way back.
std::optional<PointOf> MenuInTheWay() {
    if (!IsIn(State::InFrontEnd) || PopupManager::Instance()->IsPopupShowing() || RegionalPopupShown()) {
        return std::nullopt;
    }
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    if (!menu || menu->GetTransform()->FindDescendant(kPlayButton)) return std::nullopt;
    const std::optional<Target> target = ClickPoint(menu->GetTransform()->FindDescendant(kBackButton));
    return target ? std::optional<PointOf>(On(menu.Get(), *target)) : std::nullopt;
}

/// What is in the way of the next run, and how to be rid of it.
std::optional<PointOf> WayOn() {
    const std::optional<PointOf> popup = PopupInTheWay();
    return popup ? popup : MenuInTheWay();
}

bool IsUnderControl() {
    const Handle<Tarvo::Player>& player = GameLogic::ms_player;
    return IsIn(State::InGame) && !PopupManager::Instance()->IsPopupShowing() && !App::paused() && player &&
           player->GetGameObject()->ActiveInHierarchy();
}

void Write(const std::string& line) {
    if (write(descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size())) descriptor = -1;
}

/// What the last frame told, in window units, for when its picture is in the window.
struct Line {
    const char* name;
    Vector2 point;
};
std::vector<Line> toldAfterPicture;

/// Once the picture that shows them is in the window: the measurer must not see them sooner, and the game must not
/// hurry its picture for it, since a player's game goes on with the next frame while the driver fills this one in.
void WriteTold() {
    const double now = Now();
    for (const Line& line : std::exchange(toldAfterPicture, {})) {
        Write(fmt::format("{} {:.4f} {:.0f} {:.0f}\n", line.name, now, line.point.x, line.point.y));
    }
}

void Tell(const char* name, Vector2 screenPoint) { toldAfterPicture.push_back({name, InWindowUnits(screenPoint)}); }

/// When a point comes on screen, after a frame without it or with another's in its place, and again every few seconds
/// while it stays, for a click that came too soon to take.
void TellWhileShown(Told& told, const char* name, const std::optional<PointOf>& shown) {
    if (!shown) {
        told = {};
        return;
    }
    const double now = Now();
    if (told.what == shown->what && now - told.seconds < kSecondsBetweenReminders) return;
    told = {shown->what, now};
    Tell(name, shown->point);
}

/// Once each time it comes.
void TellOnArrival(bool& shown, const char* name, bool showing) {
    if (!std::exchange(shown, showing) && showing) toldAfterPicture.push_back({name, Vector2(0, 0)});
}

}  // namespace

void Open() {
    const char* value = std::getenv(kVariable);
    if (value && *value) descriptor = std::atoi(value);
    if (descriptor >= 0) Display::OnPictureShown(WriteTold);
}

void AfterFrame() {
    if (descriptor < 0) return;
    TellWhileShown(titleTold, "title", titleFound.IfStill(PlayOnTitle()));
    TellOnArrival(loadingShown, "loading", Rozu::_FlowManager && Rozu::_FlowManager->State == State::LoadingGame);
    TellWhileShown(popupTold, "popup", popupFound.IfStill(WayOn()));
    TellOnArrival(controlShown, "control", IsUnderControl());
    if (!Display::IsPictureWaiting()) WriteTold();
}

std::optional<Vector2> ButtonInTheWay() {
    const std::optional<PointOf> way = WayOn();
    return way ? std::optional<Vector2>(way->point) : std::nullopt;
}

}  // namespace startup::Milestones
