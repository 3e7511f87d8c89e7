/*
 * Connects test script sentences to the running game: the SCRIPT_STATEMENT lines tie a statement
 * class to its name and sentence, and the classes then read or change game state. Initialize
 * copies the script's arguments into fields, and in several statements also looks up scene objects
 * or offers, so it has to come before Run. Run does the work, puts a result into "outVar" where
 * the sentence has one, and ends in SetCompleted, SetFailed or an exception. The game is reached
 * through shared globals such as Rozu::_Instance and GameLogic::player(), which the small helpers
 * at the top check for null before handing out a reference.
 */
#include "testagent/statements/GameStatements.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/extensions/TransformExtensions.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/invaders/Popup_ReduvIvudirodConfig.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/UIIAPInfoView.h"
#include "testagent/utilities/ProbexHelper.h"

namespace Probex {
namespace {

using engine::Handle;

// The path has to match the scene hierarchy name for name, "(Clone)" included. If the panel is not
// found under it, CardButtons throws when the statement runs.
constexpr const char* kEquipPanelContent =
    "GUIRoot/Canvas/MenusLayer/Menu_main(Clone)/ContentSharkEquip/EquipPanel/ItemsArea/Scroll View/Content";
// Paths below a card's root button, tried in this order by FindEquipButton; the first one that
// exists and is active wins.
constexpr const char* kEquipButtons[] = {"Card/BtnToggle", "Card/BtnWear", "Card/BtnTakeOff"};

/// A member's name or number; any other text or number is refused.
SharkType ParseSharkTypeName(const std::string& text) {
    const auto parsed = engine::TryParseEnum<SharkType>(text);
    // A number can parse without belonging to a member. Its name then comes back empty or as
    // digits, and both forms are refused here, so callers get a value that has a real name.
    if (!parsed || engine::EnumName(*parsed).empty() || engine::TryParseInt(engine::EnumName(*parsed))) {
        throw engine::ArgumentError("Requested value '" + text + "' was not found.");
    }
    return *parsed;
}

// Throws instead of returning null. GetValueFromPlayer and KillPlayer turn that into SetFailed,
// while ActivateGodMode, SetAutoplay and the teleports let the exception leave Run.
Tarvo::Player& ThePlayer() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player) throw engine::NullError("There is no player outside a run");
    return *player;
}

// Needs the game to be set up but no run in progress, so the menu statements can use it too. The
// reference is fetched anew for each use and is not kept in a field.
SharkStats& TheSharkStats() {
    if (!Rozu::_Instance || !Rozu::_Instance->_SharkStats) throw engine::NullError("The game is not set up");
    return *Rozu::_Instance->_SharkStats;
}

InventoryManager& TheInventory() {
    if (!Rozu::_Instance || !Rozu::_Instance->_InventoryManager) throw engine::NullError("The game is not set up");
    return *Rozu::_Instance->_InventoryManager;
}

// Called from Initialize by the statements that search the panel, so the panel has to be in the
// scene by then; opening it between Initialize and Run is too late.
Handle<engine::GameObject> EquipPanelContent() { return engine::GameObject::Find(kEquipPanelContent); }

/// The shown name of an item card's root button; none when the button is no card.
std::optional<std::string> CardName(const engine::GameObject& button) {
    // The title path is what makes a button a card. A missing path gives no value, whereas a card
    // whose title has no label gives an empty name and still counts as a card.
    const auto name = button.GetTransform()->Find("Card/Title/ItemName");
    if (!name) return std::nullopt;
    // Inactive labels are included, so a card keeps its name even while its title label is hidden.
    const auto label = name->GetComponentInChildren<engine::Label>(engine::Inactive::Include);
    return label ? label->GetText() : std::string();
}

/// The card buttons of the equipment panel, in hierarchy order.
std::vector<Handle<engine::GameObject>> CardButtons(const Handle<engine::GameObject>& pool) {
    if (!pool) throw engine::NullError("The equipment panel is not shown");
    std::vector<Handle<engine::GameObject>> buttons;
    for (const auto& button : pool->GetComponentsInChildren<engine::Button>()) {
        // Two filters: the button must be active and enabled, and it must have the card title
        // below it. Other buttons inside the panel lack that title and drop out.
        if (button->IsActiveAndEnabled() && CardName(*button->GetGameObject()))
            buttons.push_back(button->GetGameObject());
    }
    return buttons;
}

