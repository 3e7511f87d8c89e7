#include "support/Game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Frame.h"
#include "engine/core/Workers.h"
#include "engine/models/Model.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "main/Startup.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/ProgressLines.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr double kPatienceSeconds = 60;
constexpr double kSettleSeconds = 0.5;
constexpr int64_t kTicksBetweenSessions = 60 * Clock::kTicksPerSecond;
constexpr int kMostPopupsInARow = 20;
constexpr int kRunsOfAReturningPlayer = 2;
constexpr std::string_view kStelwinCloseButtons[] = {"tcclose_btn", "back_btn", "CloseButton"};

const char* ScreenshotFolder() { return std::getenv("GULPY_SCREENSHOTS"); }

/// The virtual clock starts on the same day in every process, so each session notes when it ended.
std::filesystem::path SessionEndFile() { return TestFolder() / "session-end"; }

/// The failures that the test has had so far. A session is forked with those of its parent, which are not its own.
int FailuresSoFar() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result.total_part_count(); ++part) failures += result.GetTestPartResult(part).failed();
    return failures;
}

int failuresBeforeThisSession = 0;

bool IsIn(Game::State state) {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == state && Rozu::_FlowManager->mNewFLowStateIsReady;
}

/// The results and the controls have no close button, so they are left as a player leaves them.
void Answer(UIPopup& popup) {
    if (popup.mPopupType == EPopupType::ResultsScreen) {
        if (UiInput::Find("SkipArea")) UiInput::Tap("SkipArea");
        UiInput::Tap("BtnNext");
    } else if (popup.mPopupType == EPopupType::ShowControlsOrCalibration && UiInput::Find("AcceptButton")) {
        UiInput::Tap("AcceptButton");
    } else {
        popup.Close(ECloseAction::PopupXButton);
    }
}

/// A session ends without the exit handlers, among which is the leak checker's own.
void CheckForLeaks() {
#if __has_feature(address_sanitizer)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "The session leaked memory";
#endif
}

}  // namespace

Handle<StelwinUIPopup> Game::OpenRegionalPopup() {
    const auto& popups = PopupManager::Instance()->StelwinOpenedPopups();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if (*popup && (*popup)->GetGameObject()->ActiveInHierarchy()) return *popup;
    }
    return nullptr;
}

void Game::CloseRegionalPopups() {
    for (int closed = 0; const Handle<StelwinUIPopup> regional = OpenRegionalPopup(); ++closed) {
        if (closed == kMostPopupsInARow) throw StateError("The regional popups never end");
        RunSeconds(kSettleSeconds);
        CloseButtonOf(*regional)->Click();
        RunSeconds(kSettleSeconds);
    }
}

Handle<Button> Game::CloseButtonOf(const StelwinUIPopup& popup) {
    for (const Handle<Button>& button : popup.GetComponentsInChildren<Button>()) {
        if (std::ranges::count(kStelwinCloseButtons, button->GetGameObject()->Name()) == 0) continue;
        if (button->GetGameObject()->ActiveInHierarchy() && button->Enabled()) return button;
    }
    throw StateError("The regional popup " + popup.GetGameObject()->Name() + " has no close button to press");
}

void Game::TapOffer(std::string_view name) {
    BringOffer(name);
    UiInput::Tap(name);
}

void Game::BringOffer(std::string_view name) {
    constexpr int kMostOfferPages = 16;
    for (int page = 0; !UiInput::CanReach(name); ++page) {
        if (page == kMostOfferPages) throw StateError("The offer " + std::string(name) + " never comes");
        UiInput::Tap("BtnMoreOffers");
        RunSeconds(kSettleSeconds);
    }
}

Game::Game(const GameOptions& options) {
    startup::Options start;
    start.device = options.device;
    start.seed = options.seed;
    start.headless = true;
    start.development = options.development;
    start.tools = options.tools;
    if (ScreenshotFolder()) start.screenshot = ScreenshotFolder();
    startup::Begin(start);

    if (int64_t ticks = 0; std::ifstream(SessionEndFile()) >> ticks) Clock::SetUtcTicks(ticks + kTicksBetweenSessions);
    Preferences::SetInt("Metrics_userInCleanGroup", options.inCleanGroup ? 1 : 0);
    startup::LoadFirstScene();
}

void Game::Session(const std::function<void()>& play) {
    ASSERT_FALSE(Rozu::_Instance) << "A session must come before this process's own game";
    Workers::FinishBackground();  // no thread may run at a fork, such as the one that flushes the preferences
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        failuresBeforeThisSession = FailuresSoFar();
        Guarded("a session", play);
        Shutdown();
        CheckForLeaks();
        Kill();
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "A session failed or crashed";
    Preferences::Reload();
}

void Game::ShapeModelsForForks() {
    engine::Model::PrepareAhead(engine::Model::AllPaths());
    Workers::FinishBackground();  // no thread may run at a fork
}

