/*
 * Switches two jet emitters and their sounds to follow the player's flight. Start removes the
 * component outside a run, otherwise it sorts out the audio sources and spawns the emitters
 * paused. Update then works out each frame whether the jets are wanted and calls EnableJets on a
 * change, so the on and off sounds play once per switch. The emitters live for the whole run of
 * the component and are paused and unpaused, not spawned anew.
 */
#include "sharks/equipment/JetPack.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kSilentLoopDistance = 99999;

// Without a flow manager this answers false, so the jet pack stays.
bool OutsideARun() {
    const Ref<FlowManager>& flow = Rozu::_FlowManager;
    return flow &&
           (flow->State == FlowManager::EState::InFrontEnd || flow->State == FlowManager::EState::ResultsScreen);
}

// Relies on the order of SharkType: what comes before greatWhite gets the small jet, the rest the
// large one. Pyro is tested first because it has its own.
ParticleID JetFor(SharkType shark) {
    if (shark == SharkType::pyro) return ParticleID::rocketJetPyro;
    return shark < SharkType::greatWhite ? ParticleID::rocketJet : ParticleID::rocketJetLarge;
}

SharkType CurrentShark() { return App::sharkStats() ? App::sharkStats()->currentShark : SharkType::reef; }

// Accepts an empty source or a missing sound player, so callers need no test of their own.
void Stop(const Handle<AudioSource>& source) {
    if (source && App::soundPlayer()) App::soundPlayer()->StopSoundEffect(source);
}

void Play(SoundEffect sfx, const Handle<AudioSource>& source) {
    if (source && App::soundPlayer()) App::soundPlayer()->PlaySoundEffectFromSource(sfx, source);
}

}  // namespace

REGISTER(JetPack) {
    FIELD(AdvancedFlightMode);
    FIELD(UseJets);
    FIELD(IsHeroSkin);
}

void JetPack::Start() {
    if (OutsideARun()) {
        Destroy(this);
        return;
    }
    m_isBaby = GetTransform()->Root()->CompareTag("BabyShark");
    // The order of the audio sources on the object matters: the first plays the on and off sounds,
    // the second the loop.
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    if (!sources.empty()) m_sfxOnOff = sources[0];
    if (sources.size() > 1) m_sfxLoop = sources[1];
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (m_sfxOnOff && player && (player->IsPyro || player->SharkType == SharkType::vodorivovu)) {
        Destroy(m_sfxOnOff);
        // With the handle empty, later Stop and Play calls for the on and off sounds do nothing;
        // the loop source stays in use.
        m_sfxOnOff = nullptr;
    }
    if (!UseJets) return;
    if (App::particleManager()) App::particleManager()->InitJetPackParticles();  // also for jets built into a shark
    CreateJet(0, "FirePoint1");
    CreateJet(1, "FirePoint2");
    // Pauses the fresh emitters, which would otherwise run before the first boost, and makes no
    // sound.
    EnableJets(false, false);
}

// Looks for the attach point under the jet pack's parent, so it may sit on a sibling. On failure
// the slot stays empty and EnableJets skips it; the other jet still works.
void JetPack::CreateJet(int index, const std::string& attachPointName) {
    const Handle<Transform> parent = GetTransform()->Parent();
    const Handle<Transform> point = parent ? parent->FindDescendant(attachPointName) : nullptr;
    if (!point) {
        ZQ::Enemies.Error(Concat("No jet attach point ", attachPointName, " on ", GetGameObject()->Name()));
        return;
    }
    const SharkType shark = CurrentShark();
    const Handle<Emitter> jet =
        ParticleManager::SpawnAttached(JetFor(shark), point->GetGameObject(), Emitter::InfiniteLife);
    if (!jet) {
        ZQ::Enemies.Error(
            Concat("No jet emitter at ", attachPointName, " on ", GetGameObject()->Name(), " for ", EnumName(shark)));
        return;
    }
    const Handle<Transform> pose = jet->GetTransform();
    pose->SetForward(shark == SharkType::pyro ? -pose->Right() : pose->Right());
    m_jets.at(static_cast<size_t>(index)) = jet;
}

void JetPack::Update() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player) return;
    // A robo shark or a baby needs no boost, but CanEnableJets still has its say: a robo shark
    // must press forward and have boost power left.
    const bool wanted = CanEnableJets() && (player->isBoosting() || player->IsRobo || m_isBaby);
    if (wanted != m_jetsEnabled) EnableJets(wanted, true);
    // EnableJets without sounds leaves the loop running, so a loop that outlives the jets is ended
    // here.
    if (!m_jetsEnabled && m_sfxLoop && m_sfxLoop->IsPlaying()) Stop(m_sfxLoop);
}

// For a baby the height alone decides; the player's input and boost power don't count.
bool JetPack::CanEnableJets() const {
    if (m_isBaby) return GetTransform()->Position().y >= GameLogic::WaterHeight;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && player->position().y >= GameLogic::WaterHeight && !player->isBeached() &&
           !player->IsFallingFromSky && player->controllerIsPressedForward() && player->boostPower() > 0;
}

void JetPack::EnableJets(bool on, bool doSounds) {
    // Set before the UseJets test, so jetsEnabled() also follows the flight of a pack that has no
    // emitters.
    m_jetsEnabled = on;
    if (!UseJets) return;
    for (const Handle<Emitter>& jet : m_jets) {
        if (!jet) continue;
        if (on && jet->isPaused()) jet->UnPause();
        if (!on && !jet->isPaused()) jet->Pause();
    }
    if (!doSounds) return;
    // The on and off sounds share this source, so the earlier one is cut before the next starts.
    Stop(m_sfxOnOff);
    if (on) {
        Play(SoundEffect::sfx_JetPackOn, m_sfxOnOff);
        Play(SoundEffect::sfx_JetPackLoop, m_sfxLoop);
        return;
    }
    Stop(m_sfxLoop);
    Play(SoundEffect::sfx_JetPackOff, m_sfxOnOff);
    if (m_sfxLoop) m_sfxLoop->minDistance = kSilentLoopDistance;
}

// Leaves m_jetsEnabled as it is, so a silenced loop starts again only after the jets have gone off
// and on.
void JetPack::ForceStopSounds() {
    Stop(m_sfxOnOff);
    Stop(m_sfxLoop);
}
