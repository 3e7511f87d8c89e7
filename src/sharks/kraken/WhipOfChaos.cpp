/*
 * Runs the ultimate, which counts as active exactly while this component is enabled. Activation
 * enables it and starts the whip clip, and Update counts the time and disables it again. In
 * between, the clip's events open and close the kill trigger for each lash.
 */
#include "sharks/kraken/WhipOfChaos.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "ui/hud/UIHudManager.h"

using namespace Tarvo::PlayerFeedback;
using State = AnimControl::State;

namespace {
constexpr size_t kWhipSource = 3;
constexpr int kWhipQuipAtMost = 59;  // of a draw from 0 to 99
}  // namespace

REGISTER(WhipOfChaos) {
    FIELD(m_whipKillTrigger);
    FIELD(m_maxDuration);
    OPTIONAL_FIELD(m_whipParticle);
    FIELD(m_soundPitch);
    MESSAGE(OnAnimEvent);
}

void WhipOfChaos::Awake() {
    m_player = GetComponent<Tarvo::Player>();
    m_animControl = GetComponent<AnimControl>();
    SetEnabled(false);
    m_whipKillTrigger->SetActive(false);
    const auto sources = GetComponents<AudioSource>();
    if (sources.size() <= kWhipSource) throw ArgumentError("The kraken needs five audio sources");
    m_audioSource = sources[kWhipSource];
}

void WhipOfChaos::OnActivateWhipOfChaos() {
    SetEnabled(true);
    m_animControl->PlayWhip();
    if (const auto hud = UIHudManager::Instance()) hud->SetAbilityAmount(0);
    if (Random::Range(0, 100) <= kWhipQuipAtMost)
        ShowLocalized(Style::Info, Tone::Default, "IG_TEXTPULSE_KRAKEN_WHIPSOFCHAOS");
}

void WhipOfChaos::Update() {
    // A pause or a death stops the count without resetting it.
    if (App::paused() || m_player->isDead()) return;
    m_currentTime += Time::Delta();
    if (m_currentTime < m_maxDuration) return;
    // Reset at the end, so the next activation starts from zero.
    m_currentTime = 0;
    SetEnabled(false);
    // Time can run out between a lash's shoot event and the miscFX event that would close the
    // trigger.
    m_whipKillTrigger->SetActive(false);
    m_player->IsGoldRush ? m_animControl->PlaySaw() : m_animControl->PlaySwim(0);
}

void WhipOfChaos::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // Events of other clips must not open the trigger, nor may a late one once the whip state is
    // left.
    if (m_animControl->state() != State::whip) return;
    if (event.animEvent == AnimControl::AnimEvent::miscFX) return m_whipKillTrigger->SetActive(false);
    if (event.animEvent != AnimControl::AnimEvent::shoot) return;
    m_whipKillTrigger->SetActive(true);
    if (m_whipParticle) m_whipParticle->Play();
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_whip, m_audioSource, true, 1, m_soundPitch);
}
