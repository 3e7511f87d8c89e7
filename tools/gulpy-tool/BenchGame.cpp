#include "BenchGame.h"

#include "Newcomer.h"
#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Frame.h"
#include "engine/input/InjectInput.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "main/Milestones.h"
#include "main/Startup.h"
#include "regional/sharkhome/QRVHomeButton.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/popups/StelwinUIPopup.h"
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
constexpr int kFramesOfAClick = 2;
constexpr int kRunsOfAReturningPlayer = 2;
constexpr int kMostTurnsToAShark = 3;

bool paced = false;

/// One of the frames that the tools play: at the frame cap's pace when asked, as a player's game runs.
void Step() {
    RunFrame();
    if (paced) WaitForNextFrame();
}

bool IsIn(State state) {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == state && Rozu::_FlowManager->mNewFLowStateIsReady;
}

void PressPlay() {
    if (IsPlayOffered()) GameObject::Find("BtnPlay")->GetComponent<Button>()->Click();
}

/// What stood in the way, for the message of a wait in vain.
std::string WhatIsShown() {
    std::string shown = Concat("flow ", Rozu::_FlowManager ? EnumName(Rozu::_FlowManager->State) : "none", ", menu ",
                               EnumName(MenuManager::Instance()->CurrentMenuType));
    if (const auto popup = PopupManager::Instance()->GetCurrentPopup()) {
        shown += ", popup " + popup->GetGameObject()->Name();
    }
    for (const Handle<StelwinUIPopup>& popup : PopupManager::Instance()->StelwinOpenedPopups()) {
        if (popup) shown += ", regional popup " + popup->GetGameObject()->Name();
    }
    if (FindComponent<Tarvo::MenuLoadingSpinner>()) shown += ", a spinner";
    if (!GameObject::Find("BtnPlay")) shown += ", no Play button";
    return shown;
}

/// Runs frames until `isDone`, calling `nudge` now and then.
void RunUntil(const std::string& what, const std::function<bool()>& isDone, const std::function<void()>& nudge) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == kMostFramesToWait) throw StateError("Waited in vain for " + what + " (" + WhatIsShown() + ")");
        if (frame % kFramesBetweenPresses == 0) nudge();
        Step();
    }
}

/// The main menu stands still: it shows no secret shark's reveal, no turn of the carousel and no change of form.
bool IsCarouselSettled() {
    const Handle<UIMenu_Main> menu = UIMenu_Main::Current();
    return menu && !menu->IsRevealingSecretShark() && !SharksCarouselManager::Instance()->SharksAreScrolling() &&
           !menu->mIsSharkEvolving;
}

/// The regional studio's popups, such as the first-charge packs after a run, are kept apart from the others.
Handle<StelwinUIPopup> ShownRegionalPopup() {
    const auto& popups = PopupManager::Instance()->StelwinOpenedPopups();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if (*popup && (*popup)->GetGameObject()->ActiveInHierarchy()) return *popup;
    }
    return nullptr;
}

}  // namespace

void PaceFrames(bool on) { paced = on; }

bool ArePacingFrames() { return paced; }

void ClosePopup() {
    const std::optional<Vector2> button = startup::Milestones::ButtonInTheWay();
    if (!button) return;
    Step();
    // Not while it pops in or slides, which would take it from under the click.
    if (startup::Milestones::ButtonInTheWay() != button) return;
    InjectInput::Click(*button);
    RunFrames(kFramesOfAClick);
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
}

void StartRun() {
    startup::Begin({.seed = 1, .headless = true});
    startup::LoadFirstScene();
    EnterRun();
    RunFrames(60);
    ClosePopup();
}

