/*
 * Extends the base player with a timed moon shield, a gold-rush variant for when IsWolf() holds,
 * and an optional wereshark controller. Eating "skyMoon" starts the shield, which turns away
 * attack damage and adds to the immunities until Update has counted its time down. Where the
 * controller is present, it supplies the health drain, scales gravity and updates the states.
 */
#include "sharks/roster/PlayerWolf.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "run/player/PlayerFeedback.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

using namespace Tarvo::PlayerFeedback;
using State = AnimControl::State;

namespace {
constexpr float kMoonShieldSeconds = 10;
constexpr const char* kMoonShieldColor = "9DFDFFFF";
constexpr float kSilverBulletChance = 0.6f;
}  // namespace

REGISTER(PlayerWolf) { OPTIONAL_FIELD(m_weresharkController); }

bool PlayerWolf::FireImmunity() const { return MoonShieldActive() || Player::FireImmunity(); }
bool PlayerWolf::ElectricityImmunity() const { return MoonShieldActive() || Player::ElectricityImmunity(); }
bool PlayerWolf::ExplosionImmunity() const { return MoonShieldActive() || Player::ExplosionImmunity(); }
bool PlayerWolf::RoboMineImmunity() const { return MoonShieldActive() || Player::RoboMineImmunity(); }
bool PlayerWolf::ProjectileImmunity() const { return MoonShieldActive() || Player::ProjectileImmunity(); }

float PlayerWolf::GetHealthDrain() const {
    // Tested before the controller, so a gold rush stops the drain with or without one.
    if (IsGoldRush) return 0;
    return m_weresharkController ? m_weresharkController->HealthDrain() : Player::GetHealthDrain();
}

float PlayerWolf::GravityScale() const {
    const float scale = Player::GravityScale();
    // The controller's factor multiplies the base scale, whereas its health drain replaces the
    // base value: a base of 2 and a factor of 0.5 give 1.
    return m_weresharkController ? scale * m_weresharkController->GravityScale() : scale;
}

void PlayerWolf::Update() {
    Player::Update();
    if (!App::paused()) UpdateMoonShield();
}

void PlayerWolf::CheckTypeEaten(const std::string& id) {
    if (id != "skyMoon") return;
    ActivateMoonShield();
    PlayAt(SoundEffect::sfx_moon_shield, position());
    ShowLocalized(Style::BigInfo, Tone::Multiplier, "IG_TEXTPULSE_WERESHARK_SHIELD");
}

void PlayerWolf::ActivateMoonShield() {
    // Set and not added: a second moon eaten with 4 seconds left brings the time back to 10, not
    // 14.
    m_moonShieldTime = kMoonShieldSeconds;
    EnableShield(true, kMoonShieldColor);
}

void PlayerWolf::UpdateMoonShield() {
    // Leaving here once the time is used up means the shield is switched off a single time, in the
    // frame that takes it to zero or below.
    if (m_moonShieldTime <= 0) return;
    m_moonShieldTime -= Time::Delta();
    if (m_moonShieldTime <= 0) EnableShield(false);
}

void PlayerWolf::OnAttackDamage(float damage, Handle<GameObject> go, DamageBlood damageBlood, bool countBitten) {
    if (!MoonShieldActive()) Player::OnAttackDamage(damage, go, damageBlood, countBitten);
}

void PlayerWolf::StartGoldRushAbility() {
    if (!IsWolf()) return;
    App::gameLogic()->StartWolfSlowMotion();
    if (const auto hud = UIHudManager::Instance()) hud->ActivateMoonRushEffect(true);
    m_moonRushActive = true;
}

void PlayerWolf::StopGoldRushAbility() {
    // Goes by the flag and not by IsWolf(), so slow motion and the HUD effect still end if
    // IsWolf() has changed since the start.
    if (!m_moonRushActive) return;
    App::gameLogic()->StopSlowMotion();
    if (const auto hud = UIHudManager::Instance()) hud->ActivateMoonRushEffect(false);
    m_moonRushActive = false;
}

void PlayerWolf::ShowGoldRushScreenMessage() {
    if (!IsWolf()) return Player::ShowGoldRushScreenMessage();
    if (const auto screen = UIHudManager::ScreenMessage()) {
        screen->ShowBigGoldRush(Localization::instance()->Get("IG_TEXTPULSE_MOONRUSH"), screen->m_multiplierMaterial);
    }
}

void PlayerWolf::ShowDamagedQuip(Handle<ObjectStrings> os) {
    if (IsWolf() && Random::Value() < kSilverBulletChance) {
        return ShowLocalized(Style::Info, Tone::Danger, "IG_TEXTPULSE_KP_SILVERBULLET");
    }
    Player::ShowDamagedQuip(os);
}

void PlayerWolf::UpdateStates() {
    if (m_weresharkController) m_weresharkController->UpdateStates();
}

void PlayerWolf::UpdateAnimation() {
    // The usual animation rules are skipped in the transform state, so they can't cut the clip
    // short. Once it has finished, only a wereshark is sent back to swimming from here.
    if (m_animControl->state() == State::transform) {
        if (m_animControl->isFinished() && SharkType == ::SharkType::wereshark) m_animControl->PlaySwim(0);
        return;
    }
    UpdateAnimationStates({.flameBiteKill = false, .restAfterAttack = AnimationRules::Rest::never});
}