// Throws outside a run, before anything moves, so a teleport statement is not marked completed in
// that case.
void MovePlayer(float x, float y) { Tarvo::TransformExtensions::SetPositionXY(ThePlayer().GetTransform(), x, y); }

}  // namespace

// The arguments are the class, its registered name and the sentence. The names in brackets are the
// keys that the class passes to GetString, GetDouble and the Set calls, as "locX" in TeleportXY,
// so both sides must be renamed together. The sentence need not start with the class name:
// ReturnOffer is written "ReturnOffersRewards of idx". This first class lies outside the
// Statements namespace, and its registered name lacks that part as well.
SCRIPT_STATEMENT(ZQE::Menu::Main::TriggerRunRecovery, "Probex.ZQE.Menu.Main.TriggerRunRecovery", "TriggerRunRecovery");
SCRIPT_STATEMENT(Statements::ZQE::ActivateGodMode, "Probex.Statements.ZQE.ActivateGodMode", "ActivateGodMode");
SCRIPT_STATEMENT(Statements::ZQE::GetPlayer, "Probex.Statements.ZQE.GetPlayer",
                 "getPlayer and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::GetValueFromPlayer, "Probex.Statements.ZQE.GetValueFromPlayer",
                 "getValueFromPlayer (getVar:string) and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::KillPlayer, "Probex.Statements.ZQE.KillPlayer", "KillPlayer");
SCRIPT_STATEMENT(Statements::ZQE::GetCoins, "Probex.Statements.ZQE.GetCoins",
                 "GetCoins and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::GetGems, "Probex.Statements.ZQE.GetGems",
                 "GetGems and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::CheckEquippedItem, "Probex.Statements.ZQE.CheckEquippedItem",
                 "CheckEquippedItem (sku:string) and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::SearchItemShop, "Probex.Statements.ZQE.SearchItemShop",
                 "SearchItemShop (sText:string) and store GameObject into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Cheats::AddCurrency, "Probex.Statements.ZQE.Cheats.AddCurrency", "AddCurrency");
SCRIPT_STATEMENT(Statements::ZQE::Cheats::UnlockAllSharks, "Probex.Statements.ZQE.Cheats.UnlockAllSharks",
                 "UnlockAllSharks");
SCRIPT_STATEMENT(Statements::ZQE::Menu::SelectShark, "Probex.Statements.ZQE.Menu.SelectShark",
                 "SelectShark (sku:string)");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Shop::CheckCurrentPrice, "Probex.Statements.ZQE.Menu.Shop.CheckCurrentPrice",
                 "CheckCurrentPrice of (gameObject:string) and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Options::CheckPurchaseActive,
                 "Probex.Statements.ZQE.Menu.Options.CheckPurchaseActive",
                 "CheckPurchaseActive and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Options::CheckSoundActive,
                 "Probex.Statements.ZQE.Menu.Options.CheckSoundActive",
                 "CheckSoundActive and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Options::ReduvIvudirodActive,
                 "Probex.Statements.ZQE.Menu.Options.ReduvIvudirodActive",
                 "ReduvIvudirodActive and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Options::SwitchReduvIvudirodToggle,
                 "Probex.Statements.ZQE.Menu.Options.SwitchReduvIvudirodToggle", "SwitchReduvIvudirodToggle");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Equip::CheckBoughtItem, "Probex.Statements.ZQE.Menu.Equip.CheckBoughtItem",
                 "CheckBoughtItem (sku:string) and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Equip::FindEquipButton, "Probex.Statements.ZQE.Menu.Equip.FindEquipButton",
                 "FindEquipButton (name:string) and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Menu::Equip::EquipSelectedBaby, "Probex.Statements.ZQE.Menu.Equip.EquipSelectedBaby",
                 "EquipSelectedBaby");
SCRIPT_STATEMENT(Statements::ZQE::General::CheckLiveEvent, "Probex.Statements.ZQE.General.CheckLiveEvent",
                 "CheckLiveEvent and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::General::CheckObjectOnScene, "Probex.Statements.ZQE.General.CheckObjectOnScene",
                 "CheckObjectOnScene (name:string) exists and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::General::GetBaseShark, "Probex.Statements.ZQE.General.GetBaseShark",
                 "GetBaseShark of (sku:string) and store the result into (outVar:json)");
SCRIPT_STATEMENT(Statements::ZQE::General::GetSharkState, "Probex.Statements.ZQE.General.GetSharkState",
                 "GetSharkState of shark (shark:string) and store the result into (outVar:json)");
