#include "BenchGame.h"

#include "Newcomer.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Frame.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "main/Startup.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace tool {
namespace {

using State = FlowManager::EState;

constexpr int kMostFramesToWait = 5000;
constexpr int kFramesBetweenPresses = 30;

bool IsIn(State state) {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == state && Rozu::_FlowManager->mNewFLowStateIsReady;
}

void PressPlay() {
    if (IsPlayOffered()) GameObject::Find("BtnPlay")->GetComponent<Button>()->Click();
}

/// Runs frames until `isDone`, calling `nudge` now and then.
void RunUntil(const std::string& what, const std::function<bool()>& isDone, const std::function<void()>& nudge) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == kMostFramesToWait) throw StateError("Waited in vain for " + what);
        if (frame % kFramesBetweenPresses == 0) nudge();
        RunFrame();
    }
}

}  // namespace

void ClosePopup() {
    if (!Rozu::_FlowManager) return;
    if (const auto popup = PopupManager::Instance()->GetCurrentPopup()) popup->Close(ECloseAction::PopupXButton);
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void StartRun() {
    startup::Begin({.seed = 1, .headless = true});
    startup::LoadFirstScene();
    EnterRun();
    RunFrames(60);
    ClosePopup();
}

bool IsPlayTakingClicks() {
    return IsIn(State::InFrontEnd) && !PopupManager::Instance()->IsPopupShowing() &&
           !Tarvo::MenuLoadingSpinner::Instance() && GameObject::Find("BtnPlay");
}

bool IsPlayOffered() { return IsPlayTakingClicks() && !FindComponent<Tarvo::MenuLoadingSpinner>(); }

void GoToPlayButton() { RunUntil("a menu", IsPlayOffered, ClosePopup); }

void EnterRun() {
    const auto nudge = [] {
        ClosePopup();
        PressPlay();
    };
    RunUntil("the run", [] { return IsIn(State::InGame); }, nudge);
}

void EnterEventRun() {
    const auto nudge = [] {
        ClosePopup();
        const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
        if (menu && IsPlayOffered()) menu->OnButton_Play(true);
    };
    RunUntil("the event's run", [] { return IsIn(State::InGame); }, nudge);
}

void EndRun() {
    GameLogic::OnPlayerDeath();
    RunUntil("the results", [] { return IsIn(State::ResultsScreen); }, [] {});
}

/// Into a run, with no popup over it.
void ReachTheRun() {
    do {
        if (!IsIn(State::InGame)) EnterRun();
        RunUntil("the popups to close", [] { return !PopupManager::Instance()->IsPopupShowing(); }, ClosePopup);
    } while (!IsIn(State::InGame));
}

void KeepBotPlaying() {
    ReachTheRun();
    if (!GameLogic::player()->GetIsAutoplaying()) GameLogic::player()->SetAutoplay(true);
}

void KeepNewcomerPlaying() {
    ReachTheRun();
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (!shark->PlayerInputProvider.As<Newcomer>()) shark->SetPlayerInputProvider(New<Newcomer>(shark));
}

}  // namespace tool
