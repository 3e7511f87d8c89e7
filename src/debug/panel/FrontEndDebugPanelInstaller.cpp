/*
 * Fills the debug panel with the front end's sections, whose rows are bound to callbacks that read
 * or change the game's managers. Install runs the Add methods one after another; after that the
 * rows work through their callbacks, which look the managers up afresh instead of keeping values
 * from install time. Three Churn rows differ, as their text is fixed during Install. Two sections
 * are kept in members because a change made through one of their rows can alter what their other
 * rows show. The shark and currency rows share one piece of state, the SharkStats reached through
 * Catalogue.
 */
#include "debug/panel/FrontEndDebugPanelInstaller.h"

#include <cmath>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "debug/panel/DebugPanelDocumentation.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/extensions/MathExtensions.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/predicates/PredicateExtensions.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/battlepass/Popup_BattlePassRewards.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/AFKManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/Inventory.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

using namespace MorvaneDebugPanel;
namespace Build = MorvaneDebugPanel::DebugActionsSectionExtensions;

namespace {

// Fits a 32-bit int, whose largest value is 2147483647. Only the Set Max Values button uses it;
// the Coins and Gems rows pass on whatever value they are given, with no cap applied here.
constexpr int kMaxBalance = 999999999;
constexpr int kCurrencyStep = 10000;
constexpr int kGrowthPercentStep = 10;
// Compared with sizeLevel after the growth has been set by percentage: level 9 keeps the next
// shark locked for buying, level 10 opens it.
constexpr int kLevelThatUnlocksBuyingTheNextShark = 10;

// Looks the catalogue up on each call, so callbacks that run long after Install still reach the
// current one. Rozu::_Instance and its _SharkStats must both exist by then, as neither is checked.
SharkStats& Catalogue() { return *Rozu::_Instance->_SharkStats; }

// The task goes to FireAndForget, so callers get no result and no sign of when the relaunch is
// done. Whatever the relaunched front end has to read must therefore be changed before this call.
void RelaunchFrontEnd() { FireAndForget(Rozu::_FlowManager->LaunchFrontEnd_fromFrontEnd()); }

// Does nothing while some other menu is showing, since the cast to UIMenu_Main then gives an empty
// handle. Handlers can call it after any change of growth without checking which menu is up.
void UpdateMainMenuSharkProgress() {
    if (const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>()) {
        menu->UpdateSharkProgress();
    }
}

// Builds the whole text anew on each call, one block per shark, with the enum's name as a bold
// heading above the localised names.
std::string SharksInfo() {
    std::string text;
    for (const SharkType type : EnumValues<SharkType>()) {
        // The none value is skipped before the lookup, so the catalogue is not asked for a record
        // of it and the text has no block for it.
        if (type == SharkType::none) continue;
        const Ref<SharkRecord> shark = Catalogue().GetStats(type);
        text += "<b>" + Tarvo::StringExtensions::CapitalizeFirstLetter(EnumName(type)) + "</b>:\n";
        text += " -Name: " + shark->LocalisedName() + "\n";
        text += " -Short name: " + shark->LocalisedShortName() + "\n";
        // The second line break leaves an empty line between one shark's block and the next.
        text += Format(" -Is Evolution: {0}", shark->IsEvolved) + "\n\n";
    }
    return text;
}

// Ids in shop order, so that a position in the list is also the shop's index. Get Item calls this
// twice, once to show the rows and once to turn the chosen index back into an id, which works
// because both lists come out in the same order.
std::vector<std::string> ShopItemIds() {
    std::vector<std::string> ids;
    const ShopManager& shop = *Rozu::_Instance->_ShopManager;
    for (int index = 0; index < shop.GetNumItems(); ++index) ids.push_back(shop.GetName(index));
    return ids;
}

// One name per inventory entry, in the inventory's own order; Remove Item uses it both to show the
// rows and to resolve the chosen index. Entries that share a name give separate rows that lead to
// the same call, because removal goes by name. The names are copied into the returned list.
std::vector<std::string> InventoryItemNames() {
    std::vector<std::string> names;
    for (const Ref<InventoryItem>& item : Rozu::_Instance->_InventoryManager->TheInventory()->GetAllItems()) {
        names.push_back(item->m_name);
    }
    return names;
}

}  // namespace