SCRIPT_STATEMENT(Statements::ZQE::Game::Player::SetAutoplay, "Probex.Statements.ZQE.Game.Player.SetAutoplay",
                 "SetAutoplay (status:string)");
SCRIPT_STATEMENT(Statements::ZQE::Game::LiveOps::CheckOffers, "Probex.Statements.ZQE.Game.LiveOps.CheckOffers",
                 "CheckOffers and store the result into (outVar:variable)");
SCRIPT_STATEMENT(Statements::ZQE::Game::LiveOps::ReturnDiscounts, "Probex.Statements.ZQE.Game.LiveOps.ReturnDiscounts",
                 "ReturnDiscounts and store the result into (outVar:json)");
SCRIPT_STATEMENT(Statements::ZQE::Game::LiveOps::ReturnOffer, "Probex.Statements.ZQE.Game.LiveOps.ReturnOffer",
                 "ReturnOffersRewards of idx (num:real) and store the result into (outVar:json)");
SCRIPT_STATEMENT(Statements::ZQE::Game::Gameplay::GetCurrentArea, "Probex.Statements.ZQE.Game.Gameplay.GetCurrentArea",
                 "GetCurrentArea and store the result into (outVar:string)");
SCRIPT_STATEMENT(Statements::ZQE::Game::Gameplay::GoToTitanic, "Probex.Statements.ZQE.Game.Gameplay.GoToTitanic",
                 "GoToTitanic");
SCRIPT_STATEMENT(Statements::ZQE::Game::Gameplay::GoToVolcano, "Probex.Statements.ZQE.Game.Gameplay.GoToVolcano",
                 "GoToVolcano");
SCRIPT_STATEMENT(Statements::ZQE::Game::Gameplay::TeleportXY, "Probex.Statements.ZQE.Game.Gameplay.TeleportXY",
                 "TeleportXY to (locX:real),(locY:real)");

namespace ZQE::Menu::Main {

// Completes as soon as the launch call returns; it does not check that the front end has been
// reached.
void TriggerRunRecovery::Run() {
    if (!Rozu::_FlowManager) throw engine::NullError("The game's flow is not set up");
    Rozu::_FlowManager->Launch_FrontEnd_FromGameplay();
    SetCompleted();
}

}  // namespace ZQE::Menu::Main

