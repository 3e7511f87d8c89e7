/*
 * Drives two fish that swim either slack or spiked. The AI classes set a flag on their animation
 * control, which notices in its own Update that the flag and the running loop disagree and plays
 * the clip between the two. A lionfish sets the flag at a failed bite and clears it by a timer. A
 * puffer fish sets it from its state and a repeating timer, then reads the clip's progress back to
 * scale its body. Each AI looks its control up in Awake, so the control must sit on the same
 * object.
 */
#include "creatures/ai/SpikyFish.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/MovementControl.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "foundation/utilities/UtilScene.h"
#include "foundation/utilities/UtilValues.h"
#include "run/eating/Edible.h"
#include "run/state/GameLogic.h"

REGISTER(SpikyAnimControl) {}
REGISTER(LionfishAnimControl) {}
REGISTER(PufferFishAnimControl) {}

REGISTER(AILionfish) { FIELD(m_spikeTime); }

REGISTER(AIPufferFish) {
    FIELD(m_extraPuffedScale);
    FIELD(m_autoPuffedTimeOff);
    FIELD(m_autoPuffedTimeOn);
}

namespace {

constexpr float kInflateShare = 0.25f;  // of the clip that puffs it up

bool IsPlayerShark(const Handle<Eater>& eater) {
    return eater && GameLogic::player() && eater == GameLogic::player()->eater();
}

}  // namespace

// Starts a clip only out of the opposite settled loop. If the flag flips while a clip is still
// running, m_startedAnim0 is neither loop, so this returns false each frame until the loop begins,
// and then plays the way back.
bool SpikyAnimControl::TryTransition() {
    if (m_startedAnim0 != (WantsSpikes() ? AnimID::swim : AnimID::puffedSwim)) return false;
    if (WantsSpikes()) {
        RaiseSpikes();
    } else {
        LowerSpikes();
    }
    return true;
}

void SpikyAnimControl::PlaySwim(float /*fastSwimBlend*/) {
    if (!TryTransition()) PlaySimpleLoop(State::swim, WantsSpikes() ? AnimID::puffedSwim : AnimID::swim);
}

void SpikyAnimControl::Update() {
    if (App::paused()) return;
    TryTransition();
    AnimControl::Update();
}

void LionfishAnimControl::RaiseSpikes() { PlayTransitionToLoop(State::swim, AnimID::attack, AnimID::puffedSwim); }

void LionfishAnimControl::LowerSpikes() { PlayTransitionToLoop(State::swim, AnimID::attack, AnimID::swim, true); }

void PufferFishAnimControl::RaiseSpikes() { PlayTransitionToLoop(State::swim, AnimID::custom0, AnimID::puffedSwim); }

void PufferFishAnimControl::LowerSpikes() { PlayTransitionToLoop(State::swim, AnimID::custom1, AnimID::swim); }

// Full size comes a quarter of the way into the inflating clip, while deflating takes its whole
// clip: at progress 0.1 the first gives 0.4 and the second 0.9. Without a clip state progress
// counts as 1, so a transition reads as finished.
float PufferFishAnimControl::PuffedFactor() const {
    const AnimationState* clip = ClipState(m_startedAnim0);
    const float progress = clip ? Clamp01(clip->NormalizedTime()) : 1;
    if (isPuffingUp()) return Clamp01(progress / kInflateShare);
    if (m_startedAnim0 == AnimID::custom1) return 1 - progress;
    return m_startedAnim0 == AnimID::puffedSwim ? 1 : 0;
}

void AILionfish::Awake() {
    AIGenericFish::Awake();
    m_audioSource = GetGameObject()->AddComponent<AudioSource>();
    m_lionfishAnimControl = GetComponent<LionfishAnimControl>();
}