// Created on the first call and then held by the static Ref until the program ends. The returned
// pointer does not own the object, so callers must not delete it.
FrontEndDebugPanelInstaller* FrontEndDebugPanelInstaller::Instance() {
    static const Ref<FrontEndDebugPanelInstaller> instance = New<FrontEndDebugPanelInstaller>();
    return instance.Get();
}

// The sections are added in the order of these calls. They all get the Frontend priority, so
// priority does not tell them apart.
void FrontEndDebugPanelInstaller::Install() {
    AddSharksSection();
    AddItemsSection();
    AddCurrencySection();
    AddCurrentSharksSection();
    // Only the section is made here; AFKManager fills in the rows, so changes to them belong in
    // its BuildDebugSection.
    AFKManager::Instance()->BuildDebugSection(*AddSection("AFK", false, DebugPanelSectionPriorities::Frontend));
    AddBattlePassSection();
    AddDailyRewardsSection();
    AddChurnSection();
    AddInstantlyLevelUpSharkSection();
    AddMainMenuSection();
}

// Brings the popup into line after the event's rewards have changed. With no popup open, or one of
// another type, the handle is empty and nothing happens, so handlers can call it unconditionally.
void FrontEndDebugPanelInstaller::TryRefreshBattlePassPopup() {
    if (const Handle<Popup_BattlePassRewards> popup =
            PopupManager::Instance()->GetCurrentPopup<Popup_BattlePassRewards>()) {
        popup->SetProgressBar();
        popup->RefreshRewards();
    }
}

void FrontEndDebugPanelInstaller::AddBattlePassSection() {
    battlePassSection = AddSection("Battle Pass", false, DebugPanelSectionPriorities::Frontend);
    // Shared by the rows that need a current event. Setup Dummy goes without it, so that button
    // stays usable while there is no event.
    const Callback<bool()> eventOnly(
        kNoOwner, [] { return static_cast<bool>(BattlePassManager::Instance()->GetCurrentEvent()); });
    // Fetches the event on each use, because it may appear, change or go away after the rows are
    // built. The handlers test it again even though the predicate governs their rows, since the
    // pointer is dereferenced right after.
    const auto event = [] { return BattlePassManager::Instance()->GetCurrentEvent(); };
    Build::AddButton(*battlePassSection, "Setup Dummy",
                     {kNoOwner, [] { BattlePassManager::Instance()->GenerateDebugEvent(); }}, true);
    // Only stores the collected count; rewards are unlocked by the Use Tokens button. Reads 0
    // without an event.
    Build::AddIntSelector(*battlePassSection, "Tokens", 1,
                          {kNoOwner,
                           [event](int tokens) {
                               if (event()) event()->m_totalTokensCollected = tokens;
                           }},
                          {kNoOwner, [event] { return event() ? event()->m_totalTokensCollected : 0; }})
        ->SetEnabledPredicate(eventOnly)
        ->SetDocumentation(FrontEndDebugPanelDocumentation::BattlePass_Tokens);
    Build::AddButton(*battlePassSection, "Use Tokens",
                     {this,
                      [this, event] {
                          if (!event()) return;
                          // The rewards are unlocked first, so that the popup and then the
                          // section's rows are read from the event as it stands afterwards.
                          event()->TryUnlockRewardsWithCollectedTokens();
                          TryRefreshBattlePassPopup();
                          if (battlePassSection) battlePassSection->Refresh();
                      }})
        ->SetEnabledPredicate(eventOnly)
        ->SetDocumentation(FrontEndDebugPanelDocumentation::BattlePass_UseTokens);
    // One entry per button that does no more than call a method on the event. The method must take
    // no arguments and return nothing to fit the pointer type; anything more complex needs a row
    // of its own, as Use Tokens has.
    struct Step {
        const char* label;
        void (BattlePassEvent::*change)();
        const char* documentation;
    };
    for (const Step& step : {Step{"Unlock Next Reward", &BattlePassEvent::UnlockNextReward,
                                  FrontEndDebugPanelDocumentation::BattlePass_UnlockNextReward},
                             Step{"Lock Previous Reward", &BattlePassEvent::LockPreviousReward,
                                  FrontEndDebugPanelDocumentation::BattlePass_LockPreviousReward},
                             Step{"Unlock All Rewards", &BattlePassEvent::UnlockAllRewards,
                                  FrontEndDebugPanelDocumentation::BattlePass_UnlockAllRewards}}) {
        // The handler copies step.change because step refers to an entry of a temporary list that
        // is gone once the loop ends, while the handler runs later. Capturing step by reference
        // would leave it dangling.
        Build::AddButton(*battlePassSection, step.label,
                         {this,
                          [event, change = step.change] {
                              if (!event()) return;
                              (event().Get()->*change)();
                              TryRefreshBattlePassPopup();
                          }})
            ->SetEnabledPredicate(eventOnly)
            ->SetDocumentation(step.documentation);
    }
}

