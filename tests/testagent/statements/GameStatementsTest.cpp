#include "testagent/statements/GameStatements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "engine/scene/Transform.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "testagent/statements/StatementRunner.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"
#include "ui/transitions/Transition.h"

namespace {

using Probex::Utilities::EditorTesting::Parameter;
using Probex::Utilities::EditorTesting::StatementRunner;

/// Runs a game statement's phases at once in the editor's way, and keeps what it handed over.
class GameStatementTry {
public:
    GameStatementTry() : m_runner(engine::GameObject::Create("Runner")->AddComponent<StatementRunner>()) {}

    template <class Statement>
    std::string Run(std::vector<Parameter> parameters = {}) {
        Statement statement(nullptr, false);
        statement.editorToolOverride = true;
        statement.parameters = std::move(parameters);
        statement.runner = m_runner.Get();
        m_runner->failed = false;
        m_runner->output.clear();
        statement.Initialize();
        statement.Run();
        m_runner->completed = false;  // the runner stays idle in the frames that follow
        if (m_runner->HasFailed()) return "failed";
        for (const Parameter& result : m_runner->output) {
            if (result.Name == "outVar") return result.Value;
        }
        return "";
    }

private:
    engine::Handle<StatementRunner> m_runner;
};

Parameter Word(std::string name, std::string value) { return {std::move(name), "", std::move(value), "word", {}}; }

namespace ZQE = Probex::Statements::ZQE;

TEST(GameStatements, InTheMenuBalancesAreSetAndSharkNamesAreReadExactly) {
    Game game;
    game.GoToMainMenu();
    GameStatementTry statements;

    Rozu::_Instance->_SharkStats->Currency = 50000;
    EXPECT_EQ(statements.Run<ZQE::Cheats::AddCurrency>(), "");
    EXPECT_EQ(statements.Run<ZQE::GetCoins>(), "10000");
    EXPECT_EQ(statements.Run<ZQE::GetGems>(), "10000");

    EXPECT_EQ(statements.Run<ZQE::Menu::SelectShark>({Word("sku", "Tiger")}), "failed");
    EXPECT_EQ(statements.Run<ZQE::Menu::SelectShark>({Word("sku", "99")}), "failed");
    EXPECT_EQ(statements.Run<ZQE::General::GetBaseShark>({Word("sku", "mosasaurEvolved")}), "mosasaur");
    EXPECT_EQ(statements.Run<ZQE::General::GetBaseShark>({Word("sku", "mosasaur")}), "failed");
    EXPECT_EQ(statements.Run<ZQE::General::GetSharkState>({Word("shark", "reef")}), "True");
    EXPECT_EQ(statements.Run<ZQE::Game::Player::SetAutoplay>({Word("status", " yes ")}), "failed");

    BuyingProgress::m_dontAskConfirmBuy = true;
    EXPECT_EQ(statements.Run<ZQE::Menu::Options::CheckPurchaseActive>(), "False");
    EXPECT_EQ(statements.Run<ZQE::Menu::Options::CheckSoundActive>(),
              Rozu::_Instance->_SoundPlayer->IsSoundMuted() ? "False" : "True");
    EXPECT_EQ(statements.Run<ZQE::Menu::Shop::CheckCurrentPrice>({Word("gameObject", "NoSuchOffer")}), "failed");
    EXPECT_EQ(statements.Run<ZQE::General::CheckObjectOnScene>({Word("name", "NoSuchObject")}), "False");

    // A baby shark is named after the base shark and worn by the one selected, which a player can play; a novelty
    // shark gets none.
    SharkStats& stats = *Rozu::_Instance->_SharkStats;
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    stats.currentShark = SharkType::hammerheadEvolved;
    stats.GetStats(SharkType::hammerheadEvolved)->m_progress.playLocked = false;
    EXPECT_EQ(statements.Run<ZQE::Menu::Equip::EquipSelectedBaby>(), "");
    EXPECT_TRUE(inventory.IsEquipped(SharkType::hammerheadEvolved, "Baby Hammer"));
    EXPECT_FALSE(inventory.IsEquipped(SharkType::hammerhead, "Baby Hammer"));
    stats.currentShark = SharkType::horror;
    const int before = inventory.GetItemQuantity("Baby Horror");
    EXPECT_EQ(statements.Run<ZQE::Menu::Equip::EquipSelectedBaby>(), "");
    EXPECT_EQ(inventory.GetItemQuantity("Baby Horror"), before);

    // Outside a run there is no player to find.
    EXPECT_EQ(statements.Run<ZQE::GetPlayer>(), "failed");
    EXPECT_EQ(statements.Run<ZQE::KillPlayer>(), "failed");
}

TEST(GameStatements, InARunThePlayerIsNamedReadMovedAtOnceAndKilled) {
    Game game;
    game.StartRun();
    GameStatementTry statements;
    const auto player = GameLogic::player();
    ASSERT_TRUE(player);

    EXPECT_EQ(statements.Run<ZQE::GetPlayer>(), player->GetGameObject()->Name());
    player->SetHealthPower(37.9f);
    EXPECT_EQ(statements.Run<ZQE::GetValueFromPlayer>({Word("getVar", "healthPower")}), "37");
    EXPECT_EQ(statements.Run<ZQE::GetValueFromPlayer>({Word("getVar", "noSuchField")}), "failed");

    const std::string area = statements.Run<ZQE::Game::Gameplay::GetCurrentArea>();
    EXPECT_EQ(statements.Run<ZQE::Game::Gameplay::GoToTitanic>(), "");
    EXPECT_FLOAT_EQ(player->GetTransform()->Position().x, -12);
    EXPECT_FLOAT_EQ(player->GetTransform()->Position().y, -21);
    EXPECT_EQ(statements.Run<ZQE::Game::Gameplay::GetCurrentArea>(), area);

    EXPECT_EQ(statements.Run<ZQE::Game::Player::SetAutoplay>({Word("status", " TRUE ")}), "");
    EXPECT_EQ(statements.Run<ZQE::ActivateGodMode>(), "");
    EXPECT_TRUE(player->IsGodMode);
    EXPECT_EQ(statements.Run<ZQE::KillPlayer>(), "");
    EXPECT_FLOAT_EQ(player->healthPower(), 0);
}

// A passage into another area gives the shark god mode while it lasts and ends it on arrival; the god mode of the
// statement outlasts it, and the shark loses no health after it.
TEST(GameStatements, GodModeOutlastsAPassageIntoAnotherArea) {
    Game game({.development = true});
    game.StartRun();
    GameStatementTry statements;
    AreaTransitionManager& areas = *AreaTransitionManager::Instance();
    const auto travel = [&](Area area) {
        areas.CreateVortexAreaTransition(areas.GetAreaTransition(area), false, GameLogic::player()->position(), {})
            ->Begin();
        game.WaitUntil(EnumName(area), [&] {
            return areas.currentArea() == area && !areas.currentTransition() && !GameLogic::player()->isInCinematic();
        });
    };
    travel(Area::Titanic);
    EXPECT_FALSE(GameLogic::player()->IsGodMode) << "the passage ends the god mode that it gave";

    EXPECT_EQ(statements.Run<ZQE::ActivateGodMode>(), "");
    travel(Area::MainMap);
    EXPECT_TRUE(GameLogic::player()->IsGodMode);
    const float health = GameLogic::player()->healthPower();
    RunSeconds(5);
    EXPECT_GE(GameLogic::player()->healthPower(), health);
}

// A run can be left as soon as its shark is there, while the run is still being set going (the controls' explanation
// of a first run is yet to come). The menu comes up clean: no error, no failure notice.
TEST(GameStatements, ARunLeftAsSoonAsItsSharkIsThereEndsInTheMenu) {
    Game game;
    game.WaitFor(Game::State::InFrontEnd);
    game.WaitUntil("the title", [] { return UiInput::CanReach("BtnPlay"); });
    UiInput::Tap("BtnPlay");
    game.WaitUntil("the shark", [] { return static_cast<bool>(GameLogic::player()); });
    GameStatementTry statements;
    EXPECT_EQ(statements.Run<Probex::ZQE::Menu::Main::TriggerRunRecovery>(), "");
    game.WaitFor(Game::State::InFrontEnd);
    RunSeconds(3);
    EXPECT_FALSE(FailureNotice::IsShowing());
    EXPECT_EQ(Rozu::_FlowManager->State, Game::State::InFrontEnd);
}

}  // namespace
