#include "main/Milestones.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/render/Screen.h"
#include "frontend/powerups/Popup_PowerUps.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"

using namespace engine;

namespace {

/// What the game has told through the pipe so far: each milestone's name with its last point, in window units, and how
/// often it was told.
class Measurer {
public:
    Measurer() {
        EXPECT_EQ(pipe(m_pipe), 0);
        fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
        setenv("GULPY_MILESTONES", std::to_string(m_pipe[1]).c_str(), 1);
    }
    ~Measurer() { unsetenv("GULPY_MILESTONES"); }

    /// Lets the game tell what the last frame showed, and whether `name` has come.
    bool Heard(const std::string& name) {
        startup::Milestones::AfterFrame();
        char buffer[256];
        for (ssize_t count; (count = read(m_pipe[0], buffer, sizeof(buffer))) > 0;) m_text.append(buffer, count);
        for (size_t end; (end = m_text.find('\n')) != std::string::npos; m_text.erase(0, end + 1)) {
            std::istringstream line(m_text.substr(0, end));
            std::string heard;
            double seconds = 0;
            Vector2 point;
            line >> heard >> seconds >> point.x >> point.y;
            m_points[heard] = point;
            ++m_told[heard];
        }
        return m_points.contains(name);
    }

    /// Forgets what was told, to hear what comes next.
    void Forget() {
        Heard("");
        m_points.clear();
        m_told.clear();
    }

    int TimesTold(const std::string& name) const { return m_told.contains(name) ? m_told.at(name) : 0; }

    /// Where a player would click, as the game's own input sees it.
    Vector2 ScreenPoint(const std::string& name) const {
        const Vector2 point = m_points.at(name);
        return {point.x, Screen::Height() - point.y};
    }

private:
    int m_pipe[2] = {-1, -1};
    std::string m_text;
    std::map<std::string, Vector2> m_points;
    std::map<std::string, int> m_told;
};

/// Clicks Play and then the controls' button, each where and when the game tells, until the shark answers.
void IntoTheFirstRun(Measurer& measurer, Game& game) {
    game.WaitUntil("the title", [&] { return measurer.Heard("title"); });
    UiInput::TapAt(measurer.ScreenPoint("title"));
    game.WaitUntil("the controls", [&] { return measurer.Heard("popup"); });
    UiInput::TapAt(measurer.ScreenPoint("popup"));
    game.WaitUntil("the shark under control", [&] { return measurer.Heard("control"); });
}

}  // namespace

// A player clicks where the game says, when it says: the title's Play button, then the button of the controls that a
// first run shows. Looking for them must not take the clicks for itself.
TEST(Milestones, TellWhereAndWhenAPlayerCanFirstActWithoutTakingTheClicks) {
    Measurer measurer;
    Game game;
    game.WaitUntil("the title", [&] { return measurer.Heard("title"); });
    UiInput::TapAt(measurer.ScreenPoint("title"));
    game.WaitUntil("the loading screen", [&] { return measurer.Heard("loading"); });
    game.WaitUntil("the controls", [&] { return measurer.Heard("popup"); });
    EXPECT_FALSE(measurer.Heard("control")) << "the controls hold the run up";
    UiInput::TapAt(measurer.ScreenPoint("popup"));
    game.WaitUntil("the shark under control", [&] { return measurer.Heard("control"); });
}

// The controls' button takes clicks as soon as the popup comes, and is told while the popup still pops in, where a
// click held for a few frames, as a player's is, still lands on it.
TEST(Milestones, TellAPopupsButtonAsItPopsInWhereAHeldClickStillLands) {
    Measurer measurer;
    Game game;
    game.WaitUntil("the title", [&] { return measurer.Heard("title"); });
    UiInput::TapAt(measurer.ScreenPoint("title"));
    int framesShown = 0;
    game.WaitUntil("the controls", [&] {
        framesShown += PopupManager::Instance()->IsPopupShowing();
        return measurer.Heard("popup");
    });
    constexpr int kFramesOfThePop = 13;  // 0.22 s
    EXPECT_LE(framesShown, kFramesOfThePop / 2)
        << "told while the popup pops in, not after " << framesShown << " frames";
    const Handle<UIPopup> controls = PopupManager::Instance()->GetCurrentPopup();
    ASSERT_TRUE(controls);
    constexpr int kFramesHeld = 4;  // some 60 ms
    UiInput::Drag(measurer.ScreenPoint("popup"), measurer.ScreenPoint("popup"), kFramesHeld);
    game.WaitUntil("the shark under control", [&] { return measurer.Heard("control"); });
    EXPECT_FALSE(controls);
}

