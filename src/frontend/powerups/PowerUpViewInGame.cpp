/*
 * Shows a chosen power-up in the run and ties its icon to the matching ability on the player.
 * Setup stores the offer, picks the sprite and, for an automatic shield or aura, hands this view
 * to the ability component. It only records in m_effectsActive that a shield's effects are on;
 * Start then applies that flag to the glow, the frame and the tweens, so Setup has to come first
 * for the flag to count there.
 */
#include "frontend/powerups/PowerUpViewInGame.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpAbilityAura.h"
#include "sharks/powerups/PowerUpAbilityShield.h"
#include "ui/framework/Atlas.h"

REGISTER(PowerUpViewInGame) {
    FIELD(m_icon);
    FIELD(m_frame);
    FIELD(m_glow);
    FIELD(m_tweens);
}

void PowerUpViewInGame::Setup(const Ref<Content_PowerUps::PowerUpTransactions>& offer) {
    m_transaction = offer;
    const Ref<PowerUpData> powerUp = GetPowerUp();
    if (!powerUp) return;
    const auto equipment = powerUp.As<PowerUpDataEquipment>();
    m_icon->SetSprite(equipment ? Atlas::GetShopItem(equipment->ShopItem()) : powerUp->GetPowerUpSprite());

    const auto ability = powerUp.As<PowerUpDataAbilities>();
    // Any other power-up stops here with just its sprite, and m_effectsActive stays as it was.
    if (powerUp->m_powerUpType != PowerUpData::TYPE_AUTOMATICABILITY || !ability) return;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player) return;
    if (ability->m_ability == PowerUpDataAbilities::kShield) {
        if (const auto shield = player->GetComponent<PowerUpAbilityShield>()) {
            m_shield = shield;
            m_effectsActive = true;
            shield->m_view = this;
        }
    } else if (ability->m_ability == PowerUpDataAbilities::kAura) {
        // Unlike the shield, an aura does not set m_effectsActive, so its icon starts dark.
        if (const auto aura = player->GetComponent<PowerUpAbilityAura>()) aura->m_viewInGame = this;
    }
}

Ref<Content_PowerUps::PowerUpData> PowerUpViewInGame::GetPowerUp() const {
    return m_transaction ? m_transaction->m_powerUp : nullptr;
}

void PowerUpViewInGame::Start() { ActivateEffects(m_effectsActive); }

void PowerUpViewInGame::ActivateEffects(bool on) {
    if (m_glow) m_glow->SetActive(on);
    if (m_frame) m_frame->SetActive(on);
    for (const Handle<TweenAnimation>& tween : m_tweens) {
        if (!tween) continue;
        if (on) {
            tween->Restart();
        } else {
            // Rewinding as well as pausing keeps a switched-off icon from freezing in mid-motion.
            tween->Pause();
            tween->Rewind();
        }
    }
}