void Game::Kill() {
    std::ofstream(SessionEndFile()) << Clock::UtcTicks();
    std::fflush(nullptr);
    _exit(FailuresSoFar() > failuresBeforeThisSession ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Game::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    if (RunUntil([&] { return condition() || FailureNotice::IsShowing(); }, kPatienceSeconds) && condition()) return;
    Screenshot("stuck");
    const std::string state = Rozu::_FlowManager ? EnumName(Rozu::_FlowManager->State) : "the splash";
    throw StateError("Waited in vain for " + std::string(what) + ", in " + state);
}

void Game::WaitFor(State state) {
    WaitUntil(EnumName(state), [state] { return IsIn(state); });
}

void Game::WaitForMenu() {
    // A secret shark's reveal holds the main menu still, and its popups wait for the reveal's end.
    const auto isRevealing = [] {
        const Handle<UIMenu_Main> menu = UIMenu_Main::Current();
        return menu && menu->IsRevealingSecretShark();
    };
    WaitUntil("a menu", [&] {
        return IsIn(State::InFrontEnd) && MenuManager::Instance()->GetCurrentMenu() &&
               !FindComponent<Tarvo::MenuLoadingSpinner>() && !isRevealing();
    });
    RunSeconds(kSettleSeconds);
}

void Game::GoToTitle() { WaitForMenu(); }

void Game::GoToMainMenu() {
    if (IsIn(State::ResultsScreen)) LeaveResults();
    WaitForMenu();
    AnswerPopups();
    if (MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_RechargePackage) return LeavePromotedMenu();
    if (MenuManager::Instance()->CurrentMenuType != EMenuType::FirstRun) return;

    if (std::exchange(FlowManager::isNewPlayer, false)) {
        TarvoAnalytics::m_GameLoopCount = TarvoAnalytics::m_GameLoopDone = kRunsOfAReturningPlayer;
    }
    Tap("BtnPlay");
    WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
    WaitForMenu();
    AnswerPopups();
    LeavePromotedMenu();
}

void Game::LeavePromotedMenu() {
    if (MenuManager::Instance()->CurrentMenuType != EMenuType::Menu_RechargePackage) return;
    AllowTheFirstChargeQueue();  // the main menu that comes back after a run runs it
    Tap("ButtonBack");
    WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
    WaitForMenu();
    AnswerPopups();
}

void Game::ChooseShark(SharkType shark) {
    GoToMainMenu();
    const bool evolved = SharkStats::IsEvolvedShark(shark);
    const SharkType onCarousel = evolved ? SharkStats::GetBasicSharkFromEvolved(shark) : shark;
    for (const SharkType owned : {onCarousel, shark}) {
        SharkProgress& progress = SharkStats::OfRoot()->GetStats(owned)->m_progress;
        progress.buyLocked = progress.playLocked = false;
    }
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(onCarousel);
    WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    if (UIMenu_Main::Current()->CurrentShark == shark) return;

    // An evolved form takes its base's place on the carousel; the look switch turns one into the other.
    Tap("BtnEvolvedLook");
    WaitUntil("the other form", [shark] {
        const Handle<UIMenu_Main> menu = UIMenu_Main::Current();
        return menu->CurrentShark == shark && !menu->mIsSharkEvolving && UiInput::Find("BtnPlay");
    });
}

void Game::StartRun() {
    if (IsIn(State::ResultsScreen)) LeaveResults();
    WaitForMenu();
    if (!FlowManager::isNewPlayer) GoToMainMenu();
    AnswerPopups();
    Tap("BtnPlay");
    WaitFor(State::InGame);
    AnswerPopups();
}

void Game::EndRun() {
    GameLogic::OnPlayerDeath();
    WaitFor(State::ResultsScreen);
}

void Game::StartAnewIfDead() {
    if (GameLogic::player()->isDead()) {
        const SharkType shark = GameLogic::player()->SharkType;
        WaitUntil("the menu after a death", [this] {
            AnswerPopups();
            return IsIn(State::InFrontEnd);
        });
        WaitForMenu();
        AnswerPopups();
        if (!UiInput::Find("BtnPlay")) ChooseShark(shark);  // the menu shows off a shark that the run has unlocked
        StartRun();
    }
    AnswerPopups();
}

void Game::LeaveResults() {
    AnswerPopups();
    WaitForMenu();
    // The main menu may promote the recharge event's menu at once: back from it, as a player would.
    LeavePromotedMenu();
}

void Game::AnswerPopups() {
    // A spinner first: what it waits for, such as the store's answer before a promotion, may bring a popup.
    const auto spinnerGone = [] { return !GUIRoot::Instance()->IsSpinnerEnabled(); };
    // A regional popup may open a moment after the one before it has closed.
    const auto anyOpen = [] { return PopupManager::Instance()->IsPopupShowing() || OpenRegionalPopup(); };
    for (int answered = 0; (WaitUntil("the spinner to go", spinnerGone), anyOpen()); ++answered) {
        if (answered == kMostPopupsInARow) throw StateError("The popups never end");
        RunSeconds(kSettleSeconds);
        if (const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup()) {
            Answer(*popup);
            WaitUntil("a popup to close", [&] { return !popup || popup->IsPopupOver(); });
        } else if (const Handle<StelwinUIPopup> regional = OpenRegionalPopup()) {
            CloseButtonOf(*regional)->Click();
            RunSeconds(kSettleSeconds);
        }
    }
}

void Game::Screenshot(std::string_view name) {
    if (!ScreenshotFolder()) return;
    std::filesystem::create_directories(ScreenshotFolder());
    Display::SaveScreenshot(std::filesystem::path(ScreenshotFolder()) / (std::string(name) + ".png"));
}
