// The equipment strip over the main menu: cycles, strips or keeps cycling what the menu's shark wears, slot by slot.

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/GUIRoot.h"

namespace Gui = engine::ImmediateGui;
using AttachType = Accessory::AttachType;
using ItemType = ShopItem::ItemType;
using Operation = PlatformDebug::EEquipOpetation;

namespace {

// Changes what the current menu shark wears, directly through the inventory and without the shop's
// screens. DrawEquipStrip draws the task buttons and then the slot row, whose presses go to
// ApplyEquipTask under the selected operation. Under NEXT and Clean a press acts at once; under
// RUN it adds the slot to a list or takes it off, and RunEquipTasks, called at the end of the
// pass, steps the listed slots on a timer. The value numAttachTypes stands for all slots
// throughout.
constexpr float kEquipRunInterval = 1;  // seconds between two steps of the auto-run
constexpr int kSignalUpgradeCount = 3;

struct EquipStripSlot {
    AttachType type;
    std::string_view label;
};
constexpr std::array<EquipStripSlot, 8> kEquipStripSlots{{
    {AttachType::belly, "BELLY"},
    {AttachType::dorsalFin, "DORSAL"},
    {AttachType::neck, "NECK"},
    {AttachType::glasses, "Glasses"},
    {AttachType::hat, "HAT"},
    {AttachType::face, "FACE"},
    {AttachType::secondaryBaby, "Babies"},
    {AttachType::numAttachTypes, "ALL"},
}};

/// The slots that "next item" cycles through, in the order it dresses them.
constexpr std::array<AttachType, 7> kEquipCycleOrder{
    AttachType::secondaryBaby, AttachType::belly, AttachType::dorsalFin, AttachType::neck,
    AttachType::glasses,       AttachType::hat,   AttachType::face};

bool EquipStripRunning(const std::vector<AttachType>& running, AttachType type) {
    return std::ranges::find(running, type) != running.end();
}

bool EquipStripMatches(AttachType wanted, AttachType type) {
    return wanted == AttachType::numAttachTypes || wanted == type;
}

bool EquipStripFitsShark(const ShopItem& item, SharkType shark) {
    // An exclusivity of none leaves the item open to every shark; otherwise it must name this one.
    // Both exclusivity fields have to pass, and the shark must not be on the item's exclusion
    // list.
    const auto free = [shark](SharkType exclusive) { return exclusive == SharkType::none || exclusive == shark; };
    return free(item.sharkExclusivityID) && free(item.sharkEvolvedExclusiveID) &&
           std::ranges::find(item.dontUseWithSharks, shark) == item.dontUseWithSharks.end();
}

}  // namespace

void PlatformDebug::DrawEquipStrip() {
    DrawEquipTasks();
    const float lineHeight = mLineHeight;
    // The slot row takes the bottom two line heights of the screen, over its full width.
    Gui::BeginArea(engine::Rect(0, static_cast<float>(engine::Screen::Height()) - 2 * lineHeight,
                                static_cast<float>(engine::Screen::Width()), 2 * lineHeight));
    for (const EquipStripSlot& slot : kEquipStripSlots) {
        // Comparing addresses finds the first slot, which starts the row.
        if (&slot != kEquipStripSlots.data()) Gui::SameLine();
        // Each label shows only its own entry in the list, so a running ALL does not turn the
        // single slots red.
        const bool running = mEquipOperation == Operation::RUN && EquipStripRunning(mEquipItemsRunning, slot.type);
        const std::string text = running ? Concat(colorRed, "RUN", colorEnd, "\n", slot.label)
                                         : Concat(EnumName(mEquipOperation), "\n", slot.label);
        if (Gui::Button(text, mButtonStyle)) ApplyEquipTask(slot.type);
    }
    Gui::EndArea();
    // The timer advances only while the strip is drawn under RUN. Choosing another operation
    // pauses the cycling but keeps the list.
    if (mEquipOperation == Operation::RUN) RunEquipTasks();
}

void PlatformDebug::DrawEquipTasks() {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    const SharkType shark = inventory.mCurrentMenuShark;
    if (Gui::Button("-- X --\n-- X --", mButtonStyle)) {
        // Input blocking is lifted before the panel hides, so that the game's interface takes
        // input again.
        if (const Handle<GUIRoot> root = GUIRoot::Instance()) root->SetDebugInputBlocking(false);
        SetState(PlatformDebugState::Hidden);
    }
    Gui::SameLine();
    if (Gui::Button("<color=#ff0000>REMOVE:\nAll Items</color>", mButtonStyle)) {
        RemoveEquippedItems(AttachType::numAttachTypes);
    }
    Gui::SameLine();
    if (Gui::Button("Baby\nShark", mButtonStyle)) {
        for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
            // Only baby sharks exclusive to the current shark and worn in the primary slot count
            // here; secondary babies belong to the slot row.
            if (item->itemtype != ItemType::BabyShark || item->sharkExclusivityID != shark ||
                ShopManager::GetAccessoryAttachType(item) != AttachType::primaryBaby) {
                continue;
            }
            // The flag is the opposite of the present state, which makes the button a toggle.
            EquipOrGive(*item, shark, !inventory.IsEquipped(shark, item->id), shark);
        }
    }
    Gui::SameLine();
    if (Gui::Button("Shark\nSignal++", mButtonStyle)) {
        for (int level = 1; level <= kSignalUpgradeCount; ++level) {
            const std::string name = Concat("Shark Signal Upgrade", level);
            // Each press adds the lowest upgrade not yet owned: with the first in the inventory,
            // it adds "Shark Signal Upgrade2". Once all are owned, nothing happens.
            if (!inventory.HasBoughtItem(name)) {
                inventory.AddItemToInventory(name, 1, true, SharkType::none);
                break;
            }
        }
    }
    Gui::SameLine();
    if (Gui::Button(Concat(colorYellow, "TASK to Apply:\n", EnumName(mEquipOperation), colorEnd), mButtonStyle)) {
        // The operation goes from NEXT to Clean to RUN and back to NEXT.
        mEquipOperation = mEquipOperation == Operation::NEXT    ? Operation::Clean
                          : mEquipOperation == Operation::Clean ? Operation::RUN
                                                                : Operation::NEXT;
    }
}