bool IsPlayTakingClicks() {
    return IsIn(State::InFrontEnd) && !PopupManager::Instance()->IsPopupShowing() && !ShownRegionalPopup() &&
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

void OpenTheSharkHome() {
    RunUntil(
        "the shark home's button", [] { return QRVSharkHomeManager::Instance()->Enabled() && IsPlayOffered(); },
        ClosePopup);
    SharkProgress& owned = SharkStats::OfRoot()->GetStats(QRVHomeButton::minRadioUnlockSharkType)->m_progress;
    owned.buyLocked = owned.playLocked = false;
    const auto isOpen = [] {
        const Handle<QRV::QRVMenu_SharkHome> home = FindComponent<QRV::QRVMenu_SharkHome>();
        return home && home->GetGameObject()->ActiveInHierarchy();
    };
    const auto press = [] {
        ClosePopup();
        const Handle<GameObject> button = GameObject::Find("BtnSharkHome");
        if (button && button->ActiveInHierarchy() && IsPlayOffered()) button->GetComponent<Button>()->Click();
    };
    RunUntil("the shark home", isOpen, press);
}

void LeaveTheSharkHome() {
    const auto close = [] {
        if (const Handle<QRV::QRVMenu_SharkHome> home = FindComponent<QRV::QRVMenu_SharkHome>()) home->OnButton_Close();
    };
    RunUntil("the main menu", [] { return UIMenu_Main::Current() && IsPlayOffered(); }, close);
}

void TurnTheCarousel(int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        RunUntil("the menu to settle", IsCarouselSettled, ClosePopup);
        UIMenu_Main::Current()->OnButton_RightArrow();
        Step();
        RunUntil("the carousel to turn", IsCarouselSettled, ClosePopup);
    }
}

/// The first menu after the first run teaches the first shark; a player who has played twice goes on to the main
/// menu.
void LeaveTheFirstRunMenu() {
    if (MenuManager::Instance()->CurrentMenuType != EMenuType::FirstRun) return;
    FlowManager::isNewPlayer = false;
    TarvoAnalytics::m_GameLoopCount = TarvoAnalytics::m_GameLoopDone = kRunsOfAReturningPlayer;
    GameObject::Find("BtnPlay")->GetComponent<Button>()->Click();
    GoToPlayButton();
}

/// The first main menu may show off the recharge event's menu in its place; the player goes back from it.
void ReachTheMainMenu() {
    const auto back = [] {
        ClosePopup();
        const Handle<GameObject> button = GameObject::Find("ButtonBack");
        if (MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_RechargePackage && button &&
            button->ActiveInHierarchy())
            button->GetComponent<Button>()->Click();
    };
    RunUntil(
        "the main menu",
        [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main && UIMenu_Main::Current(); }, back);
    GoToPlayButton();
}

void ChooseShark(SharkType shark) {
    EnterRun();
    EndRun();
    GoToPlayButton();
    LeaveTheFirstRunMenu();
    const bool evolved = SharkStats::IsEvolvedShark(shark);
    const SharkType onCarousel = evolved ? SharkStats::GetBasicSharkFromEvolved(shark) : shark;
    // The menu may turn the carousel on its own as it opens, to show a secret shark that has come into sight, and
    // only some frames later: a turn to the shark before then would be undone.
    const auto shown = [] { return UIMenu_Main::Current() ? UIMenu_Main::Current()->CurrentShark : SharkType::none; };
    const auto scrollTo = [](SharkType to) {
        RunUntil("the menu to settle", IsCarouselSettled, ClosePopup);
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(to);
        RunUntil("the carousel", [&] { return scroll.IsFinished(); }, ClosePopup);
        RunUntil("the menu to settle", IsCarouselSettled, ClosePopup);
    };
    int turns = 0;
    do {
        ReachTheMainMenu();
        const Ref<SharkStats> sharks = SharkStats::OfRoot();
        for (const SharkType owned : {onCarousel, shark}) {
            SharkProgress& progress = sharks->GetStats(owned)->m_progress;
            progress.buyLocked = progress.playLocked = false;
        }
        // Owning it may bring the next secret shark into sight, which the carousel would turn to of itself.
        for (const SharkType secret : SharkStats::basicTypes())
            sharks->GetStats(secret)->m_lastVisibility = sharks->GetSharkVisibility(secret, true);
        if (shown() == onCarousel && onCarousel != SharkType::reef) scrollTo(SharkType::reef);
        scrollTo(onCarousel);
        if (evolved && shown() == onCarousel) {
            UIMenu_Main::Current()->OnEvolvedLook_Switch();
            Step();
            RunUntil("the evolved look", IsCarouselSettled, ClosePopup);
        }
    } while ((shown() != shark || !IsPlayOffered()) && ++turns < kMostTurnsToAShark);
    if (shown() != shark) throw StateError(Concat("The carousel would not turn to ", EnumName(shark)));
    GoToPlayButton();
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