void FrontEndDebugPanelInstaller::AddDailyRewardsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Daily Rewards", false, DebugPanelSectionPriorities::Frontend);
    Build::AddButton(*section, "Show Popup", {kNoOwner, [] { DailyRewardManager::Instance()->DisplayPoupup(); }}, true);
    // The text comes from a callback, so it can follow the manager's current answer, which Set
    // Ready To Collect below may alter.
    Build::AddInfoDynamic(
        *section,
        {kNoOwner, [] { return Format("Show At App Start: {0}", DailyRewardManager::Instance()->ShowAtAppStart()); }})
        ->SetDocumentation(FrontEndDebugPanelDocumentation::DailyRewards_ShowAtAppStart);
    Build::AddButton(*section, "Set Ready To Collect",
                     {kNoOwner, [] { DailyRewardManager::Instance()->SetDailyRewardReadyToCollect(); }}, true)
        ->SetDocumentation(FrontEndDebugPanelDocumentation::DailyRewards_SetReadyToCollect);
}

void FrontEndDebugPanelInstaller::AddChurnSection() {
    ChurnRewardsManager& churn = *ChurnRewardsManager::Instance();
    const Ref<IDebugActionsSection> section = AddSection("Churn", false, DebugPanelSectionPriorities::Frontend);
    Build::AddInfoDynamic(*section,
                          {kNoOwner, [] { return Format("State: {0}", ChurnRewardsManager::Instance()->ChurnState); }})
        ->SetDocumentation(FrontEndDebugPanelDocumentation::Churn_State);
    Build::AddButton(*section, "Show Popup", {kNoOwner, [] { ChurnRewardsManager::Instance()->DisplayPopup(); }}, true);
    // This line and the two other AddInfo rows receive a finished string, so they show the values
    // as they were during Install. State above uses a callback instead and can be read again.
    Build::AddInfo(*section, Format("Popup Enabled: {0}", churn.PopupEnabled))
        ->SetDocumentation(FrontEndDebugPanelDocumentation::Churn_PopupEnabled);
    Build::AddInfo(*section, Format("Use Alternative Popup Visuals: {0}", churn.UseAlternativePopupVisuals));
    Build::AddInfo(*section, Format("Popup Collected: {0}", churn.PopupCollectedPersistence))
        ->SetDocumentation(FrontEndDebugPanelDocumentation::Churn_PopupCollected);
    // The list is put together when the callback runs. With no valid rewards the text is just the
    // heading line.
    Build::AddButtonLargeInfo(*section, "Show Rewards", {kNoOwner, [] {
                                                             std::string text = "Rewards:\n";
                                                             for (const Ref<ChurnReward>& reward :
                                                                  ChurnRewardsManager::Instance()->GetValidRewards()) {
                                                                 text += Format(" -{0}", reward->ToString()) + "\n";
                                                             }
                                                             return text;
                                                         }});
    Build::AddButton(*section, "Force User As Churner For Next Session",
                     {kNoOwner, [] { ChurnRewardsManager::Instance()->ForceUserAsChurnerForNextSession(); }}, true)
        ->SetDocumentation(FrontEndDebugPanelDocumentation::Churn_ForceUserAsChurnerForNextSession);
}