void AILionfish::Tick() {
    if (App::paused()) return;
    if (std::exchange(m_HACKFirstTime, false)) {
        m_lionfishAnimControl->PlaySwim(0);
        AIGenericFish::Start();
    }
    if (m_spikeTimer > 0 && Util::SubClamp(m_spikeTimer, Time::Delta(), 0)) m_lionfishAnimControl->SetSpikesOut(false);
    AIGenericFish::Tick();
}

void AILionfish::OnFailedBite(Handle<Eater> eater, bool /*showNeedBiggerSharkHud*/) {
    if (!GameLogic::player()) return;
    // Any eater raises the spines, though the sting below is for the player's shark alone. A new
    // failed bite restarts the timer: with 2 seconds, bites at 0 and 1.5 keep the flag set until
    // 3.5.
    m_lionfishAnimControl->SetSpikesOut(true);
    m_spikeTimer = m_spikeTime;
    if (!IsPlayerShark(eater)) return;
    HurtPlayer();
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_lion_poison, m_audioSource);
    JoltPlayer();
}

void AIPufferFish::Awake() {
    AIGenericFish::Awake();
    m_pufferFishAnimControl = GetComponent<PufferFishAnimControl>();
    m_audioSource = GetGameObject()->AddComponent<AudioSource>();
}

void AIPufferFish::Start() {
    AIGenericFish::Start();
    // Read before the first puff, since UpdatePuffing builds every scale from it; a value taken
    // while puffed would make the fish grow from its swollen size.
    m_baseScale = m_transform->LocalScale().x;
    if (m_edible) m_edible->SetUseMinSharkType(false);
    m_autoPuffWaitTimer = m_autoPuffedTimeOff;
}

void AIPufferFish::Tick() {
    AIGenericFish::Tick();
    if (m_state != State::die) UpdatePuffing();
}

void AIPufferFish::UpdatePuffing() {
    // The timer runs on through a chase. Without one, the default times leave the fish slack until
    // 3 seconds, puffed until 6, slack until 8 and puffed until 11.
    m_autoPuffWaitTimer -= Time::Delta();
    if (m_autoPuffWaitTimer <= 0) {
        m_doingAutoPuff = !m_doingAutoPuff;
        m_autoPuffWaitTimer = m_doingAutoPuff ? m_autoPuffedTimeOff : m_autoPuffedTimeOn;
    }
    SetPuffed(m_state == State::chase || m_doingAutoPuff);

    // With the default 0.3, a factor of 0.4 gives 1.12 times the base size and a full puff 1.3
    // times.
    const float scale = m_baseScale * (1 + m_pufferFishAnimControl->PuffedFactor() * m_extraPuffedScale);
    if (m_transform->LocalScale().x != scale) Util::SetLocalScale(m_transform, scale);
}

void AIPufferFish::SetPuffed(bool puffed) {
    // UpdatePuffing calls this every tick; leaving here when nothing changes keeps the sound to
    // one play for each puff.
    if (puffed == m_pufferFishAnimControl->puffed()) return;
    m_pufferFishAnimControl->SetPuffed(puffed);
    if (m_edible) m_edible->SetUseMinSharkType(puffed);
    if (puffed) App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_puffapuff, m_audioSource);
}

// It only threatens, and stays near its home.
void AIPufferFish::UpdateChase() {
    if (m_targetObject) {
        Vector3 point = m_homePos + Vector3(m_wanderRangeX * std::sin(m_wanderPhaseX),
                                            m_wanderRangeY * std::sin(m_wanderPhaseY), 0);
        AdvanceWanderPhases();
        ClampToWaterLine(point);
        m_movementControl->MoveTowardsPoint(point);
    }
    if (!m_targetObject || m_stateTime > m_evadeTimeout) SetStateWander();
}

void AIPufferFish::OnFailedBite(Handle<Eater> eater, bool /*showNeedBiggerSharkHud*/) {
    if (!IsPlayerShark(eater)) return;
    HurtPlayer();
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_puffa_attack, m_audioSource);
    JoltPlayer();
}