namespace Statements::ZQE {

void ActivateGodMode::Run() {
    // The player is fetched first, so outside a run the exception comes before any of the flags
    // below has changed.
    Tarvo::Player& player = ThePlayer();
    player.IsGodMode = true;
    // Infinite boost is switched off explicitly, so a boost mode left on earlier does not stay on
    // together with god mode.
    player.IsInfiniteBoostMode = false;
    PlatformDebug::Instance()->m_isPlayerInvulnerable = true;
    SetCompleted();
}

void GetPlayer::Run() {
    const auto players = engine::FindComponents<Tarvo::Player>();
    // No player and several players end in the same failure; the result is written for exactly
    // one.
    if (players.size() != 1) return SetFailed("More than 1 or no players have been found in the scene");
    // The script gets the object's name, not a reference to the object.
    SetString("outVar", players.front()->GetGameObject()->Name());
    SetCompleted();
}

void GetValueFromPlayer::Initialize() {
    // The base class is initialized before the arguments are read; all Initialize overrides here
    // keep that order.
    VantorScriptStatement::Initialize();
    getVar = GetString("getVar");
}

void GetValueFromPlayer::Run() {
    // Built ahead of the try block because two paths use it: no matching field, and any exception,
    // including the one thrown when there is no player.
    const std::string failure = "Can't find any Field called " + getVar + " in Player";
    try {
        Tarvo::Player& player = ThePlayer();
        // Health is answered through its accessor and not by the field search below. The fraction
        // is cut off towards zero, so 87.9 is stored as 87.
        if (getVar == "healthPower") {
            SetDouble("outVar", std::trunc(player.healthPower()));
            return SetCompleted();
        }
        const engine::TypeInfo& type = player.GetType();
        // The search goes from the player's actual type up through its bases, so a field of a
        // derived type hides a base field of the same name.
        for (const engine::TypeInfo* level = &type; level; level = level->base) {
            for (const engine::FieldInfo& field : level->fields) {
                // A field without a write operation is passed over and the search goes on, so a
                // readable field of the same name in a base can still answer.
                if (field.name != getVar || !field.ops->write) continue;
                // A field's offset counts from the start of the type that declares it, which need
                // not be the address of the whole object. The pointer is therefore first converted
                // to the actual type and then moved up one base at a time. A field found two
                // levels up takes two toBase steps before its offset is added.
                void* self = type.fromObject(&player);
                for (const engine::TypeInfo* up = &type; up != level; up = up->base) self = up->toBase(self);
                const engine::Data value = field.ops->write(static_cast<char*>(self) + field.offset);
                // Lists, objects and empty values have no plain text form here: the variable
                // becomes empty and the statement still completes.
                SetString("outVar", value && value.IsScalar() ? value.Text() : std::string());
                return SetCompleted();
            }
        }
        SetFailed(failure);
    } catch (const std::exception&) {
        SetFailed(failure);
    }
}

void KillPlayer::Run() {
    try {
        ThePlayer().SetHealthPower(0);
        // Reached only if the health change did not throw; every standard exception from the block
        // becomes the one failure below.
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed("Could not find Player");
    }
}

void GetCoins::Run() {
    try {
        SetDouble("outVar", TheSharkStats().Currency);
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed("Could not find Player");
    }
}

void GetGems::Run() {
    try {
        SetDouble("outVar", TheSharkStats().PremiumCurrency);
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed("Could not find Player");
    }
}

void CheckEquippedItem::Initialize() {
    VantorScriptStatement::Initialize();
    sku = GetString("sku");
}

void CheckEquippedItem::Run() {
    // The shark is the one selected when Run executes, not the one that was current at Initialize.
    SetBool("outVar", TheInventory().IsEquipped(TheSharkStats().currentShark, sku));
    SetCompleted();
}

void SearchItemShop::Initialize() {
    VantorScriptStatement::Initialize();
    sText = GetString("sText");
    pool = EquipPanelContent();
}

void SearchItemShop::Run() {
    for (const auto& button : CardButtons(pool)) {
        // The name must match exactly, including case, and the first match in hierarchy order
        // wins. The result is the name of the button object, not the title that was searched for.
        if (CardName(*button) == sText) {
            SetString("outVar", button->Name());
            return SetCompleted();
        }
    }
    // A missing item is not a failure: the variable gets the text "null" and the script has to
    // test for it. FindEquipButton, by contrast, fails when it finds nothing.
    SetString("outVar", "null");
    SetCompleted();
}

}  // namespace Statements::ZQE

namespace Statements::ZQE::Cheats {

void AddCurrency::Run() {
    SharkStats& stats = TheSharkStats();
    stats.SetCurrency(10000, ECurrencyType::Coins);
    stats.SetCurrency(10000, ECurrencyType::Gems);
    SetCompleted();
}

void UnlockAllSharks::Run() {
    // The unlock happens before the flow is checked, so if the flow manager is missing the
    // exception leaves the sharks already unlocked.
    TheSharkStats().UnlockAllSharks();
    if (!Rozu::_FlowManager) throw engine::NullError("The game's flow is not set up");
    Rozu::_FlowManager->LaunchFrontEnd_fromFrontEnd();
    SetCompleted();
}

}  // namespace Statements::ZQE::Cheats

namespace Statements::ZQE::Menu {

void SelectShark::Initialize() {
    VantorScriptStatement::Initialize();
    sku = GetString("sku");
    // May be null without harm for a basic shark; Run needs the menu only for an evolved one.
    menu = engine::FindComponent<UIMenu_Main>();
}

void SelectShark::Run() {
    try {
        // A name that cannot be parsed is an ordinary failure of the statement, while a missing
        // menu or carousel further down leaves Run as an exception.
        shark = ParseSharkTypeName(sku);
    } catch (const std::exception&) {
        return SetFailed("Exception thrown, shark not found");
    }
    if (SharkStats::IsEvolvedShark(shark)) {
        if (!menu) throw engine::NullError("The main menu is not shown");
        // The menu is given the basic form of the requested shark, not the evolved one, which is
        // why the conversion is done here. Basic sharks go straight to the carousel instead.
        menu->EvolveShark(SharkStats::GetBasicSharkFromEvolved(shark), false);
    } else {
        const auto carousel = SharksCarouselManager::Instance();
        if (!carousel) throw engine::NullError("The shark carousel is not shown");
        carousel->SetShark(shark);
    }
    SetCompleted();
}

}  // namespace Statements::ZQE::Menu