void FrontEndDebugPanelInstaller::AddInstantlyLevelUpSharkSection() {
    using MENUS::LevelUpSharkWithAds::InstantlyLevelUpSharkManager;
    const Ref<IDebugActionsSection> section =
        AddSection("Instantly Level Up Shark", false, DebugPanelSectionPriorities::Frontend);
    // The popup is opened for the reef shark whichever shark is currently selected.
    Build::AddButton(*section, "Show Popup",
                     {kNoOwner, [] { InstantlyLevelUpSharkManager::Instance()->DisplayPopup(SharkType::reef); }}, true)
        ->SetDocumentation(FrontEndDebugPanelDocumentation::InstantlyLevelUpShark_ShowPopup);
    Build::AddInfoDynamic(*section, {kNoOwner,
                                     [] {
                                         return Format("Show For Ftue Enabled: {0}",
                                                       InstantlyLevelUpSharkManager::Instance()->ShowForFtueEnabled);
                                     }})
        ->SetDocumentation(FrontEndDebugPanelDocumentation::InstantlyLevelUpShark_ShowForFtueEnabled);
    // Setter and getter use the same field of the manager, so the toggle also shows a value that
    // was changed elsewhere.
    Build::AddToggle(*section, "Use Alternative Visuals",
                     {kNoOwner, [](bool on) { InstantlyLevelUpSharkManager::Instance()->UseAlternativeVisuals = on; }},
                     {kNoOwner, [] { return InstantlyLevelUpSharkManager::Instance()->UseAlternativeVisuals; }});
    Build::AddButtonLargeInfo(*section, "Show For Ftue Predicates",
                              {kNoOwner,
                               [] {
                                   return Tarvo::PredicateExtensions::ToPredicatesStringPretty(
                                       InstantlyLevelUpSharkManager::Instance()->ShowForFtuePredicates());
                               }})
        ->SetDocumentation(FrontEndDebugPanelDocumentation::InstantlyLevelUpShark_ShowForFtuePredicates);
    Build::AddInfoDynamic(
        *section,
        {kNoOwner,
         [] { return Format("Seen For Ftue: {0}", InstantlyLevelUpSharkManager::Instance()->FtuePopupSeen); }})
        ->SetDocumentation(FrontEndDebugPanelDocumentation::InstantlyLevelUpShark_SeenForFtue);
}

void FrontEndDebugPanelInstaller::AddMainMenuSection() {
    const Ref<IDebugActionsSection> section = AddSection("Main Menu", false, DebugPanelSectionPriorities::Frontend);
    Build::AddButton(*section, "Toggle Ui", {kNoOwner, [] { Rozu::_Instance->ToggleUi(); }}, true);
    Build::AddButton(*section, "Rotate Shark X",
                     {kNoOwner, [] {
                          // The carousel may not exist, in which case the handle is empty and the
                          // press does nothing. The same check guards the other rotation.
                          if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance()) {
                              carousel->RotateShark(0, 1, 0);
                          }
                      }});
    Build::AddButton(*section, "Rotate Shark Y",
                     {kNoOwner, [] {
                          if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance()) {
                              carousel->RotateShark(1, 0, 0);
                          }
                      }});
}

