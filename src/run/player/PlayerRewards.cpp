/*
 * Pays out what the shark earns and runs the gold rush that its score triggers. An award passes
 * through health, boost, money, growth and score in turn, and the results go on to the HUD, the
 * missions, the statistics and a running live event. UpdateGoldRush derives the meter from the
 * distance between the score and m_goldRushBasePoints, so moving that base is how the meter is
 * set, held or restarted. Most HUD calls are guarded because the rewards must also count without a
 * HUD.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "liveops/bonus/BonusEventManager.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/abilities/AbilityControl.h"
#include "run/effects/Emitter.h"
#include "run/kills/KillManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

using namespace PlayerFeedback;
using MissionSystem::MissionEventManager;

namespace {

constexpr float kGoldRushMusicStart = 6;  // seconds into the tune

Handle<AudioSource> JingleSource() { return GameLogic::gameCamera()->jingleSource(); }

// Zero or negative amounts are skipped, so they change no total and fire no mission event.
void CollectMoney(int coins, int gems) {
    const auto hud = UIHudManager::Instance();
    if (coins > 0) {
        GameLogic::m_sessionStandardCurrency += coins;
        if (hud) hud->AddGold(coins);
        MissionEventManager::Instance()->FireCoinsEvent(coins);
    }
    if (gems > 0) {
        GameLogic::m_sessionPremiumCurrency += gems;
        if (hud) hud->AddGems(gems);
        MissionEventManager::Instance()->FireGemsEvent(gems);
    }
}

float GrowthAfter(const Player& player, float growth) {
    float gain = player.m_stats->growthMultiplier() * growth;
    // A novelty shark's growth stays within 0 to 1 and gets neither the bonus event nor the growth
    // multiplier.
    if (player.m_sharkStats->IsCurrentNoveltyShark()) return Clamp01(player.growthFactor() + gain);
    const BonusEventManager& bonus = *BonusEventManager::Instance();
    if (bonus.IsEventTypeRunning(BonusEventManager::EBonusType::Growth)) gain *= bonus.GetBonusMultiplier();
    // The multiplier is an extra share on top of the gain. With growth 0.5, a gain of 0.1 doubled
    // by the event to 0.2, and a multiplier of 0.5, the result is 0.5 + 0.2 + 0.1 = 0.8. Nothing
    // caps this value here.
    return player.growthFactor() + gain + gain * player.GrowthMultiplier();
}

}  // namespace

void Player::AwardPointsHealthBoostCoinsGemsGrowth(int64_t points, float health, float boost, int coins, int gems,
                                                   float growth) {
    if (isDead()) return;
    // Read before the setters below run, so nothing they change can alter the multiplier of this
    // award.
    const int ownMultiplier = GetPointsMultiplier();
    const float food = health * GameLogic::accessoryEffects().m_food;
    SetHealthPower(std::min(m_healthPower + food, m_healthPowerMax));
    const auto hud = UIHudManager::Instance();
    // The ability is charged with the full food value even when health is already at its maximum.
    // The HUD holds the charge, so without a HUD none is added.
    if (hud && HasUltimateAbility()) hud->SetAbilityAmount(hud->AbilityAmount() + food);
    SetBoostPower(std::min(m_boostPower + boost, m_boostPowerMax));
    CollectMoney(coins, gems);
    SetGrowthFactor(GrowthAfter(*this, growth));

    // The multipliers build on each other: 100 points with an own multiplier of 2 and a kill
    // multiplier of 3 make 600, which the accessories then scale.
    const int64_t added =
        GameLogic::GetAccessoryScaledPoints(points * ownMultiplier * App::killManager()->GetCurrentPointsMultiplier());
    GameLogic::SetPlayerScore(GameLogic::playerScore() + added);
    MissionEventManager::Instance()->FireScoreEvent(added);
    // The statistics come after the score and the coins are updated, so a new record includes this
    // award.
    App::gameStats()->RaiseStat(GameStats::StatsType::highestScore, GameLogic::playerScore());
    App::gameStats()->RaiseStat(GameStats::StatsType::mostCoins, GameLogic::sessionStandardCurrency());

    if (const auto& session = App::gameLogic()->LiveEventSession()) {
        if (coins > 0) session->AddCoins(coins);
        if (added > 0) session->AddPoints(added);
    }
}

void Player::SetGrowthFactor(float value) {
    // The flag lets several awards be answered by one refresh in UpdateInstantGrowthChange.
    if (value != m_growth) m_growthChanged = true;
    m_growth = value;
    if (const auto hud = UIHudManager::Instance()) hud->SetGrowth(value);
}

void Player::UpdateInstantGrowthChange() {
    if (!m_growthChanged || !m_sharkStats->IsCurrentNoveltyShark()) return;
    m_growthChanged = false;
    // The stats must be refreshed first, because the growing values and the scale below are read
    // from them.
    m_sharkStats->RefreshCurrentNoveltySharkStatsFromGrowth(m_growth);
    ReadGrowingValues();
    m_transform->SetLocalScale(Vector3(m_sharkStats->sharkScale));
    UpdateStates();
}

void Player::OnLevelUp(int level) {
    if (m_LevelUpParticles) {
        m_LevelUpParticles->GetTransform()->SetLocalEulerAngles(m_levelUpParticleRotation);
        m_LevelUpParticles->Play();
    }
    // Both refills use the maxima as they stand at this call.
    SetHealthPower(m_healthPowerMax);
    SetBoostPower(m_boostPowerMax);
    if (App::sharkStats()->IsCurrentBasicShark()) TarvoAnalytics::ReportSharkLevelUp(level);
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_level_up, JingleSource());
    MissionEventManager::Instance()->EventFired(MissionSystem::ReachSharkLevelMissionEvent(level));
}

void Player::UpdateGoldRush() {
    if (IsGoldRush) {
        App::soundPlayer()->PlaySoundEffectFromSource(m_goldRushSound, JingleSource(), false, 1, 1,
                                                      kGoldRushMusicStart);
        m_poisonTime = 0;
        m_goldRushTimer += Time::Delta();
        m_goldRushMeterValue = 1;
        // Death ends the rush early, whatever time is left.
        if (m_goldRushTimer > m_goldRushDuration || isDead()) {
            EndGoldRush();
        } else {
            const int streak = App::killManager()->m_bonusMultiplierManager.CurrentPointsMultiplier();
            // A streak multiplier of 3 and a gold rush multiplier of 5 show as X15.
            ShowText(Style::Multiplier, Tone::Multiplier, "X" + std::to_string(streak * m_goldRushPointsMultiplier));
        }
    } else if (const int64_t earned = GameLogic::playerScore() - m_goldRushBasePoints;
               earned < m_goldRushPointsBarrier) {
        // With a base of 10000, a barrier of 5000 and a score of 12000, the meter shows 0.4.
        // Reaching the barrier starts the rush.
        m_goldRushMeterValue = static_cast<float>(earned) / static_cast<float>(m_goldRushPointsBarrier);
    } else {
        StartGoldRush();
    }
    if (const auto hud = UIHudManager::Instance()) hud->SetGoldRushFill(m_goldRushMeterValue);
}

void Player::StartGoldRush() {
    IsGoldRush = true;
    ++TarvoAnalytics::m_nbGoldRushDone;
    StartGoldRushAbility();
    m_goldRushMeterValue = 1;
    ++m_triggeredGoldRushNum;
    m_goldRushTimer = 0;
    if (const auto hud = UIHudManager::Instance()) hud->SetPointsLabelBigFlashing(true);
    if (m_goldRushEmitter) m_goldRushEmitter->UnPause();
    ShowGoldRushScreenMessage();
    MissionEventManager::Instance()->FirePlayerGoldRush();
}

void Player::EndGoldRush() {
    IsGoldRush = false;
    StopGoldRushAbility();
    m_goldRushTimer = 0;
    // Each finished rush gives the next one a larger head start, up to the cap. The cap has to
    // stay below 1, or the next update would find the barrier reached and start again at once.
    m_goldRushStartMeter = std::min(m_goldRushStartMeter + m_goldRushStartMeterAdd, m_goldRushStartMeterCap);
    m_goldRushMeterValue = m_goldRushStartMeter;
    // Sets the base so that UpdateGoldRush arrives at the same meter. With a score of 20000, a
    // barrier of 5000 and a start of 0.2, the base is 19000 and the 1000 points between them give
    // 0.2. Points scored during the rush therefore do not count towards the next.
    m_goldRushBasePoints = GameLogic::playerScore() - ToInt64(m_goldRushStartMeter * m_goldRushPointsBarrier);

    App::soundPlayer()->StopSoundEffect(JingleSource());
    if (const auto hud = UIHudManager::Instance()) hud->SetPointsLabelBigFlashing(false);
    if (m_goldRushEmitter) m_goldRushEmitter->Pause();
    if (const auto screen = UIHudManager::ScreenMessage()) screen->HideBigGoldRush();
}

void Player::StartGoldRushAbility() {
    if (m_goldRushAbility) m_goldRushAbility->OnActivateAbility();
}

void Player::StopGoldRushAbility() {
    if (m_goldRushAbility) m_goldRushAbility->SetAbility(false);
}

void Player::ShowGoldRushScreenMessage() {
    if (const auto screen = UIHudManager::ScreenMessage()) {
        screen->ShowBigGoldRush(Localization::instance()->Get("IG_TEXTPULSE_GOLDRUSH"), screen->m_multiplierMaterial);
    }
}

// Locking and unlocking form a pair that keeps the meter still while the score changes. Locked at
// 2000 points above the base, the shark may go on to 15000; unlocking moves the base to 13000,
// again 2000 below.
void Player::LockGoldRushPoints() { m_goldRushLockedRelativePoints = GameLogic::playerScore() - m_goldRushBasePoints; }

void Player::UnlockGoldRushPoints() {
    m_goldRushBasePoints = GameLogic::playerScore() - m_goldRushLockedRelativePoints;
}

void Player::OnAcivateUltimateAbility() {
    if (m_ultimateAbility) m_ultimateAbility->OnActivateAbility();
    if (const auto hud = UIHudManager::Instance()) hud->SetAbilityAmount(0);
}

bool Player::IsUltimateAbilityPlaying() const { return m_ultimateAbility && m_ultimateAbility->IsAbilityActive(); }

}  // namespace Tarvo
