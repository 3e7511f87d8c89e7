/*
 * Runs the shark's health from hunger through death to revival. UpdateHealth takes the drain of
 * hunger, depth and beach first, then poison or ice, and then either warns of low health or starts
 * Die. Die gives the area a chance to send the shark back; failing that, it sets the death state
 * and has CreditDeath record the cause. UpdateDeath then times the wait before game over, and
 * ComeBackToLife resets what the death and its attackers left behind. Health is written through
 * SetHealthPower, which keeps the HUD in step.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/props/BalloonSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/ConstantForce.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "run/abilities/AbilityControl.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/IceCube.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerLogic.h"
#include "run/player/PlayerMovementControl.h"
#include "run/player/PressureHealthDrainer.h"
#include "run/player/TimedStackingDamage.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "sharks/equipment/DonutFloat.h"
#include "sharks/equipment/Vortex.h"
#include "sharks/powerups/PowerUpAbilityShield.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

using namespace PlayerFeedback;
using Stat = GameStats::StatsType;
using TarvoAnalytics::KILLED_BY;

namespace {

constexpr float kPercent = 0.01f;
constexpr Color kPressureTint{0, 0, 0.5f, 1};
constexpr const char* kBeachedWarning = "IG_TEXTPULSE_BEACHED";

// Stops at exactly zero, which TakeStatusDamage relies on to notice that the ice has just ended.
void CountDown(float& seconds) { seconds = std::max(seconds - Time::Delta(), 0.0f); }

/// An area with a time limit sends a dying shark back to the open sea.
bool TryGoBack() {
    const auto areas = AreaTransitionManager::Instance();
    return areas && areas->TryGoBack();
}

bool PlaysFootball() { return App::inventoryManager()->IsEquipped("Baby Ball"); }

std::optional<Stat> DeathStatFor(const TypeAttributes& attacker) {
    static constexpr std::pair<std::string_view, Stat> kById[] = {
        {"sharkCageMan", Stat::deathByDiver}, {"diverKnife", Stat::deathByDiver},
        {"spear", Stat::deathByDiver},        {"diverSpearGun", Stat::deathByDiver},
        {"mine", Stat::deathByMine},          {"mineDebris", Stat::deathByMine},
        {"megaMine", Stat::deathByMine},      {"megaMineDebris", Stat::deathByMine},
        {"ultraMine", Stat::deathByMine},     {"ultraMineDebris", Stat::deathByMine},
        {"torpedo", Stat::deathByTorpedo},    {"oilCloud", Stat::deathByToxic},
        {"oilJet", Stat::deathByToxic},       {"volcano", Stat::deathByToxic},
        {"toxicBarrel", Stat::deathByToxic}};
    using Species = TypeAttributes::Species;
    // Species goes before id, so a fish or shark counts as deathByFish whatever its id. An
    // attacker of none of these species with the id "mine" is found in the table as deathByMine.
    // No match means that no statistic is raised.
    if (attacker.OwnsToSpecies({Species::fish, Species::shark})) return Stat::deathByFish;
    if (attacker.OwnsToSpecie(Species::jellyfish)) return Stat::deathByJelly;
    for (const auto& [id, stat] : kById) {
        if (id == attacker.m_ID) return stat;
    }
    return std::nullopt;
}

}  // namespace

namespace Players {

// The threshold is a percentage of full health: at 25 with a maximum of 200, the shark is critical
// below 50.
bool PlayerHealthLogic::IsCritical() const {
    return _player.healthPower() <
           _player.m_sharkStats->healthThresholdCritical() * kPercent * _player.healthPowerMax();
}

bool PlayerHealthLogic::IsStarving() const {
    return _player.healthPower() <
           _player.m_sharkStats->healthThresholdStarving() * kPercent * _player.healthPowerMax();
}

void PlayerHealthLogic::TickHealthDrain() {
    if (_player.IsGodMode || _player.isInvincible()) return;
    float drain = _player.GetHealthDrain();
    const bool critical = IsCritical();
    // Critical health can also pass the starving test, so it is ruled out here to apply just one
    // of the two factors.
    const bool starving = !critical && IsStarving();
    if (critical) drain *= _player.m_sharkStats->m_healthDrainFactorOnCritical();
    if (starving) drain *= _player.m_sharkStats->m_healthDrainFactorOnStarving();
    _player.m_isHealthCritic = critical;

    if (!_player.BeachAndDeepWaterImmunity()) {
        drain = ProcessDeepWaterDrain(drain, starving, critical);
        if (_player.isBeached() && !_player.isJetPackFlying()) {
            // The factors multiply: a drain of 2 a second, with a critical factor of 0.5 and a
            // beached modifier of 4, becomes 4 a second.
            drain *= _player.m_healthDrainBeachedModifier;
            // Out of the water the health goes fast, so the warning comes as soon as the shark lands.
            if (!_player.isDead()) ShowLocalized(Style::InfoBlink, Tone::Danger, kBeachedWarning);
        }
    }
    if (_player.IsEasyStart()) drain *= _player.m_easyStartHealthDrainMultiplier;
    // The time for blaming the last attacker runs down here, so it stands still in god mode or
    // while the shark is invincible.
    if (!_player.isDead()) CountDown(_player.m_slowKillAwardToleranceTimer);
    // The result may fall below zero; UpdateHealth brings it back up.
    _player.SetHealthPower(_player.healthPower() - drain * Time::Delta());
}

float PlayerHealthLogic::ProcessDeepWaterDrain(float healthDrain, bool isStarving, bool isCritical) {
    const auto drainer = _player.GetComponent<PressureHealthDrainer>();
    if (!drainer || !drainer->Enabled()) return healthDrain;
    const float multiplier = drainer->GetHealthDrainMultiplier();
    // A starving or critical shark gets its own warning from WarnOfLowHealth, so the depth warning
    // gives way. The depth multiplier applies either way.
    if (!isStarving && !isCritical && drainer->ShouldFlashWarning && !_player.isDead()) {
        ShowLocalized(Style::InfoBlink, Tone::Water, drainer->WarningText);
        if (_player.m_damageTintBlend == 0) {
            _player.m_damageTint = kPressureTint;
            _player.m_damageTintBlend = 1;
        }
    }
    return multiplier * healthDrain;
}

}  // namespace Players

// Stores the value as given, with no limits, so callers must keep it in range.
void Player::SetHealthPower(float value) {
    m_healthPower = value;
    if (const auto hud = UIHudManager::Instance()) hud->SetHealth(value);
}

float Player::GetHealthDrain() const {
    if (IsGoldRush) return 0;
    // Hunger grows in a straight line with time: 2 a second with an amplifier of 0.01 has become 4
    // after 100 seconds. A gold rush stops this drain, though poison and ice go on.
    return m_healthDrainPerSecond * (1 + GameLogic::GameTime * m_sharkStats->sharkHealthDrainAmpPerSecond);
}

void Player::UpdateEasyStart() {
    if (IsEasyStart()) m_easyStartTimer += Time::Delta();
}

void Player::UpdateHealth() {
    _healthLogic->TickHealthDrain();
    // Returning here also halts the poison and ice clocks, so neither wears off during
    // invincibility.
    if (IsGodMode || isInvincible()) return;
    if (m_healthPower <= 0) {
        SetHealthPower(0);
        TryGoBack();
    }
    float damage = TakeStatusDamage();
    // The shield takes from poison and ice alone; the hunger drain has already gone past it.
    if (m_powerUpShield) damage = m_powerUpShield->ApplyShield(damage);
    SetHealthPower(m_healthPower - damage);

    if (m_healthPower > 0) return WarnOfLowHealth();
    SetHealthPower(0);
    // Health stays at zero while the shark is dead, so without this check the death would start
    // again on later frames.
    if (!isDead()) Die();
}

/// Poison takes the place of ice; the two never add up.
float Player::TakeStatusDamage() {
    float rate = 0;
    if (m_icedTime > 0) {
        CountDown(m_icedTime);
        rate = m_icedDamageRate;
        // Reached just while ice time was left at the start of the step, so the cube cracks once,
        // on the step that uses up the last of it.
        if (m_icedTime == 0 && m_iceCubeChild) {
            if (const auto cube = m_iceCubeChild->GetComponent<IceCube>()) cube->Crack();
        }
    }
    // Both clocks run, but poison overwrites the rate: ice at 3 and poison at 5 cost 5 a second,
    // not 8.
    if (m_poisonTime > 0) {
        CountDown(m_poisonTime);
        rate = m_poisonDamageRate;
    } else {
        // Immunity to new poison wears off just while no poison is running.
        CountDown(m_poisonInvulnerabilityTimer);
    }
    return rate * Time::Delta();
}

void Player::WarnOfLowHealth() {
    // Critical is tested first, since the starving test can hold there too. Once health is above
    // both thresholds, the danger sound stops.
    if (_healthLogic->IsCritical()) {
        AnnounceDanger(PlaysFootball() ? "IG_TEXTPULSE_SK_FOOTBALL_OUT_1" : m_sharkStats->healthCriticalString(),
                       m_criticalSound);
    } else if (_healthLogic->IsStarving()) {
        AnnounceDanger(m_sharkStats->healthStarvingString(), m_starvingSound);
    } else {
        m_audioSourceDanger->Stop();
    }
}

void Player::AnnounceDanger(const std::string& textKey, SoundEffect sound) {
    App::soundPlayer()->PlaySoundEffectFromSource(sound, m_audioSourceDanger);
    if (!textKey.empty()) ShowLocalized(Style::InfoBlink, Tone::Danger, textKey);
}

void Player::Die() {
    ConstantForce->SetEnabled(false);
    // Being sent back takes the place of dying: no state changes to dead, nothing is credited, and
    // the danger sound ends.
    if (TryGoBack()) return m_audioSourceDanger->Stop();

    if (m_vortex) m_vortex->OnPlayerDead();
    if (m_ultimateAbility) {
        m_ultimateAbility->OnPlayerDead();
        m_ultimateAbility->SetAbility(false);
    }
    m_deathState = DeathState::animating;
    // Must be set before CreditDeath, which reports the place of death from these two fields.
    m_deathX = position().x;
    m_deathY = position().y;
    // The flag keeps one death from being counted twice; ComeBackToLife clears it for the next.
    if (!m_isDeathAwarded) CreditDeath();
    m_animControl->PlayDie(m_isBeached);
    m_movementControl->SetInitialDeathRot();

    const std::vector<std::string>& lastWords = m_sharkStats->healthDeadStrings();
    std::string textKey;
    if (PlaysFootball()) {
        textKey = "IG_TEXTPULSE_SK_FOOTBALL_OUT_2";
    } else if (!lastWords.empty()) {
        textKey = lastWords[Random::Range(0, static_cast<int>(lastWords.size()))];
    }
    AnnounceDanger(textKey, SoundEffect::sfx_death);
}

void Player::CreditDeath() {
    // With a limit of 5 seconds, a hit 3 seconds before death still gets the credit, while one 6
    // seconds before leaves it to hunger. A beached shark is put down to the beach, however recent
    // the hit.
    if (!m_isBeached && m_slowKillAwardToleranceTimer > 0) {
        AwardDeathToLastAttacker();
        m_slowKillAwardToleranceTimer = 0;
        return;
    }
    TarvoAnalytics::m_KilledBy = EnumName(m_isBeached ? KILLED_BY::Beach : KILLED_BY::Hunger);
    App::gameStats()->AddToStat(m_isBeached ? Stat::deathByBeached : Stat::deathByHunger, 1);
    TarvoAnalytics::ReportDeath(m_deathX, m_deathY, ToInt(GameLogic::GameTime));
    m_isDeathAwarded = true;
}

void Player::AwardDeathToLastAttacker() {
    const bool attackerIsKnown = m_lastAttackedBy && m_lastAttackedBy->m_ID != TypeAttributes::ID_UNASSIGNED;
    // With no known attacker, or after a quit, the recorded cause stays as it is, but the death is
    // still reported.
    if (attackerIsKnown && TarvoAnalytics::m_KilledBy != EnumName(KILLED_BY::Quit)) {
        TarvoAnalytics::m_KilledBy = m_lastAttackedBy->m_ID;
        if (const auto stat = DeathStatFor(*m_lastAttackedBy)) App::gameStats()->AddToStat(*stat, 1);
    }
    TarvoAnalytics::ReportDeath(m_deathX, m_deathY, ToInt(GameLogic::GameTime));
    if (m_lastAttackedBy) m_lastAttackedBy->m_ID = TypeAttributes::ID_UNASSIGNED;
    m_isDeathAwarded = true;
}

void Player::UpdateDeath() {
    UpdateFlakFlashing();
    UpdateRevivalBlink();
    // The wait for game over does not run while the state is still animating.
    if (m_deathState != DeathState::waiting) return;
    m_deathWaitTimer += Time::Delta();
    if (m_deathWaitTimer > GameProgress::BizLogic::mSaveMe_SecondsToWait) m_deathState = DeathState::gameOver;
}

void Player::ComeBackToLife(bool /*fromVideoAd*/) {
    ActivateSnakeMovement(true);
    if (m_donutFloat) m_donutFloat->OnRevive();
    if (const auto balloons = GetComponentInChildren<BalloonSpawner>()) balloons->OnPlayerRevive();
    GameTriggersManager::Instance()->BroadCast("PlayerRevive");

    m_transform->SetPosition(lastGoodPosition);
    m_deathState = DeathState::alive;
    m_cinematicState = CinematicState::none;
    SetHealthPower(m_healthPowerMax);
    // The statuses end with the old life; otherwise UpdateHealth would go on charging the revived
    // shark for them.
    m_poisonTime = m_icedTime = m_poisonInvulnerabilityTimer = 0;
    m_deathFlashingTimer = m_sharkStats->m_respawnInvincibilityTime();

    m_animControl->PlaySwim(0);
    m_isDeathAwarded = false;
    // Attacks still stacked would keep burning or shocking the shark through the tick methods.
    m_igniteStackingDamage->ClearAllAttacks();
    ShockStackingDamage->ClearAllAttacks();
    if (m_ability) m_ability->Clear();
    if (m_vortex) m_vortex->OnPlayerCameBackToLife();
    if (m_ultimateAbility) m_ultimateAbility->OnPlayerCameBackToLife();
}

}  // namespace Tarvo