void FrontEndDebugPanelInstaller::AddSharksSection() {
    const Ref<IDebugActionsSection> section = AddSection("Sharks", false, DebugPanelSectionPriorities::Frontend);
    Build::AddButton(*section, "Unlock All Sharks",
                     {kNoOwner,
                      [] {
                          // The locks change before the relaunch, so the front end comes up with
                          // the new state. Both unlock buttons then set mTryToFindEvent; Lock All
                          // Sharks leaves that flag alone.
                          Catalogue().UnlockAllSharks();
                          RelaunchFrontEnd();
                          Tarvo::LiveEventsManager::Instance()->mTryToFindEvent = true;
                      }},
                     true)
        ->SetDocumentation(FrontEndDebugPanelDocumentation::Sharks_UnlockAllSharks);
    Build::AddButton(*section, "Unlock All Sharks Except Evolutions",
                     {kNoOwner,
                      [] {
                          Catalogue().UnlockAllSharksExceptEvolutions();
                          RelaunchFrontEnd();
                          Tarvo::LiveEventsManager::Instance()->mTryToFindEvent = true;
                      }},
                     true);
    Build::AddButton(*section, "Lock All Sharks",
                     {kNoOwner,
                      [] {
                          Catalogue().LockAllSharks();
                          RelaunchFrontEnd();
                      }},
                     true);
    // SharksInfo itself is passed, not its result, so the text reflects the catalogue at the time
    // it is asked for.
    Build::AddButtonLargeInfo(*section, "Sharks Info", SharksInfo);
}

void FrontEndDebugPanelInstaller::AddItemsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Items", false, DebugPanelSectionPriorities::Frontend);
    Build::AddButtonListSelector(*section, "Get Item", ShopItemIds,
                                 {kNoOwner,
                                  [](int index) {
                                      const std::vector<std::string> ids = ShopItemIds();
                                      // The negative test comes before the cast to size_t, which
                                      // would turn -1 into a huge index. With three ids, 0 to 2
                                      // pass, while 3 logs the error and returns.
                                      if (index < 0 || index >= static_cast<int>(ids.size())) {
                                          Log::Error("Error giving item");
                                          return;
                                      }
                                      const std::string& id = ids[static_cast<size_t>(index)];
                                      Log::Info("Item " + id + " selected");
                                      Rozu::_Instance->_InventoryManager->AddItemToInventory(id, 1, true,
                                                                                             SharkType::none);
                                      // Reached only after an item has been given; the error path
                                      // returns earlier and leaves the panel open.
                                      MDebugPanel::Hide();
                                  }},
                                 true);
    Build::AddButtonListSelector(*section, "Remove Item", InventoryItemNames,
                                 {kNoOwner,
                                  [](int index) {
                                      const std::vector<std::string> names = InventoryItemNames();
                                      if (index < 0 || index >= static_cast<int>(names.size())) {
                                          Log::Error("Error removing item");
                                          return;
                                      }
                                      // Refers to the string in the local list, not to the one
                                      // inside the inventory item, so the name stays valid while
                                      // RemoveItemFromInventory takes the item out.
                                      const std::string& name = names[static_cast<size_t>(index)];
                                      Log::Info("Item " + name + " selected");
                                      Rozu::_Instance->_InventoryManager->RemoveItemFromInventory(name,
                                                                                                  SharkType::none);
                                      MDebugPanel::Hide();
                                  }},
                                 true);
}

void FrontEndDebugPanelInstaller::AddCurrencySection() {
    const Ref<IDebugActionsSection> section = AddSection("Currency", false, DebugPanelSectionPriorities::Frontend);
    // Coins are read from Currency and gems from PremiumCurrency, but both are written through
    // SetCurrency, where the currency type picks the balance. The type and the field must match in
    // each row.
    Build::AddIntSelector(*section, "Coins", kCurrencyStep,
                          {kNoOwner, [](int value) { Catalogue().SetCurrency(value, ECurrencyType::Coins); }},
                          {kNoOwner, [] { return Catalogue().Currency; }});
    Build::AddIntSelector(*section, "Gems", kCurrencyStep,
                          {kNoOwner, [](int value) { Catalogue().SetCurrency(value, ECurrencyType::Gems); }},
                          {kNoOwner, [] { return Catalogue().PremiumCurrency; }});
    Build::AddButton(*section, "Set Max Values",
                     {kNoOwner,
                      [] {
                          Catalogue().SetCurrency(kMaxBalance, ECurrencyType::Gems);
                          Catalogue().SetCurrency(kMaxBalance, ECurrencyType::Coins);
                      }},
                     true);
}

