#include "analytics/support/MorvCustomerSupport.h"
#include "analytics/telemetry/OvrixManager.h"
#include "services/platform/CareDeskManager.h"
#include "standins/device/SupportDesk.h"
#include "support/Game.h"
#include "ui/framework/GUIRoot.h"

namespace {

int DesksOpened() {
    int opened = 0;
    // The comparison adds 1 for a showFAQs call and 0 for another method.
    for (const standins::SupportDeskCall& call : standins::SupportDeskCalls()) opened += call.method == "showFAQs";
    return opened;
}

}  // namespace

TEST(SupportLauncher, OpensTheDeskOnceForTwoQuickLaunchesWithThePlayersIds) {
    Game game;
    game.GoToMainMenu();
    MorvCustomerSupport& support = *MorvCustomerSupport::Instance();
    const int before = DesksOpened();
    support.ShowDialog();
    RunSeconds(0.2);
    // Only 0.2 seconds after the first launch, this one is ignored.
    support.ShowDialog();
    EXPECT_EQ(DesksOpened(), before + 1);

    const CareDeskManager& desk = *support.mCareDeskManager;
    EXPECT_EQ(desk.environment, "PROD");
    EXPECT_EQ(desk.inGamePlayerID, "OvrixProfileID(" + OvrixManager::OvrixProfileID() + ")");
    EXPECT_EQ(desk.misc, "CloudSaveID(CloudSaveNotEnabled),store(GooglePlay)");
    EXPECT_FALSE(desk.payer);

    RunSeconds(0.5);
    EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled());
    // The ids are read anew on a launch, so the changed profile id reaches the desk with the next
    // one.
    OvrixManager::SetOvrixProfileID("p7");
    support.ShowDialog();
    EXPECT_EQ(DesksOpened(), before + 2);
    EXPECT_EQ(support.mCareDeskManager->ovrixID, "p7");
    EXPECT_EQ(support.mCareDeskManager->inGamePlayerID, "OvrixProfileID(p7)");
}