namespace Statements::ZQE::Menu::Shop {

void CheckCurrentPrice::Initialize() {
    VantorScriptStatement::Initialize();
    obj = GetString("gameObject");
}

void CheckCurrentPrice::Run() {
    const std::string failure = "Object" + obj + "not found";
    try {
        const auto object = Utilities::ProbexHelper::FindObject(obj);
        // An object that is missing or inactive counts as having no price view, and the view must
        // sit on the named object itself, not on a child.
        const auto view = object && object->ActiveInHierarchy() ? object->GetComponent<UIIAPInfoView>() : nullptr;
        if (!view || !view->m_priceLabel) return SetFailed(failure);
        // The price is the label's text as displayed, so the script gets a string and not an
        // amount.
        SetString("outVar", view->m_priceLabel->GetText());
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed(failure);
    }
}

}  // namespace Statements::ZQE::Menu::Shop

namespace Statements::ZQE::Menu::Options {

void CheckPurchaseActive::Run() {
    try {
        // The game stores the opposite setting, "don't ask", so the flag is inverted: when it is
        // true, outVar is false.
        SetBool("outVar", !BuyingProgress::m_dontAskConfirmBuy);
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed("BuyingProgress cannot be accessed");
    }
}

void CheckSoundActive::Run() {
    // Tests the pointers itself, because TheSharkStats and its like would throw where this
    // statement should fail with a message.
    if (!Rozu::_Instance || !Rozu::_Instance->_SoundPlayer) return SetFailed("Rozu_SoundPlayer cannot be accessed");
    // Inverted, so true means that sound is not muted.
    SetBool("outVar", !Rozu::_Instance->_SoundPlayer->IsSoundMuted());
    SetCompleted();
}

void ReduvIvudirodActive::Run() {
    try {
        SetBool("outVar", ReduvIvudirodManager::Instance()->IsAvailableForThisPlatform());
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed("ReduvIvudirodManager cannot be accessed");
    }
}

void SwitchReduvIvudirodToggle::Run() {
    try {
        // If the popup is not open nothing is switched, yet the statement completes all the same.
        if (const auto popup = engine::FindComponent<Popup_ReduvIvudirodConfig>()) popup->OnButton_Switch();
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed("ReduvIvudirodManager cannot be accessed");
    }
}

}  // namespace Statements::ZQE::Menu::Options

namespace Statements::ZQE::Menu::Equip {

void CheckBoughtItem::Initialize() {
    VantorScriptStatement::Initialize();
    sku = GetString("sku");
}

void CheckBoughtItem::Run() {
    // Asks about ownership without regard to a shark, whereas CheckEquippedItem asks about the
    // current shark.
    SetBool("outVar", TheInventory().HasBoughtItem(sku));
    SetCompleted();
}

void FindEquipButton::Initialize() {
    VantorScriptStatement::Initialize();
    name = GetString("name");
    pool = EquipPanelContent();
}

void FindEquipButton::Run() {
    for (const auto& button : CardButtons(pool)) {
        // A card with the right name but no active button does not end the search; a later card of
        // the same name may still match.
        if (CardName(*button) != name) continue;
        for (const char* path : kEquipButtons) {
            const auto equip = button->GetTransform()->Find(path);
            if (!equip || !equip->GetGameObject()->ActiveInHierarchy()) continue;
            // The result joins the button's name and its path id with a bar, as in "BtnWear|"
            // followed by the id, so a script can tell which action is on offer and where to find
            // the button.
            SetString("outVar",
                      equip->Name() + "|" + Utilities::ProbexHelper::GetObjectPathId(*equip->GetGameObject()));
            return SetCompleted();
        }
    }
    // Reached both when no card has the name and when the matching cards show none of the three
    // buttons.
    SetFailed("Item not bought");
}

// Two sharks are kept on purpose: the basic form picks the baby item, while the item is added for
// the shark actually selected, evolved or not. Both are fixed here, so a change of shark before
// Run does not affect them.
void EquipSelectedBaby::Initialize() {
    VantorScriptStatement::Initialize();
    const SharkType current = TheSharkStats().currentShark;
    shark = SharkStats::IsEvolvedShark(current) ? SharkStats::GetBasicSharkFromEvolved(current) : current;
    equipToShark = current;
}

namespace {

// Gives the inventory name of a shark's baby. The listed sharks have names that the general rule
// would not produce: greatWhite would become "Baby Greatwhite" instead of "Baby GW". A new shark
// needs its own case when its item departs from the rule.
std::string BabyItemOf(SharkType base) {
    switch (base) {
        case SharkType::hammerhead: return "Baby Hammer";
        case SharkType::greatWhite: return "Baby GW";
        case SharkType::megalodon: return "Baby Mega";
        case SharkType::dino: return "Baby Leo";
        case SharkType::sharkjira: return "Baby JiraChan";
        case SharkType::abysshark: return "Baby Abyss";
        case SharkType::luminite: return "Baby Lumi";
        case SharkType::vevarara: return "Baby Boris";
        default: break;
    }
    // The general rule raises the first letter and lowers all the others, so capitals inside a
    // member's name are lost.
    const std::string name = engine::EnumName(base);
    return "Baby " + engine::Text::ToUpper(engine::Text::Left(name, 1)) +
           engine::Text::ToLower(engine::Text::Substring(name, 1));
}

}  // namespace

void EquipSelectedBaby::Run() {
    // For a novelty shark nothing is added and the statement still completes. This check looks at
    // the shark current at Run, not at the one stored by Initialize.
    if (!TheSharkStats().IsCurrentNoveltyShark())
        TheInventory().AddItemToInventory(BabyItemOf(shark), 1, true, equipToShark);
    SetCompleted();
}

}  // namespace Statements::ZQE::Menu::Equip