void PlatformDebug::ApplyEquipTask(AttachType type) {
    switch (mEquipOperation) {
        case Operation::NEXT: EquipNextItems(type); break;
        case Operation::Clean: RemoveEquippedItems(type); break;
        case Operation::RUN:
            if (const auto found = std::ranges::find(mEquipItemsRunning, type); found != mEquipItemsRunning.end()) {
                mEquipItemsRunning.erase(found);
            } else {
                mEquipItemsRunning.push_back(type);
            }
            // Any change to the list restarts the wait, so the next step comes a full interval
            // after the last press.
            mEquipItemsRunningTimer = 0;
            break;
    }
}

void PlatformDebug::RunEquipTasks() {
    // Counted once a pass, not once a second of play.
    mEquipItemsRunningTimer += engine::Time::Delta();
    // Time beyond the interval is dropped, not carried over: with passes of 0.4 the total reaches
    // 1.2 on the third, one step is made and counting starts again from 0.
    if (mEquipItemsRunningTimer <= kEquipRunInterval) return;
    mEquipItemsRunningTimer = 0;
    // ALL already covers the single slots, so they are skipped; otherwise a listed slot would
    // advance twice in one step.
    if (EquipStripRunning(mEquipItemsRunning, AttachType::numAttachTypes)) {
        EquipNextItems(AttachType::numAttachTypes);
        return;
    }
    // The loop walks a copy, so it does not depend on the list staying unchanged during the equip
    // calls.
    for (const AttachType type : std::vector<AttachType>(mEquipItemsRunning)) EquipNextItems(type);
}

void PlatformDebug::EquipNextItems(AttachType type) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    const SharkType shark = inventory.mCurrentMenuShark;
    if (SharkStats::IsNoveltyShark(shark)) return;

    std::array<std::vector<Ref<ShopItem>>, kEquipCycleOrder.size()> lists;
    for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
        if (item->itemtype != ItemType::Accessory && item->itemtype != ItemType::SecondaryBabyShark) continue;
        const AttachType slot = ShopManager::GetAccessoryAttachType(item);
        if (!EquipStripMatches(type, slot) || !EquipStripFitsShark(*item, shark)) continue;
        // Items whose slot is not in the cycle order, such as a primary baby, are left out.
        if (const auto place = std::ranges::find(kEquipCycleOrder, slot); place != kEquipCycleOrder.end()) {
            lists[static_cast<size_t>(place - kEquipCycleOrder.begin())].push_back(item);
        }
    }
    // Secondary babies that fit are taken off first, so the one chosen below does not join those
    // already worn. They are in list 0 because the cycle order begins with that slot.
    if (EquipStripMatches(type, AttachType::secondaryBaby)) {
        for (const Ref<ShopItem>& item : lists[0]) {
            if (inventory.IsEquipped(shark, item->id)) inventory.SetEquipped(shark, item->id, false);
        }
    }
    // A locked shark is given nothing new, though its secondary babies have already come off by
    // this point.
    if (Rozu::_Instance->_SharkStats->GetStats(shark)->m_progress.playLocked) return;

    // These counters must stand in the same order as kEquipCycleOrder, since one index picks the
    // list and its counter. A new slot needs an entry in both.
    const std::array<int*, kEquipCycleOrder.size()> positions{&squadSharksIndex, &bellyItemsIndex,   &dorsalItemsIndex,
                                                              &neckItemsIndex,   &glassesItemsIndex, &hatItemsIndex,
                                                              &faceItemsIndex};
    for (size_t list = 0; list < lists.size(); ++list) {
        // An empty list must be skipped, because the remainder below would divide by zero.
        if (lists[list].empty()) continue;
        int& position = *positions[list];
        // The counters are shared by all sharks, whose lists can differ in length, and the
        // remainder brings them back into range: with 3 items, 2 moves to 0, and a 7 left from a
        // longer list moves to 2.
        position = (position + 1) % static_cast<int>(lists[list].size());
        EquipOrGive(*lists[list][static_cast<size_t>(position)], shark, true, shark);
    }
}

void PlatformDebug::RemoveEquippedItems(AttachType type) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    const SharkType shark = inventory.mCurrentMenuShark;
    for (const Ref<InventoryItem>& item : inventory.GetEquippedItems(shark)) {
        // An inventory item without a shop entry has no slot to compare, so it stays on even when
        // all slots are cleared.
        if (!item->m_shopItem || !EquipStripMatches(type, ShopManager::GetAccessoryAttachType(item->m_shopItem))) {
            continue;
        }
        inventory.SetEquipped(shark, item->m_name, false);
        // Switchable items carry an enabled flag of their own, which is turned off along with the
        // equipped state.
        if (item->m_shopItem->IsSwitchable()) item->m_isEnabled = false;
    }
}