void FrontEndDebugPanelInstaller::AddCurrentSharksSection() {
    // Kept in the member because the three rows show the same progress in different forms: setting
    // one of them must refresh the others.
    currentSharkSection = AddSection("Current Sharks", false, DebugPanelSectionPriorities::Frontend);
    Build::AddIntSelector(*currentSharkSection, "Growth %", kGrowthPercentStep,
                          {this, [this](int percent) { SetGrowthPercent(percent); }},
                          {kNoOwner, [] {
                               const Ref<SharkRecord> shark = Catalogue().CurrentStats();
                               // Growth as a share of the total, capped at 1 and rounded up to a
                               // whole percent. Growth of 453 out of 1000 gives 0.453 and reads
                               // 46; 1200 out of 1000 is capped and reads 100. Because of the
                               // rounding up, 992 out of 1000 also reads 100.
                               const float share = Tarvo::MathExtensions::SafeDivide(shark->m_progress.growth(),
                                                                                     shark->GetTotalGrowth());
                               return static_cast<int>(std::ceil(std::min(share, 1.0f) * 100));
                           }});
    Build::AddIntSelector(*currentSharkSection, "Growth Level", 1,
                          {this,
                           [this](int level) {
                               // The level is set first, then the menu and the section's rows are
                               // brought up to date, so both show the new level.
                               Catalogue().CurrentStats()->SetGrowthLevel(level, true);
                               UpdateMainMenuSharkProgress();
                               if (currentSharkSection) currentSharkSection->Refresh();
                           }},
                          {kNoOwner, [] { return Catalogue().CurrentStats()->m_progress.sizeLevel; }});
    // Progress within the current level, kept as a fraction and rounded up: 0.25 reads 25 and
    // 0.251 reads 26. Unlike Growth %, it has no cap here.
    Build::AddInfoDynamic(
        *currentSharkSection,
        {kNoOwner, [] {
             return Format(
                 "Current Level Growth % {0}",
                 static_cast<int>(std::ceil(Catalogue().CurrentStats()->m_progress.currentLevelGrowth * 100)));
         }});
}

// Sets the current shark's growth from a percentage of its total and brings everything that
// depends on it into step: level, share of the level, the lock on the next shark, the menu and the
// panel. The percentage is used as given, without a range check.
void FrontEndDebugPanelInstaller::SetGrowthPercent(int percent) {
    const Ref<SharkRecord> shark = Catalogue().CurrentStats();
    // A reference into the record, so the writes below change the shark itself; a copy would lose
    // them.
    SharkProgress& progress = shark->m_progress;
    // With a total of 2000, 50 percent sets the growth to about 1000.
    progress.SetGrowth(static_cast<float>(percent) * 0.01f * shark->GetTotalGrowth());
    // Works out the share of the level and the level from the new growth. It has to come after
    // SetGrowth and before the lock below, which tests sizeLevel.
    SharkStats::GetLevelAndProgress(shark->growthPerLevel(), progress.growth(), progress.currentLevelGrowth,
                                    progress.sizeLevel);
    // Works in both directions: a percentage that ends at level 9 passes true and locks the next
    // shark, even if it was open before, and one that ends at level 10 passes false.
    Catalogue().SetBuyLockedOnNextShark(Catalogue().currentShark,
                                        progress.sizeLevel < kLevelThatUnlocksBuyingTheNextShark);
    UpdateMainMenuSharkProgress();
    if (currentSharkSection) currentSharkSection->Refresh();
}
