/*
 * Follows two conditions kept elsewhere, the player's IsDrilling flag and the saw state of
 * AnimControl, and acts only when one differs from its own copy in m_isDrilling or m_isSawing.
 * Each such change fires an animator trigger, starts or stops a sound and switches a collider.
 * Both sounds share one audio source, so the order of the calls in LateUpdate matters.
 */
#include "sharks/kraken/KrakenVFXController.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "run/player/PlayerFeedback.h"
#include "sharks/kraken/PlayerKraken.h"

using namespace Tarvo::PlayerFeedback;

namespace {
constexpr size_t kVfxEffectSource = 4;
constexpr float kBurstEnd = 0.9f;    // of the drill's closing clips, which play out before anything else
constexpr int kDrillQuipAtMost = 4;  // of a draw from 0 to 99
}  // namespace

REGISTER(KrakenVFXController) {
    FIELD(m_drillVfx);
    FIELD(m_sawVfx);
    FIELD(m_drillCollision);
    FIELD(m_sawCollision);
    FIELD(setBoatCrush);
}

KrakenVFXController::KrakenVFXController()
    : ID_ANIM_RESTART(Animator::StringToHash("Restart")), ID_ANIM_FINISHED(Animator::StringToHash("Finished")) {}

void KrakenVFXController::Awake() {
    m_player = GetComponent<PlayerKraken>();
    m_drillController = m_drillVfx->GetComponent<Animator>();
    m_sawController = m_sawVfx->GetComponent<Animator>();
    m_animControl = GetComponent<AnimControl>();
    const auto sources = GetComponents<AudioSource>();
    if (sources.size() <= kVfxEffectSource) throw ArgumentError("The kraken needs five audio sources");
    m_audioSource = sources[kVfxEffectSource];
    m_soundPlayer = App::soundPlayer();
}

void KrakenVFXController::LateUpdate() {
    // Changes to the drill and the saw both wait for the closing burst. One that still holds
    // afterwards is picked up then, as the copies are compared anew each frame.
    if (DrillStillBursts()) return;
    // The drill goes first: when a gold rush turns drilling into sawing within one frame, its stop
    // call must come before the saw's sound starts on the shared source.
    FollowDrill();
    FollowSaw();
}

bool KrakenVFXController::DrillStillBursts() const {
    if (m_drillController->IsInTransition()) return false;
    const AnimatorStateInfo state = m_drillController->CurrentState();
    // At a normalized time of 0.5 a burst still holds everything back; from 0.9 on it no longer
    // does.
    return (state.IsName("FX_AC_Trill_Dissolve") || state.IsName("FX_AC_Trill_Burst")) &&
           state.normalizedTime < kBurstEnd;
}

void KrakenVFXController::FollowDrill() {
    if (m_isDrilling && !m_player->IsDrilling) {
        m_isDrilling = false;
        m_drillController->SetTrigger(ID_ANIM_FINISHED);
        m_soundPlayer->StopSoundEffect(m_audioSource);
        m_drillCollision->SetActive(false);
    } else if (!m_isDrilling && m_player->IsDrilling) {
        m_isDrilling = true;
        m_drillCollision->SetActive(true);
        m_drillController->SetTrigger(ID_ANIM_RESTART);
        m_soundPlayer->PlaySoundEffectFromSource(SoundEffect::sfx_tentacle_drill, m_audioSource, false, 1, 1);
        // Draws 0 to 4 pass, so about 5 drills in 100 show the text, whereas FollowSaw shows its
        // own each time.
        if (Random::Range(0, 100) <= kDrillQuipAtMost) {
            ShowLocalized(Style::Info, Tone::Default, "IG_TEXTPULSE_KRAKEN_TENTACLEDRILL");
        }
    }
}

void KrakenVFXController::FollowSaw() {
    // Read from the animation, so any other state that replaces the saw also ends its sound and
    // its collider.
    const bool sawing = m_animControl->state() == AnimControl::State::saw;
    if (m_isSawing && !sawing) {
        m_isSawing = false;
        m_sawController->SetTrigger(ID_ANIM_FINISHED);
        m_soundPlayer->StopSoundEffect(m_audioSource);
        m_sawCollision->SetActive(false);
    } else if (!m_isSawing && sawing) {
        m_isSawing = true;
        m_sawController->SetTrigger(ID_ANIM_RESTART);
        m_soundPlayer->PlaySoundEffectFromSource(SoundEffect::sfx_tentacle_saw, m_audioSource, false, 1, 1);
        m_sawCollision->SetActive(true);
        ShowLocalized(Style::Info, Tone::Default, "IG_TEXTPULSE_KRAKEN_TENTACLESAW");
    }
}
