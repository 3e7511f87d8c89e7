/*
 * Presses buttons on two screens of the debug panel in a running game and checks what the sharks
 * then own and wear. Controls are found by their exact text in the last drawn pass, colour tags
 * and line breaks included, so the text also tells whether an entry is selected or running. The
 * screens act on shared state: static selection fields, the shark chosen in the inventory's menu
 * and the current shark. The fixtures therefore set what they depend on before they open a screen,
 * and some tests put values back at the end.
 */
#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "debug/panel/PlatformDebugHost.h"
#include "shop/inventory/InventoryManager.h"

namespace {

namespace Gui = engine::ImmediateGui;
using PanelState = PlatformDebug::PlatformDebugState;
using AttachType = Accessory::AttachType;

InventoryManager& EquipTestInventory() { return *Rozu::_Instance->_InventoryManager; }

/// The ids that the shark wears, in the inventory's order.
std::vector<std::string> WornBy(SharkType shark) {
    std::vector<std::string> worn;
    for (const Ref<InventoryItem>& item : EquipTestInventory().GetEquippedItems(shark)) worn.push_back(item->m_name);
    // Sorting lets the expected lists be written alphabetically, whatever order the items were put
    // on in.
    std::ranges::sort(worn);
    return worn;
}

/// The texts of the buttons between two labels of the last pass.
std::vector<std::string> ButtonsAfter(std::string_view label) {
    // Collecting starts at the label with exactly this text and stops at the next label of any
    // text; other controls in between are passed over. The result is also empty when the label was
    // not drawn.
    std::vector<std::string> buttons;
    bool inside = false;
    for (const Gui::Control& control : Gui::LastPass()) {
        if (control.kind == Gui::Control::Kind::Label) {
            if (inside) break;
            inside = control.text == label;
        } else if (inside && control.kind == Gui::Control::Kind::Button) {
            buttons.push_back(control.text);
        }
    }
    return buttons;
}

class SmartMenuInTheGame : public PlatformDebugInTheGame {
protected:
    SmartMenuInTheGame() {
        // Opens the menu with no slot chosen. The field is static and would otherwise keep the
        // slot that an earlier test left open.
        PlatformDebug::DEV_mAttachTypeToSelect = AttachType::numAttachTypes;
        PlatformDebug::DEV_updateAccessoriesList = true;
        panel->SetState(PanelState::Smart_Menu);
        RunFrames(2);
    }
};

TEST_F(SmartMenuInTheGame, ASlotListsItsAccessoriesAndAPressDressesTheChosenShark) {
    ClickOn("<color=#ffffff>mako</color>");
    // The press changes the current shark only. The inventory's menu shark stays the reef, which
    // decides who receives the jet pack below.
    EXPECT_EQ(Rozu::_Instance->_SharkStats->currentShark, SharkType::mako);
    EXPECT_TRUE(Gui::FindInLastPass("Shark Selected: <color=#00ff00>mako</color>"));

    // "BODY" is the second body place: the donut, the jet pack and the spike mail, not the swim ring.
    ClickOn("BODY\nEmpty");
    EXPECT_EQ(ButtonsAfter("-------  Change 'BODY' Accessory:  -------"),
              (std::vector<std::string>{"<color=#ff0000>un-equip</color>", "<color=#ffffff>Sprinkle Donut</color>",
                                        "<color=#ffffff>Jet Pack</color>", "<color=#ffffff>Spike Mail</color>"}));

    // Not owned, it is given to the menu's shark; the slot shows it at once.
    ClickOn("<color=#ffffff>Jet Pack</color>");
    EXPECT_TRUE(EquipTestInventory().IsEquipped(SharkType::reef, "Jet Pack"));
    EXPECT_FALSE(EquipTestInventory().IsEquipped(SharkType::mako, "Jet Pack"));
    EXPECT_TRUE(Gui::FindInLastPass("BODY\n<color=#00ff00>Jet Pack</color>"));
    // Taking it off leaves it owned, so the next press on the same button goes the other way and
    // dresses the mako.
    ClickOn("<color=#ff0000>un-equip</color>");
    EXPECT_TRUE(Gui::FindInLastPass("BODY\nEmpty"));

    // Owned, it is put on the chosen shark directly.
    ClickOn("<color=#ffffff>Jet Pack</color>");
    EXPECT_TRUE(EquipTestInventory().IsEquipped(SharkType::mako, "Jet Pack"));

    // Pressing the open slot closes its list.
    ClickOn("BODY\n<color=#00ff00>Jet Pack</color>");
    EXPECT_FALSE(Gui::FindInLastPass("-------  Change 'BODY' Accessory:  -------"));

    // Another shark's slots show what that shark wears.
    ClickOn("<color=#ffffff>greatWhite</color>");
    EXPECT_TRUE(Gui::FindInLastPass("BODY\nEmpty"));
    ClickOn("<color=#ffffff>mako</color>");
    EXPECT_TRUE(Gui::FindInLastPass("BODY\n<color=#00ff00>Jet Pack</color>"));
    // The choice is set back to the reef so that the mako does not stay selected after this test.
    Rozu::_Instance->_SharkStats->currentShark = SharkType::reef;
}

TEST_F(SmartMenuInTheGame, TheSquadSkinAndMapListsOpenFromTheirButtons) {
    ClickOn("Shark SQUAD\nNone");
    EXPECT_EQ(ButtonsAfter("-------  Change 'Shark SQUAD' setup:  -------"),
              (std::vector<std::string>{"<color=#ffffff>Squad Reef</color>", "<color=#ffffff>Squad Tiger</color>",
                                        "<color=#ffffff>Squad Vaquita</color>"}));
    ClickOn("<color=#ffffff>Squad Tiger</color>");
    EXPECT_TRUE(Gui::FindInLastPass("Shark SQUAD\n<color=#00ff00>Squad Tiger</color>"));
    // The plain name is the button's text before purchase; once owned, the same name is drawn in
    // green.
    ClickOn("Shark Signal Upgrade2");
    EXPECT_TRUE(EquipTestInventory().HasBoughtItem("Shark Signal Upgrade2"));
    EXPECT_TRUE(Gui::FindInLastPass("<color=#00ff00>Shark Signal Upgrade2</color>"));

    ClickOn("Shark SKIN\nNone");
    EXPECT_EQ(ButtonsAfter("-------  Change Skin:  -------"),
              (std::vector<std::string>{"<color=#ffffff>Skin Reef Paintbox</color>",
                                        "<color=#ffffff>Skin Reef Bubblegum</color>"}));

    ClickOn("MAP\nNone");
    // Pressed in the reverse of the order shown: the slot lists the basic map first, and both maps
    // can be held together.
    ClickOn("Treasure Map");
    ClickOn("Basic Map");
    EXPECT_TRUE(Gui::FindInLastPass("MAP\n<color=#00ff00>Basic Map + Treasure Map</color>"));
    // These flags are static and the fixture does not reset them, so the lists would still be open
    // for the next test.
    PlatformDebug::DEV_mSharkSquadSelection = PlatformDebug::DEV_mSharkSkinSelection = false;
    PlatformDebug::DEV_mMapSelection = false;
}

class EquipStripInTheGame : public PlatformDebugInTheGame {
protected:
    EquipStripInTheGame() {
        // Operation, running set and menu shark are fixed before the screen opens, since the
        // button texts and their effect depend on them.
        panel->mEquipOperation = PlatformDebug::EEquipOpetation::NEXT;
        panel->mEquipItemsRunning.clear();
        EquipTestInventory().mCurrentMenuShark = SharkType::reef;
        panel->SetState(PanelState::EQUIP);
        RunFrames(2);
    }
};

TEST_F(EquipStripInTheGame, SignalUpgradesComeInTheirOrderAndTheFourthPressGivesNothing) {
    // One snapshot of the three upgrades after each press, so a skipped or doubled step shows in
    // the row where it happens.
    std::vector<std::vector<bool>> owned;
    for (int press = 0; press < 4; ++press) {
        ClickOn("Shark\nSignal++");
        std::vector<bool> now;
        for (const char* name : {"Shark Signal Upgrade1", "Shark Signal Upgrade2", "Shark Signal Upgrade3"}) {
            now.push_back(EquipTestInventory().HasBoughtItem(name));
        }
        owned.push_back(now);
    }
    EXPECT_EQ(owned, (std::vector<std::vector<bool>>{
                         {true, false, false}, {true, true, false}, {true, true, true}, {true, true, true}}));
    // Neither the later presses nor the fourth one adds a second copy of the first upgrade.
    EXPECT_EQ(EquipTestInventory().GetItemQuantity("Shark Signal Upgrade1"), 1);
}

TEST_F(EquipStripInTheGame, NextStepsEachSlotFromTheSecondItemAndCleanTakesItOff) {
    ClickOn("NEXT\nHAT");
    // The index starts at 0 and moves on before the item is put on, so the first press gives the
    // second hat. The next press replaces it, as a slot holds one item.
    EXPECT_EQ(WornBy(SharkType::reef), (std::vector<std::string>{"Propeller Cap"}));
    ClickOn("NEXT\nHAT");
    EXPECT_EQ(WornBy(SharkType::reef), (std::vector<std::string>{"Chef Hat"}));
    ClickOn("NEXT\nBELLY");
    EXPECT_EQ(WornBy(SharkType::reef), (std::vector<std::string>{"Chef Hat", "Pocket Planet"}));

    // The task button moves on to the next operation, and the slot buttons are then labelled
    // "Clean" in place of "NEXT".
    ClickOn("<color=#ffff00>TASK to Apply:\nNEXT</color>");
    ClickOn("Clean\nHAT");
    EXPECT_EQ(WornBy(SharkType::reef), (std::vector<std::string>{"Pocket Planet"}));
    ClickOn("<color=#ff0000>REMOVE:\nAll Items</color>");
    EXPECT_TRUE(WornBy(SharkType::reef).empty());
}

TEST_F(EquipStripInTheGame, ANoveltySharkKeepsItsItemsAndALockedOneOnlyLosesItsSquad) {
    InventoryManager& inventory = EquipTestInventory();
    inventory.mCurrentMenuShark = SharkType::robo;
    ClickOn("NEXT\nALL");
    EXPECT_TRUE(WornBy(SharkType::robo).empty());

    // A new player owns only the reef shark: the mako is locked.
    inventory.AddItemToInventory("Squad Reef", 1, false);
    inventory.AddItemToInventory("Crown", 1, false);
    // Both items are added to the inventory and put on directly, without the strip, so the locked
    // shark has something to lose.
    inventory.SetEquipped(SharkType::mako, "Squad Reef", true);
    inventory.SetEquipped(SharkType::mako, "Crown", true);
    inventory.mCurrentMenuShark = SharkType::mako;
    ClickOn("NEXT\nHAT");
    EXPECT_EQ(WornBy(SharkType::mako), (std::vector<std::string>{"Crown", "Squad Reef"}));
    // The hat press changed nothing on the locked shark. The squad press removes the worn squad
    // and puts no other in its place.
    ClickOn("NEXT\nBabies");
    EXPECT_EQ(WornBy(SharkType::mako), (std::vector<std::string>{"Crown"}));
}

TEST_F(EquipStripInTheGame, RunningAllStepsEveryTypeTogetherOnceASecond) {
    panel->mEquipOperation = PlatformDebug::EEquipOpetation::RUN;
    // The buttons must be drawn again with the "RUN" text before ClickOn can find them.
    RunFrames(1);
    ClickOn("RUN\nHAT");
    ClickOn("RUN\nALL");
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ff0000>RUN</color>\nHAT"));
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ff0000>RUN</color>\nALL"));
    // Only the pressed entries turn red: the belly button stays plain although "ALL" steps that
    // type too.
    EXPECT_TRUE(Gui::FindInLastPass("RUN\nBELLY"));
    // Stops at the first step, within the limit of 3, so the indices are read before a second step
    // can move them on.
    ASSERT_TRUE(RunUntil([this] { return panel->hatItemsIndex != 0; }, 3));
    // One step for all together: the hat did not step on its own as well.
    EXPECT_EQ(panel->hatItemsIndex, 1);
    EXPECT_EQ(panel->bellyItemsIndex, 1);
    EXPECT_EQ(panel->faceItemsIndex, 1);
    // The single joint step has put on one item for each of seven places.
    EXPECT_EQ(WornBy(SharkType::reef).size(), 7u);

    // A second press on a running entry stops it, and each entry has to be stopped on its own.
    ClickOn("<color=#ff0000>RUN</color>\nALL");
    ClickOn("<color=#ff0000>RUN</color>\nHAT");
    EXPECT_TRUE(panel->mEquipItemsRunning.empty());
}

}  // namespace
