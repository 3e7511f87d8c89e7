/*
 * Follows a leaderboard score all the way round: typed into the open panel, held by the current
 * live event, submitted to the server and read back from the leaderboard popup. The test works
 * through widgets with taps and typing, so the panel must be open and its rows built before a row
 * can be found.
 */
#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugPanelPopups.h"
#include "debug/panel/InitialDebugPanelInstaller.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Format.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/LogLines.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"

namespace MorvaneDebugPanel {
namespace {

/// The main menu with the general sections installed and the panel open on them.
class LiveEventsSectionTest : public testing::Test {
protected:
    LiveEventsSectionTest() {
        game.GoToMainMenu();
        Instantiate(Resources::Load<GameObject>("MorvaneDebugPanel/InitialDebugPanelInstaller"),
                    GUIRoot::Instance()->m_debugLayer)
            ->GetComponent<InitialDebugPanelInstaller>()
            ->Install();
        UiInput::Press(Key::F1);
        // Gives the panel time to open and build the widgets that Row searches.
        RunFrames(5);
    }

    // Only rows that have a widget are found; for others the result is null.
    static Handle<DebugActionWidget> Row(std::string_view name) {
        for (const auto& [action, widget] : MDebugPanel::Instance().ActionsData().Widgets) {
            if (action->Name() == name) return widget;
        }
        return nullptr;
    }

    Game game;
};

TEST_F(LiveEventsSectionTest, TheCurrentEventsIdShowsAndAScoreSetAndPostedThereReachesTheServer) {
    Tarvo::LiveEventsManager* manager = Tarvo::LiveEventsManager::Instance();
    ASSERT_TRUE(manager->HasCurrentLiveEvent());
    const Ref<Tarvo::LiveEvent> event = manager->CurrentLiveEvent();
    ASSERT_TRUE(Row("Id: " + event->EventId()));

    const Handle<InputField> field = Row("Score").As<LongSelectorDebugActionWidget>()->InputField;
    UiInput::Tap(field->GetGameObject());
    UiInput::Type("4321");
    // No confirming key is sent: typing and a frame are enough for the event to take the score.
    RunFrames();
    EXPECT_EQ(event->ScoreToPost(), 4321);

    // Listening starts before the tap, so the line written when the post completes is caught.
    LogLines log;
    // Waiting for a rise above this count keeps earlier submissions from satisfying the wait.
    const int posted = standins::Servers::CountOf("ZQX/Submit");
    UiInput::Tap(Row("Post Laderboard Score")->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return standins::Servers::CountOf("ZQX/Submit") > posted; }));
    // The count rises with the request, so a few more frames let the answer come back and be
    // logged.
    RunFrames(5);
    const std::vector<std::string> lines = log.Take();
    EXPECT_NE(std::ranges::find(lines, "Score posted: True"), lines.end());

    // The server ranks the player with that score, as "Show Leaderboard" lists.
    UiInput::Tap(Row("Show Leaderboard")->GetGameObject());
    Handle<LargeTextPopup> popup;
    // The popup can exist before its text arrives, so the wait asks for both.
    ASSERT_TRUE(RunUntil([&popup] {
        popup = GUIRoot::Instance()->m_debugLayer->GetComponentInChildren<LargeTextPopup>();
        return popup && !popup->TextLabel->GetText().empty();
    }));
    // The line break after the score ends the match, so 43210 would not pass for 4321.
    EXPECT_NE(popup->TextLabel->GetText().find(Concat(manager->GetDisplayName(), " 4321\n")), std::string::npos)
        << popup->TextLabel->GetText().substr(0, 300);
}

}  // namespace
}  // namespace MorvaneDebugPanel