namespace Statements::ZQE::General {

void CheckLiveEvent::Run() {
    try {
        // Having no live event is a valid answer, false, and not a failure.
        SetBool("outVar", Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent() != nullptr);
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed("LiveEventsManager cannot be opened");
    }
}

void CheckObjectOnScene::Initialize() {
    VantorScriptStatement::Initialize();
    name = GetString("name");
}

void CheckObjectOnScene::Run() {
    const auto found = Utilities::ProbexHelper::FindObject(name);
    // An object that exists but is inactive in the hierarchy is reported the same way as one that
    // is missing.
    SetBool("outVar", found && found->ActiveInHierarchy());
    SetCompleted();
}

void GetBaseShark::Initialize() {
    VantorScriptStatement::Initialize();
    sku = GetString("sku");
}

void GetBaseShark::Run() {
    const std::string failure = "Shark selected " + sku + " is not an evolved shark";
    try {
        // Checked on the text before parsing, because ParseSharkTypeName also accepts numbers and
        // basic sharks. The number of an evolved shark therefore fails here, although it would
        // parse.
        if (!engine::Text::Contains(sku, "Evolved")) return SetFailed(failure);
        sharkType = ParseSharkTypeName(sku);
        baseShark = SharkStats::GetBasicSharkFromEvolved(sharkType);
        SetString("outVar", engine::EnumName(baseShark));
        SetCompleted();
    } catch (const std::exception&) {
        SetFailed(failure);
    }
}

void GetSharkState::Initialize() {
    VantorScriptStatement::Initialize();
    shark = GetString("shark");
    // An unknown shark throws already during Initialize, unlike SelectShark, which parses in Run
    // and fails with a message.
    sharkType = ParseSharkTypeName(shark);
    const auto stats = TheSharkStats().GetStats(sharkType);
    // Points into the game's own record and copies nothing, so Run sees lock changes made in the
    // meantime. The record must stay alive until then, as this statement does not hold on to it. A
    // shark without a record leaves null, which Run reports.
    progress = stats ? &stats->m_progress : nullptr;
}

void GetSharkState::Run() {
    if (!progress) throw engine::NullError("The shark " + shark + " has no progress record");
    // True only when neither lock is set; a shark that is locked for buying but not for playing
    // gives false.
    SetBool("outVar", !progress->buyLocked && !progress->playLocked);
    SetCompleted();
}

}  // namespace Statements::ZQE::General

namespace Statements::ZQE::Game::Player {

void SetAutoplay::Initialize() {
    VantorScriptStatement::Initialize();
    status = GetString("status");
}

void SetAutoplay::Run() {
    // Surrounding blanks are removed first, so " true " is read like "true". Text that is not a
    // boolean fails before the player is touched.
    const auto parsed = engine::TryParseBool(engine::Text::Trim(status));
    if (!parsed) return SetFailed("Can't parse status");
    bStatus = *parsed;
    ThePlayer().SetAutoplay(bStatus);
    SetCompleted();
}

}  // namespace Statements::ZQE::Game::Player

