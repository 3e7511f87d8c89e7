/*
 * Each frame the board either rides or coasts, depending on whether the shark is beached, high
 * enough and not boosting on a jet pack. Ride opens the board, swells its collider, drives the
 * rolling sound and builds up sideways momentum; Coast stops the sound, lets the momentum fade and
 * folds the board after a delay. PerformTrick is called from outside and works only on an open
 * board whose timers have run out. The timers are counted down in Update and Coast, and
 * m_skateboardActive ties all these paths together.
 */
#include "creatures/props/SkateBoard.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/CoinsDealer.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr const char* kOpenClip = "skateboard-open";
constexpr const char* kRollClip = "skateboard-moving";
constexpr const char* kFlipClip = "skateboard-flip";
constexpr int kRollLayer = 2;
// Closing has no clip of its own: the opening clip runs from here back to its start.
constexpr float kClosingStart = 0.5f;  // seconds into the opening clip, played backwards
// Between the fold height and the ride height the board keeps the state it has, so a shark
// skimming the edge does not make it flap open and shut.
constexpr float kRideHeight = 0.5f;    // above this on land the board opens; a mega shark's is higher
constexpr float kMegaRideHeight = 2.5f;
constexpr float kFoldHeight = 0;  // below this the board folds after a while
constexpr float kMegaFoldHeight = 2;
constexpr float kFoldDelay = 0.1f;
// Runs after the board opens and after a paid trick; until it ends the wheels do not roll and no
// trick is possible.
constexpr float kWheelDelay = 1;
constexpr float kOpenRadius = 1.25f;
constexpr float kRadiusEase = 5;  // of the remaining difference, each second
constexpr float kFullSpeed = 12;  // at which the roll is loudest
constexpr float kVolumeEase = 2;  // volume each second
constexpr float kRollSpeedScale = 0.25f;
constexpr float kMaxMomentum = 5;
constexpr float kMegaJumpScale = 1.5f;
constexpr float kTrickJoltTime = 1;
constexpr float kMessageRise = 0.5f;

void Play(SoundEffect sfx, const Handle<AudioSource>& source) {
    if (source && App::soundPlayer()) App::soundPlayer()->PlaySoundEffectFromSource(sfx, source);
}

void PlayAt(SoundEffect sfx, Vector3 position) {
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(sfx, position);
}

}  // namespace

REGISTER(SkateBoard) {
    FIELD(m_trickResetTime);
    FIELD(m_trickJumpStrength);
    FIELD(m_angularMomentumStrength);
    FIELD(m_collider);
}

void SkateBoard::Start() {
    // Without a running App the component removes itself and none of the setup below takes place.
    if (!App::instance()) {
        Destroy(this);
        return;
    }
    Util::SetLayerRecursively(GetGameObject(), "Player");
    m_anim = GetComponentInChildren<Animation>();
    m_player = GameLogic::player();
    // m_anim must be set by now, as this is what puts the board into its folded pose.
    SetBoardState(false);
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    // The order of the audio sources on the object matters: the first plays single sounds, the
    // second the rolling loop. Either may be absent.
    if (!sources.empty()) m_sfxOnOff = sources[0];
    if (sources.size() > 1) {
        m_sfxLoop = sources[1];
        m_sfxLoop->loop = true;
    }
    Play(SoundEffect::sfx_SkateBoardGo, m_sfxLoop);
    SetColliderRadius(0);
}

void SkateBoard::SetBoardState(bool open) {
    if (m_anim) {
        if (const Ref<AnimationState> clip = m_anim->State(kOpenClip)) {
            clip->speed = open ? 1.0f : -1.0f;
            clip->time = open ? 0 : kClosingStart;
            m_anim->Play(kOpenClip);
        }
        // Rolling stops on opening as well as on folding; Update starts it again once
        // m_wheelRollTimeout has run out. Its separate layer lets it play along with the opening
        // clip.
        m_anim->Stop(kRollClip);
        if (const Ref<AnimationState> roll = m_anim->State(kRollClip)) roll->layer = kRollLayer;
    }
    PlayAt(SoundEffect::sfx_CraneRelease, GetTransform()->Position());
}

bool SkateBoard::IsRiding() const {
    const float height = m_player->IsMegaShark ? kMegaRideHeight : kRideHeight;
    return m_player->isBeached() && !m_player->isJetPackBoosting() && m_player->position().y > height;
}

void SkateBoard::Update() {
    if (!m_player) return;
    if (IsRiding()) {
        Ride();
    } else {
        Coast();
    }
    if (m_skateboardActive && m_wheelRollTimeout > 0) {
        // Counts only while the board is open, so the roll clip cannot start on a folded board.
        m_wheelRollTimeout -= Time::Delta();
        if (m_wheelRollTimeout <= 0 && m_anim) m_anim->Play(kRollClip);
    }
    if (m_trickTimeout > 0) m_trickTimeout -= Time::Delta();
}

