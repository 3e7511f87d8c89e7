/*
 * Drives two firework props from the state of the shark. Firework polls the boost each frame and
 * acts only when it begins or ends: the beginning starts the particles, the end stops them and may
 * pay a reward. FireworkLooper instead runs a timer during a gold rush and switches a whole object
 * off and on to replay its effect. Outside a run, both turn their effects off in Start.
 */
#include "liveops/props/Firework.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/eating/CoinsDealer.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(Firework) {
    FIELD(m_trail);
    FIELD(m_rewardGemsChance);
    FIELD(m_rewardCoolDown);
}

REGISTER(FireworkLooper) {
    FIELD(m_fireworkGO);
    FIELD(m_coolDown);
}

namespace {

constexpr float kRewardShake = 0.5f;

bool InRun() { return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame; }

/// One of `count` effects that follow each other from `first`.
void PlayOneOf(SoundEffect first, int count, const Transform& at) {
    if (!App::soundPlayer()) return;
    // The pick is an offset from the number of `first`, so the order of SoundEffect matters: a
    // value inserted within a family changes what is played.
    const auto pick = static_cast<SoundEffect>(static_cast<int>(first) + Random::Range(0, count));
    App::soundPlayer()->PlaySoundEffectAtPos(pick, at.Position());
}

}  // namespace

void Firework::Awake() {
    // Inactive children are included so that emission can be switched on them too. Without a trail
    // the list stays empty, but sounds and rewards still work.
    if (m_trail) particleSystems = m_trail->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void Firework::Start() {
    // Outside a run this call only stops the emission; it returns before the crackle and the
    // reward.
    if (!InRun()) DisableFireworksParticles();
    m_player = GameLogic::player();
}

void Firework::Update() {
    if (!m_player) return;
    if (m_rewardCoolDownTimer > 0) m_rewardCoolDownTimer -= Time::Delta();
    const bool boosting = m_player->isBoosting() || m_player->isJetPackBoosting();
    // fireworksOn remembers the last state, so the sounds and the reward come once per boost and
    // not once per frame.
    if (boosting && !fireworksOn) EnableFireworksParticles();
    if (!boosting && fireworksOn) DisableFireworksParticles();
}

void Firework::EnableFireworksParticles() {
    for (const Handle<ParticleSystem>& system : particleSystems) {
        if (system && !system->emissionEnabled) system->emissionEnabled = true;
    }
    fireworksOn = true;
    PlayOneOf(SoundEffect::sfx_fireworkSwoosh001, 4, *GetTransform());
}

void Firework::DisableFireworksParticles() {
    for (const Handle<ParticleSystem>& system : particleSystems) {
        if (system && system->emissionEnabled) system->emissionEnabled = false;
    }
    fireworksOn = false;
    if (!InRun()) return;
    PlayOneOf(SoundEffect::sfx_fireworkCrackle001, 3, *GetTransform());
    // With a cooldown of 8, a boost that ends 5 seconds after the last reward only crackles; one
    // that ends after 9 pays again.
    if (m_rewardCoolDownTimer <= 0) Reward();
}

void Firework::Reward() {
    PlayOneOf(SoundEffect::sfx_fireworkPow001, 4, *GetTransform());
    m_rewardCoolDownTimer = m_rewardCoolDown;
    // At a chance of 0.1, a draw of 0.05 gives a gem and 0.5 a coin.
    const bool gem = m_rewardGemsChance > Random::Value();
    const Vector3 at = GetTransform()->Position();
    if (const Handle<CoinsDealer> dealer = CoinsDealer::Instance()) {
        if (gem) {
            dealer->InstantiateDiamonds(at, 1);
        } else {
            dealer->InstantiateCoins(at, 1);
        }
    }
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) {
        shark->AwardPointsHealthBoostCoinsGemsGrowth(0, 0, 0, gem ? 0 : 1, gem ? 1 : 0, 0);
    }
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) camera->ApplyCameraShake(kRewardShake);
}

// Looked up only here; without a shark at this point, Update does nothing.
void FireworkLooper::Awake() { m_player = GameLogic::player(); }

void FireworkLooper::Start() {
    if (!InRun()) ToogleFireworksParticles(false);
}

void FireworkLooper::ToogleFireworksParticles(bool enable) {
    // Set before the early return, so the timer in Update keeps alternating even when there is no
    // object to switch.
    m_emitting = enable;
    if (!m_fireworkGO || m_fireworkGO->ActiveSelf() == enable) return;
    m_fireworkGO->SetActive(enable);
    if (enable) PlayOneOf(SoundEffect::sfx_fireworkCrackle001, 3, *GetTransform());
}

void FireworkLooper::Update() {
    // The timer and the object keep their state until the gold rush or the game resumes.
    if (App::paused() || !m_player || !m_player->IsGoldRush) return;
    m_stateTime += Time::Delta();
    if (m_stateTime < m_coolDown) return;
    if (m_emitting) {
        // Off for a frame, so that the next one starts it afresh.
        ToogleFireworksParticles(false);
        // A full timer lets the very next frame pass the test above.
        m_stateTime = m_coolDown;
    } else {
        ToogleFireworksParticles(true);
        // Keeps the overshoot: with a cooldown of 4, a timer at 4.02 goes on from 0.02.
        m_stateTime -= m_coolDown;
    }
}