namespace Statements::ZQE::Game::LiveOps {

void CheckOffers::Initialize() {
    VantorScriptStatement::Initialize();
    // Set before Run asks for the offers. The counter is shared game state that ReturnOffer sets
    // as well, and neither statement puts the old value back.
    TarvoAnalytics::m_GameLoopCount = 4;
}

void CheckOffers::Run() {
    SetBool("outVar", !NewsOfferManager::Instance()->GetAllNewsOffers(false).empty());
    SetCompleted();
}

void ReturnDiscounts::Initialize() {
    VantorScriptStatement::Initialize();
    // Emptied first so that a repeated Initialize does not list the same sharks twice. The
    // discounts are captured here, and Run writes this list even if they have changed since.
    sharksDiscounted.clear();
    for (const auto& discount : SharkDiscountsManager::Instance()->FindValidSharkDiscounts(false)) {
        sharksDiscounted.push_back(discount->sharkType);
    }
}

void ReturnDiscounts::Run() {
    parsedDiscounts.clear();
    // The result is a JSON list of member names in the order the manager gave them. Without
    // discounts it is an empty list, and the statement completes.
    engine::Value names = engine::Value::NewList();
    for (const SharkType shark : sharksDiscounted) {
        parsedDiscounts.push_back(engine::EnumName(shark));
        names.Append(engine::Value(parsedDiscounts.back()));
    }
    SetJson("outVar", engine::Json::Write(names));
    SetCompleted();
}

void ReturnOffer::Initialize() {
    VantorScriptStatement::Initialize();
    TarvoAnalytics::m_GameLoopCount = 4;
    // The fraction is dropped towards zero, so 1.9 selects index 1 and -0.5 selects index 0.
    idx = static_cast<int>(GetDouble("num"));
    auto offers = NewsOfferManager::Instance()->GetAllNewsOffers(false);
    // The script's index counts offers by rising priority, and a stable sort keeps equal ones in
    // the manager's order. With priorities 3, 1, 1, index 0 is the second offer, index 1 the third
    // and index 2 the first.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    // With no offers at all even index 0 is out of range, so this throws from Initialize and does
    // not give an empty result.
    if (idx < 0 || idx >= static_cast<int>(offers.size())) {
        throw engine::RangeError(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    rewardsList.clear();
    m_offerFound = offers[static_cast<std::size_t>(idx)] != nullptr;
    if (!m_offerFound) return;
    for (const auto& reward : offers[static_cast<std::size_t>(idx)]->rewards) rewardsList.push_back(reward.itemKey);
}

void ReturnOffer::Run() {
    // The offer was chosen and its item keys collected in Initialize; Run writes out what was
    // stored and does not ask the manager again.
    if (!m_offerFound) return SetFailed("The indexed offer does not exist");
    rewards = rewardsList;
    engine::Value keys = engine::Value::NewList();
    for (const std::string& key : rewards) keys.Append(engine::Value(key));
    SetJson("outVar", engine::Json::Write(keys));
    SetCompleted();
}

}  // namespace Statements::ZQE::Game::LiveOps

namespace Statements::ZQE::Game::Gameplay {

void GetCurrentArea::Run() {
    const auto areas = AreaTransitionManager::Instance();
    if (!areas) throw engine::NullError("There are no areas outside a run");
    // The area is given by its member name, so renaming a member changes what scripts compare
    // against.
    SetString("outVar", engine::EnumName(areas->currentArea()));
    SetCompleted();
}

void GoToTitanic::Run() {
    // The position is fixed in code, here and in GoToVolcano, so it has to be changed by hand if
    // the place moves in the level.
    MovePlayer(-12, -21);
    SetCompleted();
}

void GoToVolcano::Run() {
    MovePlayer(540, -173);
    SetCompleted();
}

void TeleportXY::Initialize() {
    VantorScriptStatement::Initialize();
    // The sentence accepts real numbers, but the target is cut to whole units towards zero: 12.7
    // becomes 12 and -12.7 becomes -12.
    x = static_cast<int>(GetDouble("locX"));
    y = static_cast<int>(GetDouble("locY"));
}

void TeleportXY::Run() {
    MovePlayer(static_cast<float>(x), static_cast<float>(y));
    SetCompleted();
}

}  // namespace Statements::ZQE::Game::Gameplay

}  // namespace Probex
