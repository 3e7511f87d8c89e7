#include "debug/panel/FrontEndDebugPanelInstaller.h"

#include <cmath>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/extensions/MathExtensions.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/AFKManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/Inventory.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"

using namespace MorvaneDebugPanel;
namespace Build = MorvaneDebugPanel::DebugActionsSectionExtensions;

namespace {

constexpr int kMaxBalance = 999999999;
constexpr int kCurrencyStep = 10000;
constexpr int kGrowthPercentStep = 10;
constexpr int kLevelThatUnlocksBuyingTheNextShark = 10;

SharkStats& Catalogue() { return *Rozu::_Instance->_SharkStats; }

void RelaunchFrontEnd() { FireAndForget(Rozu::_FlowManager->LaunchFrontEnd_fromFrontEnd()); }

void UpdateMainMenuSharkProgress() {
    if (const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>()) {
        menu->UpdateSharkProgress();
    }
}

std::string SharksInfo() {
    std::string text;
    for (const SharkType type : EnumValues<SharkType>()) {
        if (type == SharkType::none) continue;
        const Ref<SharkRecord> shark = Catalogue().GetStats(type);
        text += "<b>" + Tarvo::StringExtensions::CapitalizeFirstLetter(EnumName(type)) + "</b>:\n";
        text += " -Name: " + shark->LocalisedName() + "\n";
        text += " -Short name: " + shark->LocalisedShortName() + "\n";
        text += Format(" -Is Evolution: {0}", shark->IsEvolved) + "\n\n";
    }
    return text;
}

std::vector<std::string> ShopItemIds() {
    std::vector<std::string> ids;
    const ShopManager& shop = *Rozu::_Instance->_ShopManager;
    for (int index = 0; index < shop.GetNumItems(); ++index) ids.push_back(shop.GetName(index));
    return ids;
}

std::vector<std::string> InventoryItemNames() {
    std::vector<std::string> names;
    for (const Ref<InventoryItem>& item : Rozu::_Instance->_InventoryManager->TheInventory()->GetAllItems()) {
        names.push_back(item->m_name);
    }
    return names;
}

}  // namespace

FrontEndDebugPanelInstaller* FrontEndDebugPanelInstaller::Instance() {
    static const Ref<FrontEndDebugPanelInstaller> instance = New<FrontEndDebugPanelInstaller>();
    return instance.Get();
}

void FrontEndDebugPanelInstaller::Install() {
    AddSharksSection();
    AddItemsSection();
    AddCurrencySection();
    AddCurrentSharksSection();
    AFKManager::Instance()->BuildDebugSection(*AddSection("AFK", false, DebugPanelSectionPriorities::Frontend));
}

void FrontEndDebugPanelInstaller::AddSharksSection() {
    const Ref<IDebugActionsSection> section = AddSection("Sharks", false, DebugPanelSectionPriorities::Frontend);
    Build::AddButton(*section, "Unlock All Sharks",
                     {kNoOwner,
                      [] {
                          Catalogue().UnlockAllSharks();
                          RelaunchFrontEnd();
                          Tarvo::LiveEventsManager::Instance()->mTryToFindEvent = true;
                      }},
                     true)
        ->SetDocumentation("Makes all the shark available to play.");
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
    Build::AddButtonLargeInfo(*section, "Sharks Info", SharksInfo);
}

void FrontEndDebugPanelInstaller::AddItemsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Items", false, DebugPanelSectionPriorities::Frontend);
    Build::AddButtonListSelector(*section, "Get Item", ShopItemIds,
                                 {kNoOwner,
                                  [](int index) {
                                      const std::vector<std::string> ids = ShopItemIds();
                                      if (index < 0 || index >= static_cast<int>(ids.size())) {
                                          Log::Error("Error giving item");
                                          return;
                                      }
                                      const std::string& id = ids[static_cast<size_t>(index)];
                                      Log::Info("Item " + id + " selected");
                                      Rozu::_Instance->_InventoryManager->AddItemToInventory(id, 1, true,
                                                                                             SharkType::none);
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
    currentSharkSection = AddSection("Current Sharks", false, DebugPanelSectionPriorities::Frontend);
    Build::AddIntSelector(*currentSharkSection, "Growth %", kGrowthPercentStep,
                          {this, [this](int percent) { SetGrowthPercent(percent); }},
                          {kNoOwner, [] {
                               const Ref<SharkRecord> shark = Catalogue().CurrentStats();
                               const float share = Tarvo::MathExtensions::SafeDivide(shark->m_progress.growth(),
                                                                                     shark->GetTotalGrowth());
                               return static_cast<int>(std::ceil(std::min(share, 1.0f) * 100));
                           }});
    Build::AddIntSelector(*currentSharkSection, "Growth Level", 1,
                          {this,
                           [this](int level) {
                               Catalogue().CurrentStats()->SetGrowthLevel(level, true);
                               UpdateMainMenuSharkProgress();
                               if (currentSharkSection) currentSharkSection->Refresh();
                           }},
                          {kNoOwner, [] { return Catalogue().CurrentStats()->m_progress.sizeLevel; }});
    Build::AddInfoDynamic(
        *currentSharkSection,
        {kNoOwner, [] {
             return Format(
                 "Current Level Growth % {0}",
                 static_cast<int>(std::ceil(Catalogue().CurrentStats()->m_progress.currentLevelGrowth * 100)));
         }});
}

void FrontEndDebugPanelInstaller::SetGrowthPercent(int percent) {
    const Ref<SharkRecord> shark = Catalogue().CurrentStats();
    SharkProgress& progress = shark->m_progress;
    progress.SetGrowth(static_cast<float>(percent) * 0.01f * shark->GetTotalGrowth());
    SharkStats::GetLevelAndProgress(shark->growthPerLevel(), progress.growth(), progress.currentLevelGrowth,
                                    progress.sizeLevel);
    Catalogue().SetBuyLockedOnNextShark(Catalogue().currentShark,
                                        progress.sizeLevel < kLevelThatUnlocksBuyingTheNextShark);
    UpdateMainMenuSharkProgress();
    if (currentSharkSection) currentSharkSection->Refresh();
}
