/*
 * Declares one class per script command, each a VantorScriptStatement whose Run does the command's
 * work. A class that takes part in the initialising step also overrides Initialize, and its fields
 * give it a place to keep values between that call and Run. The nested namespaces are part of each
 * class's qualified name, so moving a class between them changes that name. A local macro writes
 * out the repeated class shape and is undefined at the end, so including this header leaves no
 * macro behind.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "sharks/SharkType.h"
#include "testagent/statements/VantorScriptStatement.h"

// Forward declarations are enough because these types are only named below, as the target of a
// Handle and of a pointer. Code that reaches into either type needs its full definition.
class UIMenu_Main;
struct SharkProgress;

/// The statements that read and steer this game: balances, the player shark, areas, sharks and the equipment panel.
namespace Probex::ZQE::Menu::Main {

// Written out by hand, with the same shape that the macro below gives to a statement without extra
// members.
class TriggerRunRecovery : public VantorScriptStatement {
public:
    using VantorScriptStatement::VantorScriptStatement;
    void Run() override;
};

}  // namespace Probex::ZQE::Menu::Main

namespace Probex::Statements::ZQE {

// Makes a statement class with the inherited constructors and a Run override. Whatever follows the
// class name is pasted in as further members, and commas inside it survive because __VA_ARGS__
// puts them back. The members land after the public label, so they are public unless the argument
// switches access itself, as ReturnOffer does for m_offerFound. The expansion already ends in a
// semicolon, so uses of the macro carry none.
#define PROBEX_GAME_STATEMENT(Class, ...)                   \
    class Class : public VantorScriptStatement {            \
    public:                                                 \
        using VantorScriptStatement::VantorScriptStatement; \
        void Run() override;                                \
        __VA_ARGS__                                         \
    };

PROBEX_GAME_STATEMENT(ActivateGodMode)
PROBEX_GAME_STATEMENT(GetPlayer)
PROBEX_GAME_STATEMENT(GetValueFromPlayer, void Initialize() override; std::string getVar;)
PROBEX_GAME_STATEMENT(KillPlayer)
PROBEX_GAME_STATEMENT(GetCoins)
PROBEX_GAME_STATEMENT(GetGems)
PROBEX_GAME_STATEMENT(CheckEquippedItem, void Initialize() override; std::string sku;)
PROBEX_GAME_STATEMENT(SearchItemShop, void Initialize() override; std::string sText;
                      engine::Handle<engine::GameObject> pool;)

}  // namespace Probex::Statements::ZQE

namespace Probex::Statements::ZQE::Cheats {
PROBEX_GAME_STATEMENT(AddCurrency)
PROBEX_GAME_STATEMENT(UnlockAllSharks)
}  // namespace Probex::Statements::ZQE::Cheats

namespace Probex::Statements::ZQE::Menu {
// The shark starts as SharkType::none, so an instance holds a defined value even before Initialize
// has run.
PROBEX_GAME_STATEMENT(SelectShark, void Initialize() override; std::string sku; SharkType shark = SharkType::none;
                      engine::Handle<UIMenu_Main> menu;)
}  // namespace Probex::Statements::ZQE::Menu

namespace Probex::Statements::ZQE::Menu::Shop {
PROBEX_GAME_STATEMENT(CheckCurrentPrice, void Initialize() override; std::string obj;)
}  // namespace Probex::Statements::ZQE::Menu::Shop

namespace Probex::Statements::ZQE::Menu::Options {
PROBEX_GAME_STATEMENT(CheckPurchaseActive)
PROBEX_GAME_STATEMENT(CheckSoundActive)
PROBEX_GAME_STATEMENT(ReduvIvudirodActive)
PROBEX_GAME_STATEMENT(SwitchReduvIvudirodToggle)
}  // namespace Probex::Statements::ZQE::Menu::Options

namespace Probex::Statements::ZQE::Menu::Equip {
PROBEX_GAME_STATEMENT(CheckBoughtItem, void Initialize() override; std::string sku;)
PROBEX_GAME_STATEMENT(FindEquipButton, void Initialize() override; std::string name;
                      engine::Handle<engine::GameObject> pool;)
PROBEX_GAME_STATEMENT(EquipSelectedBaby, void Initialize() override; SharkType shark = SharkType::none;
                      SharkType equipToShark = SharkType::none;)
}  // namespace Probex::Statements::ZQE::Menu::Equip

namespace Probex::Statements::ZQE::General {
// In GetSharkState below, progress is a raw pointer to const: the statement can read the record
// through it but not change it. It starts null, so it has to be set before it is followed.
PROBEX_GAME_STATEMENT(CheckLiveEvent)
PROBEX_GAME_STATEMENT(CheckObjectOnScene, void Initialize() override; std::string name;)
PROBEX_GAME_STATEMENT(GetBaseShark, void Initialize() override; std::string sku; SharkType sharkType = SharkType::none;
                      SharkType baseShark = SharkType::none;)
PROBEX_GAME_STATEMENT(GetSharkState, void Initialize() override; std::string shark;
                      SharkType sharkType = SharkType::none; const SharkProgress* progress = nullptr;)
}  // namespace Probex::Statements::ZQE::General

namespace Probex::Statements::ZQE::Game::Player {
PROBEX_GAME_STATEMENT(SetAutoplay, void Initialize() override; std::string status; bool bStatus = false;)
}  // namespace Probex::Statements::ZQE::Game::Player

namespace Probex::Statements::ZQE::Game::LiveOps {
PROBEX_GAME_STATEMENT(CheckOffers, void Initialize() override;)
PROBEX_GAME_STATEMENT(ReturnDiscounts, void Initialize() override; std::vector<SharkType> sharksDiscounted;
                      std::vector<std::string> parsedDiscounts;)
PROBEX_GAME_STATEMENT(ReturnOffer, void Initialize() override; int idx = 0; std::vector<std::string> rewardsList;
                      std::vector<std::string> rewards; private : bool m_offerFound = false;)
}  // namespace Probex::Statements::ZQE::Game::LiveOps

namespace Probex::Statements::ZQE::Game::Gameplay {
PROBEX_GAME_STATEMENT(GetCurrentArea)
PROBEX_GAME_STATEMENT(GoToTitanic)
PROBEX_GAME_STATEMENT(GoToVolcano)
PROBEX_GAME_STATEMENT(TeleportXY, void Initialize() override; int x = 0; int y = 0;)
}  // namespace Probex::Statements::ZQE::Game::Gameplay

#undef PROBEX_GAME_STATEMENT
