/*
 * Plays random idle effects on a menu shark while its holder stands at local x 0. Update checks
 * that place each frame and then runs the jets, for the robo shark only, and the electricity, if
 * there is any. Both wait out a first delay and after that depend on a chance drawn per frame, and
 * each start comes with a sound at the shark's position.
 */
#include "frontend/sharks/SecretSharkBrain.h"

#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utilities/UtilScene.h"

namespace {

constexpr float kSparksLifetime = 3;

}  // namespace

REGISTER(SecretSharkBrain) {
    FIELD(sharkType);
    OPTIONAL_FIELD(sfx_electricity);
    FIELD(sfx_electricity_chance);
    FIELD(sfx_electricity_coolDown);
    FIELD(m_soundEffect);
    FIELD(sfx_robojet_chance);
    FIELD(sfx_robojet_coolDown);
}

void SecretSharkBrain::Start() {
    m_tailStrikeSoundPlayed = false;
    // Other sharks leave the jet handles empty, which is why they are touched only after a test
    // for robo.
    if (sharkType != SharkType::robo) return;
    m_fireJet1 = Util::FindSubObject<ParticleSystem>(GetGameObject(), "FireJet1");
    m_fireJet2 = Util::FindSubObject<ParticleSystem>(GetGameObject(), "FireJet2");
    m_fireJet1->Pause();
    m_fireJet2->Pause();
}

void SecretSharkBrain::Update() {
    const Handle<Transform> holder = GetTransform()->Parent();
    if (!holder || holder->LocalPosition().x != 0) return;
    if (sharkType == SharkType::robo) UpdateJets();
    if (sfx_electricity) {
        UpdateElectricity();
    } else if (sharkType == SharkType::robo) {
        m_fireJet1->Stop();
        m_fireJet2->Stop();
    }
}

// The frame in which the delay runs out starts the jets without a draw. Later starts need idle
// jets and a lucky draw: a chance of 0.01 comes up about once in 100 frames. The delay is not set
// again.
void SecretSharkBrain::UpdateJets() {
    if (sfx_robojet_coolDown > 0) {
        sfx_robojet_coolDown -= Time::Delta();
        if (sfx_robojet_coolDown > 0) return;
    } else if (m_fireJet1->IsPlaying() || Random::Range(0.0f, 1.0f) >= sfx_robojet_chance) {
        return;
    }
    m_fireJet1->Play();
    m_fireJet2->Play();
    PlaySound(SoundEffect::sfx_RoboJetInLab);
}

void SecretSharkBrain::UpdateElectricity() {
    if (sfx_electricity_coolDown > 0) sfx_electricity_coolDown -= Time::Delta();
    // Unlike the jets, the end of the delay only opens the draw; it does not start the effect by
    // itself.
    if (sfx_electricity_coolDown > 0) return;
    if (sfx_electricity->IsPlaying() || Random::Range(0.0f, 1.0f) >= sfx_electricity_chance) return;
    sfx_electricity->Play();
    ThrowSparks();
    PlaySound(m_soundEffect);
}

// Leaves a copy of the sparks behind at their present place and hides the original. The copy must
// be switched on explicitly, because from the second throw on it is made from a hidden object. It
// takes the original's global scale as its local one, and is destroyed after 3 seconds so that
// copies do not pile up.
void SecretSharkBrain::ThrowSparks() const {
    const Handle<Transform> sparks = sfx_electricity->GetTransform()->Find("sparks");
    if (!sparks) return;
    const Handle<GameObject> copy = Instantiate(sparks->GetGameObject(), sparks->Position(), kIdentity);
    sparks->GetGameObject()->SetActive(false);
    copy->SetActive(true);
    Util::SetLocalScale(copy->GetTransform(), Util::GetGlobalScaleQuick(sparks));
    Destroy(copy, kSparksLifetime);
}

void SecretSharkBrain::PlaySound(SoundEffect sound) const {
    Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(sound, GetTransform()->Position());
}