// A measurer that plays on, run after run, is told the results' button and each popup's in the way of the next run,
// and then the title again; a button that stays is told again for a click that came too soon, and a run's milestones
// come once for each run.
TEST(Milestones, LeadAPlayerPastTheResultsAndThePopupsIntoTheNextRun) {
    Measurer measurer;
    Game game;
    IntoTheFirstRun(measurer, game);
    RunSeconds(1);
    measurer.Forget();

    game.EndRun();
    game.WaitUntil("the results' button", [&] { return measurer.Heard("popup"); });
    EXPECT_FALSE(measurer.Heard("title")) << "the results hide the title";
    const Handle<UIPopup> results = PopupManager::Instance()->GetCurrentPopup();
    measurer.Heard("popup");
    EXPECT_EQ(measurer.TimesTold("popup"), 1) << "not again at once";
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the reminders go by the system's clock
    measurer.Heard("popup");
    EXPECT_EQ(measurer.TimesTold("popup"), 2) << "a button that stays is told again";
    EXPECT_EQ(PopupManager::Instance()->GetCurrentPopup(), results) << "being told takes no click";

    int answered = 0;
    game.WaitUntil("the title after the popups", [&] {
        if (measurer.Heard("title")) return true;
        if (measurer.Heard("popup")) {
            UiInput::TapAt(measurer.ScreenPoint("popup"));
            ++answered;
            measurer.Forget();
        }
        return false;
    });
    EXPECT_GE(answered, 1) << "the results' button, at least";
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());

    const Vector2 play = measurer.ScreenPoint("title");
    measurer.Forget();
    UiInput::TapAt(play);
    game.WaitUntil("the next run's loading screen", [&] { return measurer.Heard("loading"); });
    game.WaitUntil("the shark under control again", [&] { return measurer.Heard("control"); });
    EXPECT_EQ(measurer.TimesTold("loading"), 1);
    EXPECT_EQ(measurer.TimesTold("title"), 0) << "the title has gone";
}

// Other popups hold a run up as it starts, such as the power-ups until their Continue is pressed and the jam's tale
// until it is closed: their buttons are told too, and a tap there lets the run go on.
TEST(Milestones, TellTheButtonsOfThePopupsThatHoldTheRunUp) {
    Measurer measurer;
    Game game;
    IntoTheFirstRun(measurer, game);
    GameLogic::player()->IsGodMode = true;  // through the popups' wait
    const std::function<Handle<UIPopup>()> opened[] = {
        [] {
            const auto powerUps = PopupManager::Instance()->GetPopup<Popup_PowerUps>(EPopupType::PowerUps);
            powerUps->Setup({PowerUpsManager::Instance()->GetPowerUpTransaction("T_Shield_Coins")});
            return powerUps.As<UIPopup>();
        },
        [] { return PopupManager::Instance()->GetPopup(EPopupType::DAZ_Info); },
    };
    for (const auto& open : opened) {
        measurer.Forget();
        const Handle<UIPopup> popup = open();
        SCOPED_TRACE(popup->GetGameObject()->Name());
        popup->ShowPopup();
        game.WaitUntil("the popup's button", [&] { return measurer.Heard("popup"); });
        UiInput::TapAt(measurer.ScreenPoint("popup"));
        game.WaitUntil("the run going on", [] { return !PopupManager::Instance()->IsPopupShowing(); });
        EXPECT_EQ(Rozu::_FlowManager->State, FlowManager::EState::InGame);
    }
}

// A menu that the main menu shows off in its own place, with no Play, is in the way too: its button back is told.
TEST(Milestones, TellTheWayBackFromAMenuInThePlaceOfTheOneWithPlay) {
    Measurer measurer;
    Game game;
    game.GoToMainMenu();
    game.WaitUntil("the title", [&] { return measurer.Heard("title"); });
    measurer.Forget();
    MenuManager::Instance()->OpenMenu(EMenuType::Menu_RechargePackage);
    game.WaitUntil("the way back", [&] { return measurer.Heard("popup"); });
    EXPECT_FALSE(measurer.Heard("title"));
    UiInput::TapAt(measurer.ScreenPoint("popup"));
    game.WaitUntil("the title again", [&] { return measurer.Heard("title"); });
    EXPECT_EQ(MenuManager::Instance()->CurrentMenuType, EMenuType::Main);
}

// A regional popup opened last may lie under one on the top layer, such as the shark pack, which hides its close
// button: the button told is the one that a click reaches, once the popup has popped in and the button stands still,
// and each popup's in turn leads back to the title.
TEST(Milestones, TellTheButtonThatAClickReachesWhenRegionalPopupsLieOverOneAnother) {
    Measurer measurer;
    Game game;
    game.GoToMainMenu();
    game.WaitUntil("the title", [&] { return measurer.Heard("title"); });
    measurer.Forget();
    PopupManager* popups = PopupManager::Instance();
    popups->StelwinOpenTop(EPopupType::NewSharkChouJiang);
    popups->StelwinOpenPopup(EPopupType::FirstRecharge);
    const auto isOpen = [&](EPopupType type) {
        return std::ranges::any_of(popups->StelwinOpenedPopups(),
                                   [&](const auto& popup) { return popup && popup->mPopupType == type; });
    };
    ASSERT_TRUE(isOpen(EPopupType::NewSharkChouJiang) && isOpen(EPopupType::FirstRecharge));

    game.WaitUntil("the shark pack's close button", [&] { return measurer.Heard("popup"); });
    const Vector2 sharkPackClose = measurer.ScreenPoint("popup");
    measurer.Forget();
    UiInput::TapAt(sharkPackClose);
    game.WaitUntil("the first-charge popup's close button", [&] { return measurer.Heard("popup"); });
    EXPECT_FALSE(isOpen(EPopupType::NewSharkChouJiang));
    EXPECT_TRUE(isOpen(EPopupType::FirstRecharge)) << "the click reached the popup on top";
    const Vector2 firstChargeClose = measurer.ScreenPoint("popup");
    measurer.Forget();
    UiInput::TapAt(firstChargeClose);
    // Its close may bring the main menu's next offer, which is answered in turn.
    game.WaitUntil("the title again", [&] {
        if (measurer.Heard("title")) return true;
        if (measurer.Heard("popup")) {
            const Vector2 next = measurer.ScreenPoint("popup");
            measurer.Forget();
            UiInput::TapAt(next);
        }
        return false;
    });
    EXPECT_FALSE(isOpen(EPopupType::FirstRecharge));
}
