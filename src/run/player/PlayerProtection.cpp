/*
 * Answers which hazards the shark is immune to, and runs the fire shield, the antidote, the flak
 * jacket and the blink after a revival. Consumables follow one pattern: the stock is checked
 * before Consume takes one unit, and a timer set at that moment drives the visual. The Update
 * methods shorten those timers by the frame's time, so each has to run once a frame. The shield is
 * created on first need, and both the short flash and the lasting display use that one instance.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/content/GameplayEffects.h"
#include "app/localization/Localization.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/CloakingDevice.h"
#include "shop/inventory/Inventory.h"
#include "ui/transitions/TweenScreenTransitioner.h"

namespace Tarvo {

using namespace PlayerFeedback;
using TransitionFramework::Transition;

namespace {

constexpr float kShieldMargin = 1.5f;
constexpr Vector3 kShieldAngles{-90, -90, 0};
constexpr const char* kShieldShown = "FF8300FF";
constexpr const char* kShieldHidden = "FF830000";

bool IsInStock(const Ref<InventoryItem>& item) { return item && item->m_quantity > 0; }

// The caller has to check IsInStock first, since the quantity is lowered without a test. The text
// gets the amount left after use: with 3 in stock the player reads 2.
void Consume(InventoryItem& item, std::string_view textKey, std::string_view reportedName) {
    --item.m_quantity;
    ShowText(Style::Info, Tone::Default, Localization::instance()->Get(textKey, item.m_quantity));
    TarvoAnalytics::ReportConsumableUsed(reportedName);
}

/// Advances a blink by one frame, and answers whether the blinking thing shows in it.
bool Blink(float& timer, float& phase, float rate) {
    // The phase climbs from 0 to 1 and the thing shows in the upper half. At a rate of 2 a cycle
    // lasts half a second, about 0.25 s hidden and then 0.25 s shown.
    const bool shown = phase > 0.5f;
    phase += Time::Delta() * rate;
    if (phase > 1) phase = 0;
    // Clamping makes the last frame end on exactly 0, which callers test for to restore the normal
    // look.
    timer = std::max(timer - Time::Delta(), 0.0f);
    return shown;
}

}  // namespace

bool Player::FireImmunity() const {
    return GameLogic::accessoryEffects().m_fireImmunity || IsPyro || FireImmunityByTime() || FireImmunitySpecial;
}
bool Player::ElectricityImmunity() const { return GameLogic::accessoryEffects().m_electricityImmunity; }
bool Player::ExplosionImmunity() const { return GameLogic::accessoryEffects().m_explosionImmunity; }
bool Player::RoboMineImmunity() const { return GameLogic::accessoryEffects().m_roboMineImmunity; }
bool Player::ProjectileImmunity() const { return GameLogic::accessoryEffects().m_projectileImmunity; }
bool Player::IceImmunity() const { return GameLogic::accessoryEffects().m_iceImmunity; }
bool Player::BeachAndDeepWaterImmunity() const { return GameLogic::accessoryEffects().m_deepAndBeachImmunity; }

void Player::InstantiateFireShield() {
    fireShieldInstance = Instantiate(Resources::Load<GameObject>("GamePrefabs/Effects/Shield"), m_transform);
    fireShieldScreenTransitioner = fireShieldInstance->GetComponent<TransitionFramework::ScreenTransitioner>();
    const Handle<Transform> shield = fireShieldInstance->GetTransform();
    if (const auto body = GetComponentInChildren<CapsuleCollider>()) {
        shield->SetLocalPosition(body->Center());
        // A capsule of radius 2 and height 10 gives a scale of (6, 15, 6): the diameter 4 and the
        // height, each times 1.5. Without a capsule the prefab keeps its own size and place.
        shield->SetLocalScale(Vector3(2 * body->Radius(), body->Height(), 2 * body->Radius()) * kShieldMargin);
    }
    shield->SetLocalEulerAngles(kShieldAngles);
    FixChild(shield, m_shakePointParentName);
}

void Player::ColorShield(const std::string& color) {
    const Color parsed = Color::Parse(color);
    fireShieldInstance->GetComponent<Renderer>()->OwnMaterial()->SetMainColor(parsed);
    // The tint fades between alpha 0 and 1 whatever alpha the given colour carries; only the main
    // material uses that one.
    if (const auto tint = fireShieldScreenTransitioner.As<TintScreenTransitioner>()) {
        tint->SetColors(parsed.WithAlpha(0), parsed.WithAlpha(1));
    }
}

void Player::FlashFireShield() {
    // Only timed immunity creates the shield here. With another kind of immunity the flash needs a
    // shield that already exists, and a flash still showing is not restarted.
    if (!fireShieldScreenTransitioner && FireImmunityByTime()) InstantiateFireShield();
    if (!fireShieldScreenTransitioner || fireShieldScreenTransitioner->Showing()) return;
    ColorShield(kShieldShown);
    if (CloakingDev) CloakingDev->DisableDevice();
    BlinkShield();
}

void Player::BlinkShield() {
    const Ref<Transition> show = fireShieldScreenTransitioner->GetShowTransition(false);
    show->Finished += {this, &Player::HideShieldAfterBlink};
    show->Begin();
}

void Player::HideShieldAfterBlink(Ref<Transition> shown) {
    // Unsubscribing first keeps a later showing of the same transition from calling this handler
    // twice.
    shown->Finished -= {this, &Player::HideShieldAfterBlink};
    if (fireShieldScreenTransitioner) fireShieldScreenTransitioner->GetHideTransition(false)->Begin();
}

void Player::EnableShield(bool value) { EnableShield(value, value ? kShieldShown : kShieldHidden); }

void Player::EnableShield(bool value, const std::string& color) {
    if (!fireShieldInstance) {
        InstantiateFireShield();
        fireShieldScreenTransitioner->SetHideOnStart(false);
    }
    fireShieldInstance->SetActive(value);
    ColorShield(color);
}

void Player::UpdateFireImmunityByTime() {
    if (!FireImmunityByTime()) return;
    m_fireImmunityTime = std::max(m_fireImmunityTime - Time::Delta(), 0.0f);
    // The time was above zero on entry, so this point is passed just once, on the frame it runs
    // out. Only immunity that came from a totem takes the shield down here.
    if (FireImmunityByTime() || !m_fireImmunityFromTotem) return;
    m_fireImmunityFromTotem = false;
    EnableShield(false);
}

bool Player::TryUseAntidote() {
    if (!IsInStock(m_itemAntidote)) return false;
    StopPoisoning(true);
    Consume(*m_itemAntidote, "INGAME_USED_ANTIDOTE", "Antidote");
    m_syringeVisibleTimer = m_SyringeVisibleTime;
    PlayAt(SoundEffect::sfx_AntidotePowerUp, position());
    return true;
}

void Player::UpdateSyringe() {
    if (!m_objSyringe) return;
    // The syringe stays at full size while the timer runs, then shrinks. It remains wanted until
    // both values are zero, so it is switched off on the frame after its scale reaches 0.
    const bool wanted = m_syringeVisibleTimer > 0 || m_syringeScale > 0;
    const bool appears = wanted && !m_objSyringe->ActiveSelf();
    m_objSyringe->SetActive(wanted);
    if (!wanted) return;

    if (appears) {
        m_syringeScale = 1;
        if (const auto animation = m_objSyringe->GetComponentInChildren<Animation>()) animation->Play();
    }
    if (m_syringeVisibleTimer > 0) {
        m_syringeVisibleTimer = std::max(m_syringeVisibleTimer - Time::Delta(), 0.0f);
    } else {
        m_syringeScale = std::max(m_syringeScale - m_SyringeScaleDownRate * Time::Delta(), 0.0f);
    }
    m_objSyringe->GetTransform()->SetLocalScale(Vector3(m_syringeScale));
}

bool Player::HasFlakJacket() const { return !isTorpedoEater && IsInStock(m_itemFlakJacket); }

void Player::UseFlakJacket() {
    // A jacket is not spent when the shark is dead, invincible or in a gold rush.
    if (isDead() || isInvincible() || IsGoldRush || !IsInStock(m_itemFlakJacket)) return;
    Consume(*m_itemFlakJacket, "INGAME_USED_FLAK_PROTECTION", "FlakJacket");
    m_flakFlashingTimer = m_FlakJacketFlashingTimer;
}

void Player::UpdateFlakFlashing() {
    if (isDead() || m_flakFlashingTimer <= 0 || !m_objFlakJacket) return;
    const bool shown = Blink(m_flakFlashingTimer, m_flakFlashPhase, m_flakFlashRate);
    // Blink has already shortened the timer, so on the final frame the jacket's visibility follows
    // the stock instead of the blink's phase.
    m_objFlakJacket->SetActive(m_flakFlashingTimer > 0 ? shown : IsInStock(m_itemFlakJacket));
}

void Player::UpdateRevivalBlink() {
    if (m_deathFlashingTimer <= 0) return;
    const bool shown = Blink(m_deathFlashingTimer, m_deathFlashPhase, m_deathFlashRate);
    for (const Handle<Renderer>& renderer : m_modelRenderers) {
        // The last frame enables every renderer still alive, so the model cannot stay hidden when
        // the blink ends in its dark half.
        if (renderer) renderer->SetEnabled(shown || m_deathFlashingTimer == 0);
    }
}

bool Player::HasCrabFork() const {
    if (!m_itemCrabFork) return false;
    // An item equipped per shark has one slot for each shark type; otherwise slot 0 holds the
    // state for all sharks.
    return m_itemCrabFork->m_isEquipped[m_itemCrabFork->IsEquipablePerShark() ? static_cast<size_t>(SharkType) : 0];
}

}  // namespace Tarvo
