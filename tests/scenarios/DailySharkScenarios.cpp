/*
 * Plays the daily shark tasks with mouse, keyboard and touch, covering the timed visit, the play
 * count, card paging and the change of day, and separately the button's hidden and offline forms.
 * The fixture fixes the time zone, and ClockTo moves the clock forward so that tasks tied to an
 * hour can be reached without waiting. A system in the draw phase counts spinner frames while a
 * flag is set, which lets a test check a spinner that shows for only two frames. Saved state is
 * checked by a second Game after a Game::Session.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/dailyshark/MenuDailyShark.h"
#include "regional/shell/dailyshark/TaskKinds.h"
#include "regional/shell/dailyshark/TaskTime.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ProgressLines.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;

// Limits the count to the stretch a test marks, so spinners shown at other times do not add to it.
bool watchingTheDailySpinner = false;
int dailySpinnerFrames = 0;

// Looks once per frame at drawing time, so it catches a spinner too short for a wait in the test
// to notice reliably.
void CountDailySpinnerFrames() {
    if (watchingTheDailySpinner && GUIRoot::Instance()->IsSpinnerEnabled()) ++dailySpinnerFrames;
}
FRAME_SYSTEM(engine::Phase::Draw, CountDailySpinnerFrames);

int DailySharkCoins() { return SharkStats::OfRoot()->Currency; }
QRV::DailySharkController& Tasks() { return *QRV::QRVManager::Instance()->dailySharkController; }
// Finds a task by its type under the controller and returns it by reference, so it is usable only
// once the controller exists and carries such a task.
template <class T>
T& The() {
    return *Tasks().GetComponentInChildren<T>();
}

/// Moves the clock on to the next time that the regional clock reads this hour and minute.
void ClockTo(int hour, int minute) {
    const DateTime now = QRV::ServerTimeManager::Now();
    DateTime at = now.Date().AddHours(hour).AddMinutes(minute);
    // A time already reached today moves to tomorrow, so the clock never goes back. At 21:00,
    // asking for 20:10 advances 23 hours 10 minutes, or 83,400 seconds; asking for the exact
    // present minute mark advances a full day.
    if (at <= now) at = at.AddDays(1);
    Clock::Advance((at - now).TotalSeconds());
}

bool ShowsTheTasks() {
    const Handle<QRV::MenuDailyShark> menu = FindComponent<QRV::MenuDailyShark>();
    // An open menu is not enough: it must have one view per task and the spinner must be off. A
    // null menu ends the test before its views are read.
    return menu && menu->taskItemViews.size() == Tasks().Tasks().size() && !GUIRoot::Instance()->IsSpinnerEnabled();
}

/// A player with hands of one kind, in the time zone of the regional servers.
class DailySharkScenario : public testing::TestWithParam<Hands::Device> {
protected:
    // Set in the constructor, before a test body builds its Game, so that local hours do not
    // depend on the machine's own zone.
    DailySharkScenario() { TimeZone::SetFixed(TimeSpan::FromHours(8)); }

    void OpenTheTasks(Game& game) const {
        hands.Press("BtnDailyShark");
        game.WaitUntil("the daily tasks", ShowsTheTasks);
        RunSeconds(1);
    }
    void BackToTheMainMenu(Game& game) const {
        hands.Press("ButtonBack");
        game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
        RunSeconds(1);
    }

    const Hands hands{GetParam()};
};

// Each test runs once per device, with the device's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Scenario, DailySharkScenario, testing::Values(Mouse, Keyboard, Touch),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(DailySharkScenario, TheVisitPaysInItsHoursWithTheRewardTipAndStaysClaimedAfterARestart) {
    Game::Session([this] {
        Game game{{.device = hands.Hardware()}};
        game.GoToMainMenu();
        // 20:10 by the regional clock lies in the visit's hours, which the active claim button
        // below depends on.
        ClockTo(20, 10);
        RunSeconds(1);
        ASSERT_TRUE(UiInput::CanReach("BtnDailyShark"));
        game.Screenshot("dailyshark-button");
        OpenTheTasks(game);
        game.Screenshot("dailyshark-menu");
        const Handle<QRV::MenuDailyShark> menu = FindComponent<QRV::MenuDailyShark>();
        ASSERT_EQ(menu->taskItemViews.front()->taskMode->TID(), "1") << "the visit comes first";
        EXPECT_TRUE(menu->taskItemViews.front()->claim->ActiveSelf());

        const int coins = DailySharkCoins();
        // Task0 is the first card, which the check above has shown to be the visit.
        hands.Press("Task0/Card/BtnClaim");
        game.WaitUntil("the reward tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
        game.Screenshot("dailyshark-claimed");
        // The 200 coins are there while the tip is still open, so the payment does not wait for
        // its confirmation.
        EXPECT_EQ(DailySharkCoins(), coins + 200);
        // Pressed while the tip is up: the menu must stay. Only the confirmation below closes the
        // tip.
        UiInput::Press(Key::Escape);
        RunSeconds(1);
        EXPECT_EQ(MenuManager::Instance()->CurrentMenuType, EMenuType::MenuDailyShark)
            << "the back key waits for the tip";
        hands.Confirm();
        game.WaitUntil("the tip to close", [] { return !FindComponent<QRV::QRVTipReward>(); });
        EXPECT_EQ(menu->taskItemViews.back()->taskMode->TID(), "1") << "a claimed visit goes last";
        EXPECT_TRUE(menu->taskItemViews.back()->claimed->ActiveSelf());
        // The arrows page a card at a time, past either end.
        const float start = menu->content->LocalPosition().x;
        for (int page = 0; page < 2; ++page) hands.Press("BtnLeft");
        EXPECT_FLOAT_EQ(menu->content->LocalPosition().x, start + 2 * menu->offset.x);
        for (int page = 0; page < 12; ++page) hands.Press("BtnRight");
        // Counted from the start: two pages left give +2, then twelve right give 2 - 12 = -10. The
        // position is not held at either end.
        EXPECT_FLOAT_EQ(menu->content->LocalPosition().x, start - 10 * menu->offset.x);
        BackToTheMainMenu(game);
    });
    Game game{{.device = hands.Hardware()}};
    game.GoToMainMenu();
    EXPECT_TRUE(The<QRV::TaskTime>().isClaimed());
}

TEST_P(DailySharkScenario, ARunCountsAndPastFiveTheMenuStartsTheNewDayBehindTheSpinner) {
    AllowTheFirstChargeQueue();
    Game::Session([this] {
        Game game{{.device = hands.Hardware()}};
        game.GoToMainMenu();
        game.StartRun();
        game.EndRun();
        game.GoToMainMenu();
        EXPECT_EQ(The<QRV::TaskPlay>().Value(), 1);
        // Opens the tasks once on the old day, so the later opening is the one that meets the
        // change of day.
        OpenTheTasks(game);
        BackToTheMainMenu(game);

        // The new day starts at five, and this is one minute past it.
        ClockTo(5, 1);
        RunSeconds(1);
        // The flag covers the whole opening. OpenTheTasks returns only after the spinner is off,
        // so all of its frames fall inside.
        watchingTheDailySpinner = true;
        OpenTheTasks(game);
        watchingTheDailySpinner = false;
        EXPECT_EQ(dailySpinnerFrames, 2);
        EXPECT_EQ(The<QRV::TaskPlay>().Value(), 0);
        // The change of day must clear the claims of all tasks, not just reset the play count.
        for (const Handle<QRV::Task>& task : Tasks().Tasks()) EXPECT_FALSE(task->isClaimed()) << task->TID();
    });
    Game game{{.device = hands.Hardware()}};
    game.GoToMainMenu();
    EXPECT_EQ(The<QRV::TaskPlay>().Value(), 0) << "the new day was saved";
}

TEST(DailySharkButton, IsHiddenBeforeTheFirstRunAndOffersItsOfflineFaceWithoutTheRegionalClock) {
    Game game;
    game.GoToMainMenu();
    // The count is changed while the main menu is already up, so backMain is called to enter it
    // again under the new value.
    TarvoAnalytics::m_GameLoopCount = 0;
    MenuManager::Instance()->backMain(SharkType::reef);
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
    RunSeconds(1);
    EXPECT_FALSE(UiInput::Find("BtnDailyShark"));

    TarvoAnalytics::m_GameLoopCount = 1;
    // Away for longer than the clock is trusted, and the server's time refused when it is asked again.
    standins::Servers::Fail("servertime", standins::Failure::Refuse);
    // The failing answer is set before this pause. Eleven seconds pass while paused, and on return
    // the clock is asked for again and refused, which clears isReady.
    Application::SetPaused(true);
    Clock::Advance(11);
    Application::SetPaused(false);
    game.WaitUntil("the clock lost", [] { return !QRV::ServerTimeManager::Instance()->isReady; });
    MenuManager::Instance()->backMain(SharkType::reef);
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
    RunSeconds(1);
    UiInput::Tap("BtnDailySharkOffline");
    game.WaitUntil("the message", [] { return PopupManager::Instance()->IsPopupShowing(); });
    const std::string needNet = Localization::instance()->Get("QRV_SHARKDAILY_MSG_NEEDNET");
    // The popup is recognised by its localized text, since the wait above only shows that some
    // popup is open.
    EXPECT_TRUE(std::ranges::any_of(FindComponents<Label>(),
                                    [&](const Handle<Label>& label) { return label->GetText() == needNet; }));
    game.Screenshot("dailyshark-offline");
}
