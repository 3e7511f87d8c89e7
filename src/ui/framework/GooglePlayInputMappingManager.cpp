/*
 * Builds the list of named key bindings that the PC input-mapping service reads. Init stores a
 * fresh provider in the shared slot, and each call of OnProvideInputMap then assembles two groups,
 * one for menus and one for the run, from localized labels, action numbers and Android key codes.
 * The labels are looked up anew on each call, so the localization instance must exist by then.
 */
#include "ui/framework/GooglePlayInputMappingManager.h"

#include "app/localization/Localization.h"

namespace {

// Numbered from 0 in this order, so kMoveLeft is 0 and kPause is 10; an entry inserted in the
// middle renumbers those after it.
enum ActionId {
    kMoveLeft,
    kMoveRight,
    kMoveUp,
    kMoveDown,
    kBoost,
    kAbility,
    kMissions,
    kMap,
    kAccept,
    kCancel,
    kPause
};

// These are Android's own KeyEvent codes, so the platform fixes the values.
enum AndroidKey {
    kKeyUp = 19,
    kKeyDown = 20,
    kKeyLeft = 21,
    kKeyRight = 22,
    kKeyJ = 38,
    kKeyM = 41,
    kKeyLeftShift = 59,
    kKeySpace = 62,
    kKeyEscape = 111
};

std::string TextOf(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

void GooglePlayInputMappingManager::Init() { s_provider = New<GooglePlayInputMappingManager>(); }

GooglePlayInputMappingManager::InputMap GooglePlayInputMappingManager::OnProvideInputMap() const {
    const InputGroup menus{TextOf("ANDROID_PC_CONTROLS_MENU_SECTION_1_TITLE"),
                           {
                               {TextOf("ANDROID_PC_CONTROLS_MENU_UP"), kMoveUp, kKeyUp},
                               {TextOf("ANDROID_PC_CONTROLS_MENU_DOWN"), kMoveDown, kKeyDown},
                               {TextOf("ANDROID_PC_CONTROLS_MENU_LEFT"), kMoveLeft, kKeyLeft},
                               {TextOf("ANDROID_PC_CONTROLS_MENU_RIGHT"), kMoveRight, kKeyRight},
                               {TextOf("ANDROID_PC_CONTROLS_MENU_CANCEL"), kCancel, kKeyEscape},
                               {TextOf("ANDROID_PC_CONTROLS_MENU_ACCEPT"), kAccept, kKeySpace},
                           }};
    // Two keys appear in both groups with different actions: Escape is kCancel in menus and kPause
    // here, Space is kAccept there and kAbility here.
    const InputGroup run{TextOf("ANDROID_PC_CONTROLS_MENU_SECTION_2_TITLE"),
                         {
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_PAUSE"), kPause, kKeyEscape},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_ABILITY"), kAbility, kKeySpace},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_BOOST"), kBoost, kKeyLeftShift},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_MISSIONS"), kMissions, kKeyJ},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_MAP"), kMap, kKeyM},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_UP"), kMoveUp, kKeyUp},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_DOWN"), kMoveDown, kKeyDown},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_LEFT"), kMoveLeft, kKeyLeft},
                             {TextOf("ANDROID_PC_CONTROLS_INGAME_RIGHT"), kMoveRight, kKeyRight},
                         }};
    return {.groups = {menus, run}};
}
