#include "main/Milestones.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>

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
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"

namespace startup::Milestones {
namespace {

constexpr const char* kVariable = "GULPY_MILESTONES";
constexpr const char* kPlayButton = "BtnPlay";
constexpr const char* kAcceptButton = "AcceptButton";

int descriptor = -1;
bool titleSeen = false;
bool loadingSeen = false;
bool popupSeen = false;
bool controlSeen = false;

using State = FlowManager::EState;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

bool IsIn(State state) {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == state && Rozu::_FlowManager->mNewFLowStateIsReady;
}

/// The centre of a button in window units, when a click there would reach it.
std::optional<Vector2> ClickPoint(const Handle<Transform>& button) {
    if (!button || !button->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
    const Handle<Selectable> control = button->GetGameObject()->GetComponent<Selectable>();
    if (control && (!control->IsActiveAndEnabled() || !control->IsInteractable())) return std::nullopt;
    const Vector2 centre = ScreenRectOf(*button).Center();
    const Handle<GameObject> hit = EventSystem::ObjectAt(centre);
    if (!hit || !hit->GetTransform()->IsChildOf(button)) return std::nullopt;
    return Vector2(centre.x, Screen::Height() - centre.y) / Display::PixelDensity();
}

std::optional<Vector2> PlayOnTitle() {
    if (!IsIn(State::InFrontEnd) || PopupManager::Instance()->IsPopupShowing()) return std::nullopt;
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    // Not the menu's own test, whose click guard would take the next click for itself.
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    if (!menu || (carousel && carousel->SharksAreScrolling())) return std::nullopt;
    return ClickPoint(menu->GetTransform()->FindDescendant(kPlayButton));
}

std::optional<Vector2> PopupHoldingUpTheRun() {
    if (!IsIn(State::InGame)) return std::nullopt;
    const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
    return popup ? ClickPoint(popup->GetTransform()->FindDescendant(kAcceptButton)) : std::nullopt;
}

bool IsUnderControl() {
    const Handle<Tarvo::Player>& player = GameLogic::ms_player;
    return IsIn(State::InGame) && !PopupManager::Instance()->IsPopupShowing() && !App::paused() && player &&
           player->GetGameObject()->ActiveInHierarchy();
}

void Write(const std::string& line) {
    if (write(descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size())) descriptor = -1;
}

void Tell(bool& seen, const char* name, std::optional<Vector2> point) {
    if (seen || !point) return;
    seen = true;
    Write(fmt::format("{} {:.4f} {:.0f} {:.0f}\n", name, Now(), point->x, point->y));
}

}  // namespace

void Open() {
    const char* value = std::getenv(kVariable);
    if (value && *value) descriptor = std::atoi(value);
}

void AfterFrame() {
    if (descriptor < 0 || controlSeen) return;
    Tell(titleSeen, "title", PlayOnTitle());
    if (titleSeen && Rozu::_FlowManager && Rozu::_FlowManager->State == State::LoadingGame) {
        Tell(loadingSeen, "loading", Vector2());
    }
    Tell(popupSeen, "popup", PopupHoldingUpTheRun());
    if (IsUnderControl()) {
        controlSeen = true;
        Write(fmt::format("control {:.4f}\n", Now()));
    }
}

}  // namespace startup::Milestones
