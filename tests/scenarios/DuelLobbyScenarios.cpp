#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/duel/Menu_PVP.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/shell/widgets/Tween.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"

namespace {

using enum Hands::Device;

Handle<Menu_PVP> Lobby() { return FindComponent<Menu_PVP>(); }
SharkStats& DuelSharks() { return *SharkStats::OfRoot(); }

void OwnForDuels(SharkType shark) {
    SharkProgress& progress = DuelSharks().GetStats(shark)->m_progress;
    progress.buyLocked = progress.playLocked = false;
}

/// A new player with hands of one kind, on the main menu after the first run, who owns the mako.
class DuelLobby : public testing::TestWithParam<Hands::Device> {
protected:
    void OpenTheLobby() {
        game.GoToMainMenu();
        OwnForDuels(SharkType::mako);
        RunSeconds(1);
        hands.Press("BtnDuel");
        game.WaitUntil("the lobby's cards", [] {
            return Lobby() && Lobby()->m_EnterGridAnimation->GetGameObject()->ActiveInHierarchy() &&
                   !Lobby()->m_textCostAmountCoins->GetText().empty();
        });
        RunSeconds(1);
    }

    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, DuelLobby, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(DuelLobby, ShowsTheMakosWagerRewardAndPointsAndGoesBack) {
    OpenTheLobby();
    game.Screenshot("duel-lobby");
    const Handle<Menu_PVP> lobby = Lobby();
    EXPECT_EQ(SharksCarouselManager::Instance()->ActiveShark, SharkType::mako);
    const Ref<QRV::QRVPvpSharkConfig> mako = QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako);
    ASSERT_TRUE(mako);
    EXPECT_EQ(lobby->m_textCostAmountCoins->GetText(), ToText(mako->coinCost(), "N0"));
    EXPECT_EQ(lobby->m_textRewardAmountCoins->GetText(), ToText(mako->coinReward(), "N0"));
    EXPECT_EQ(lobby->m_textPointCoins->GetText(), ToText(mako->pointCoin(), "N0"));
    EXPECT_EQ(lobby->m_textCostAmountGems->GetText(), ToText(mako->gemCost(), "N0"));
    EXPECT_FALSE(lobby->arrowLeft->ActiveSelf());
    EXPECT_FALSE(lobby->arrowRight->ActiveSelf());

    QRV::PVPUIManager::isPVP = true;
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !Lobby(); });
    EXPECT_FALSE(QRV::PVPUIManager::isPVP);
}
