/*
 * Small helpers that abilities share: screen messages by text key, breath pitch, chance draws,
 * stun stars and questions about the game's flow and menus. They keep no state of their own; each
 * call asks the game's managers afresh, except that the main menu is remembered in a handle the
 * caller owns.
 */
#include "run/abilities/AbilityHelpers.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Random.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "run/eating/Edible.h"
#include "run/eating/StunStars.h"
#include "run/state/GameLogic.h"
#include "ui/framework/MenuManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo::AbilityHelpers {

using Style = ScreenMessage::EPresetStyle;

void ShowBigInfo(std::string_view key) {
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(Style::BigInfo, Localization::instance()->Get(key), messages->m_defaultColor,
                              messages->m_defaultMaterial);
    }
}

void ShowInfo(std::string_view key) {
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(Style::Info, Localization::instance()->Get(key), messages->m_defaultColor,
                              messages->m_defaultMaterial);
    }
}

// Keeps the `Info` style; only the colour and the material differ from `ShowInfo`.
void ShowDangerInfo(std::string_view key) {
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(Style::Info, Localization::instance()->Get(key), messages->m_dangerColor,
                              messages->m_dangerMaterial);
    }
}

void ShowFloating(std::string_view key, Vector3 position, Vector3 velocity, bool danger) {
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(Style::Floating, Localization::instance()->Get(key),
                              danger ? messages->m_dangerColor : messages->m_defaultColor,
                              danger ? messages->m_dangerMaterial : messages->m_defaultMaterial, velocity, position);
    }
}

float PitchAtHeight(float y) {
    // Rises in a straight line from 0.6 at y = -260 to 1.4 at y = 40 and stays flat beyond both
    // ends; y = -110 gives 0.6 + 0.8 * 0.5 = 1.0. Above the water the result jumps by 0.2.
    const float pitch = 0.6f + 0.8f * Clamp01((y + 260) / 300);
    return y > GameLogic::WaterHeight ? pitch + 0.2f : pitch;
}

// The comparison is strict, so a chance of 0 never succeeds and a chance of 1 always does.
bool Chance(float chance) { return Random::Value() < chance; }

namespace {
// Without a flow manager the answer is false for any state, so `InFrontEnd` and `InGame` can both
// be false.
bool FlowIs(FlowManager::EState state) { return Rozu::_FlowManager && Rozu::_FlowManager->State == state; }
}  // namespace

void SpawnStunStars(const Handle<GameObject>& prefab, const Handle<Edible>& edible, float seconds) {
    if (!prefab) return;
    const Handle<GameObject> stars = Instantiate(prefab);
    if (const auto stunStars = stars->GetComponent<StunStars>()) {
        // The stars get the creature's transform as well as the duration, so `edible` must be set
        // whenever there is a prefab.
        stunStars->Init(seconds, edible->GetTransform());
        stars->GetTransform()->SetPosition(edible->GetTransform()->Position());
    }
}

bool InFrontEnd() { return FlowIs(FlowManager::EState::InFrontEnd); }
bool InGame() { return FlowIs(FlowManager::EState::InGame); }

bool CarouselDemoUnlocked(SharkType shark) {
    // A live discount is enough by itself; the shark's visibility is looked up only when there is
    // none.
    if (SharkDiscountsManager::Instance()->HasDiscountAlive(shark, false)) return true;
    const Ref<SharkStats> stats = SharkStats::OfRoot();
    return stats && stats->GetSharkVisibility(shark) == SecretSharkVisibility::shark;
}

Handle<UIMenu_Main> FindMainMenu(Handle<UIMenu_Main>& found) {
    // The menu manager is asked only while `found` is empty, so a caller that keeps the handle
    // between calls stops searching after the first success.
    if (!found && MenuManager::Instance()) found = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    return found;
}

}  // namespace Tarvo::AbilityHelpers