void SkateBoard::Ride() {
    if (!m_skateboardActive) {
        // Filled only on opening, so several short dips during one ride draw on the same delay.
        m_collapseTimeout = kFoldDelay;
        m_wheelRollTimeout = kWheelDelay;
        m_skateboardActive = true;
        SetBoardState(true);
    }
    const bool paused = App::paused();
    if (m_sfxLoop) {
        if (paused) {
            // Stopping the loop here means that the end of a pause, like a return to the ground,
            // restarts it below together with a landing sound.
            m_sfxLoop->Stop();
        } else if (!m_sfxLoop->IsPlaying()) {
            m_sfxLoop->Play();
            if (m_sfxOnOff) m_sfxOnOff->pitch = Random::Range(0.9f, 1.1f);
            Play(SoundEffect::sfx_SkateBoardLand, m_sfxOnOff);
        }
    }
    if (m_collider) {
        const float radius = m_collider->Radius();
        // At 60 frames a second the radius closes about 8% of the remaining gap each frame. The
        // clamp keeps a very long frame from overshooting.
        SetColliderRadius(radius + (kOpenRadius - radius) * std::clamp(kRadiusEase * Time::Delta(), 0.0f, 1.0f));
    }
    const Vector3 velocity = m_player->velocity();
    // A speed of 6 gives a target of 0.5, which the volume reaches from silence in a quarter of a
    // second.
    const float target = std::min(Magnitude(velocity) / kFullSpeed, 1.0f);
    m_actualPoint = MoveTowards(m_actualPoint, target, kVolumeEase * Time::Delta());
    if (m_sfxLoop) m_sfxLoop->volume = paused ? 0 : std::clamp(m_actualPoint, 0.0f, 1.0f);
    if (m_anim) {
        if (const Ref<AnimationState> roll = m_anim->State(kRollClip)) {
            const float speed = kRollSpeedScale * velocity.x;
            // The sign follows the way the board faces, so the wheels turn forwards whether the
            // shark rides left or right.
            roll->speed = GetTransform()->Right().x > 0 ? speed : -speed;
        }
    }
    // A slope whose normal has an x of 0.4 adds 0.1 a frame at the default strength, until the
    // limit of 5 in either direction.
    m_angularMomentum.x += m_player->beachNormal().x * m_angularMomentumStrength;
    m_angularMomentum.y = m_angularMomentum.z = 0;
    if (Magnitude(m_angularMomentum) > kMaxMomentum) m_angularMomentum = Normalized(m_angularMomentum) * kMaxMomentum;
}

void SkateBoard::Coast() {
    if (m_sfxLoop && m_sfxLoop->IsPlaying()) m_sfxLoop->Stop();
    const float foldHeight = m_player->IsMegaShark ? kMegaFoldHeight : kFoldHeight;
    if (m_skateboardActive && (m_player->position().y < foldHeight || m_player->isJetPackBoosting())) {
        if (m_collapseTimeout > 0) m_collapseTimeout -= Time::Delta();
        if (m_collapseTimeout <= 0) {
            m_skateboardActive = false;
            SetBoardState(false);
            SetColliderRadius(0);
        }
    }
    // Takes off a share equal to the frame time, which leaves about 37% after a second.
    m_angularMomentum -= m_angularMomentum * std::clamp(Time::Delta(), 0.0f, 1.0f);
}

void SkateBoard::PerformTrick() {
    if (!m_player || m_player->hasJetPack() || !m_skateboardActive || m_trickTimeout > 0 || m_wheelRollTimeout > 0) {
        return;
    }
    m_trickTimeout = m_trickResetTime;
    const float strength = m_trickJumpStrength * (m_player->IsMegaShark ? kMegaJumpScale : 1.0f);
    const float boost = m_player->boostPower();
    // The jump is added to the current velocity and grows with the stored boost: at a strength of
    // 0.05, 100 points give a speed of 5, or 7.5 for a mega shark.
    m_player->ApplyJolt(m_player->velocity() + m_player->GetTransform()->Up() * strength * boost, kTrickJoltTime);
    Play(SoundEffect::sfx_SkateBoardLand, m_sfxOnOff);
    // Exactly three quarters of the maximum does not pay; it takes more.
    if (boost > kTrickPayingBoost * m_player->boostPowerMax()) PayTrick();
    // Has to come last, since the jump and the payment both depend on the boost that was stored.
    m_player->SetBoostPower(0);
}

void SkateBoard::PayTrick() {
    const Vector3 position = GetTransform()->Position();
    if (CoinsDealer::Instance()) CoinsDealer::Instance()->InstantiateCoins(position, 1);
    // The award does not depend on a CoinsDealer being there to show the coin.
    m_player->AwardPointsHealthBoostCoinsGemsGrowth(0, 0, 0, 1, 0, 0);
    if (m_anim) {
        // The rolling clip sits on a higher layer and would play over the flip. The timeout set
        // below brings it back afterwards.
        m_anim->Stop(kRollClip);
        m_anim->Play(kFlipClip);
    }
    m_wheelRollTimeout = kWheelDelay;
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::Floating,
                              Localization::instance()->Get("IG_TEXTPULSE_SK_SKATE_TRICK"), messages->m_defaultColor,
                              messages->m_defaultMaterial, kUp * kMessageRise, position);
    }
    PlayAt(SoundEffect::sfx_CollectCoins, position);
    m_player->animControl()->PlayTurn(AnimControl::TurnType::horizontal);
}

void SkateBoard::SetColliderRadius(float radius) {
    if (m_collider) m_collider->SetRadius(radius);
}
