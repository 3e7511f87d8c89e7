/*
 * Runs the pumpkin hunt from bite to reward. A pumpkin takes its number from its spawner and
 * reports it to the manager when the player's shark bites it; the manager sets the flag in
 * SharkStats, shows the count and tells the map markers. Once no flag is left unset, Update steps
 * through a cheer, a camera pan and a finish, with one timer shared by the first two. The manager
 * and the marker list each set a static callback in Start and clear it in OnDestroy.
 */
#include "creatures/seasonal/Pumpkins.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/seasonal/PulpyBurst.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "run/eating/Eater.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpecialSpawners.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(PumpkinSpawnerData) {
    FIELD(m_coins);
    FIELD(m_pumkinNumber);
}

REGISTER(PumpkinEdible) {}

REGISTER(PumpkinManager) { FIELD(m_cameraTarget); }

REGISTER(PumpkinMapManager) { FIELD(m_Pumpkins); }

namespace {

constexpr const char* kManagerName = "PF_PumpkinManager";

// Returned by reference, so a write through it changes the stats themselves. Its length also
// decides which pumpkin numbers the manager accepts.
std::vector<bool>& Collection() { return SharkStats::OfRoot()->PumpkinsCollected; }

void PlayAt(SoundEffect sfx, Vector3 position) {
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(sfx, position);
}

void Show(ScreenMessage::EPresetStyle style, const std::string& text) {
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(style, text, messages->m_defaultColor, messages->m_defaultMaterial);
    }
}

}  // namespace

void PumpkinEdible::Start() {
    if (!m_pumkpinManager) {
        if (const Handle<GameObject> manager = GameObject::Find(kManagerName)) {
            m_pumkpinManager = manager->GetComponent<PumpkinManager>();
        }
    }
    m_canSwitchToShinyMaterial = false;
    const Handle<SpawnedObject> spawned = GetComponent<SpawnedObject>();
    // Without spawner data the number stays at its default of -1, which the manager's range check
    // turns away, so that pumpkin isn't counted.
    if (spawned && spawned->spawner()) {
        if (const auto data = spawned->spawner()->GetComponent<PumpkinSpawnerData>()) {
            m_coinsForKilling = data->m_coins;
            m_pumpkinNumber = data->m_pumkinNumber;
        }
    }
    Edible::Start();
}

bool PumpkinEdible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle,
                             const Ref<KillAccumulator>& killAccumulator, DeathCause cause) {
    // The base class decides first, so a refused bite collects nothing.
    if (!Edible::OnBitten(eater, killStyle, killAccumulator, cause)) return false;
    if (eater && eater->isPlayer() && m_pumkpinManager) m_pumkpinManager->OnPumpkinCollected(m_pumpkinNumber);
    return true;
}

void PumpkinEdible::SpawnGibs() {
    Edible::SpawnGibs();
    if (App::particleManager()) SpawnPulpyGibs(position(), App::particleManager()->m_pumpkinGibs);
}

// An empty list also gives true, since all_of finds nothing that fails the test.
bool PumpkinManager::HasAllPumpkins() {
    const std::vector<bool>& collected = Collection();
    return std::ranges::all_of(collected, [](bool found) { return found; });
}

void PumpkinManager::Start() {
    DeathballLockableSpawner::UnlockCheck = &PumpkinManager::HasAllPumpkins;
    SetUpSpawners();
    // A hunt completed earlier starts as Inactive, so the show doesn't play again by itself.
    m_rewardsState = HasAllPumpkins() ? RewardState::Inactive : RewardState::Idle;
}

// Retires the spawners of pumpkins already collected and counts them, so the number shown carries
// on from there: with 6 retired here, the next pumpkin reads 7.
void PumpkinManager::SetUpSpawners() {
    const std::vector<bool>& collected = Collection();
    for (const Handle<Spawner>& spawner : GetComponentsInChildren<Spawner>(Inactive::Include)) {
        const auto data = spawner->GetComponent<PumpkinSpawnerData>();
        if (!data || data->m_pumkinNumber < 0 || data->m_pumkinNumber >= std::ssize(collected)) continue;
        if (!collected[static_cast<size_t>(data->m_pumkinNumber)]) continue;
        spawner->SetState(Spawner::State::dead);
        ++m_pumkinsCollected;
    }
}

void PumpkinManager::OnPumpkinCollected(int pumpkinNumber) {
    std::vector<bool>& collected = Collection();
    if (pumpkinNumber < 0 || pumpkinNumber >= std::ssize(collected)) return;
    ++m_pumkinsCollected;
    // The flag has to be set before HasAllPumpkins is asked below, or the last pumpkin wouldn't
    // start the reward.
    collected[static_cast<size_t>(pumpkinNumber)] = true;
    Show(ScreenMessage::EPresetStyle::InfoMiddle,
         Format(Localization::instance()->Get("IG_TEXTPULSE_PUMPKIN_COLLECT"), m_pumkinsCollected));
    if (HasAllPumpkins()) {
        m_rewardsState = RewardState::CatchThemAll;
    } else {
        PlayAt(SoundEffect::sfx_PumpkinLaugh1, GetTransform()->Position());
    }
    HandlePumpkinCollected(pumpkinNumber);
}

void PumpkinManager::Update() {
    switch (m_rewardsState) {
        case RewardState::Idle:
        case RewardState::Inactive: return;
        case RewardState::CatchThemAll: return Cheer();
        case RewardState::PanCamera: return Pan();
        case RewardState::Complete: return Finish();
    }
}

// Shows the message on every frame until the timer reaches kCheerTime, then clears the timer
// because Pan counts its own time on it.
void PumpkinManager::Cheer() {
    m_stateChangeTimer += Time::Delta();
    Show(ScreenMessage::EPresetStyle::Info, Localization::instance()->Get("IG_TEXTPULSE_PUMPKIN_ALL"));
    if (m_stateChangeTimer < kCheerTime) return;
    m_stateChangeTimer = 0;
    PlayAt(SoundEffect::sfx_PumpkinLaugh3, GetTransform()->Position());
    m_rewardsState = RewardState::PanCamera;
}

// Works out the camera position anew each frame and takes custom control; OnUpdate is what writes
// that position to the camera.
void PumpkinManager::Pan() {
    m_stateChangeTimer += Time::Delta();
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (camera) {
        m_cameraPos = camera->GetTransform()->Position();
        camera->StartCustomControl(Handle<ICameraCustomControl>(this));
    }
    if (m_cameraTarget) {
        const Vector3 target = m_cameraTarget->Position();
        // The dolly step follows the frame time: 0.06 units for a frame of 0.02 seconds. The clamp
        // keeps it to 1 unit when a frame lasts longer than a third of a second.
        m_cameraPos = {target.x, target.y,
                       target.z + m_cameraPos.z - std::clamp(kPanDolly * Time::Delta(), 0.0f, 1.0f)};
    }
    // The rest of this call still holds the shark; Finish lets it go on the next Update.
    if (m_stateChangeTimer >= kPanTime) {
        m_stateChangeTimer = 0;
        m_rewardsState = RewardState::Complete;
    }
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) {
        shark->SetSharkCanMove(false);
        if (shark->MovementControl()) shark->MovementControl()->SetEnabled(true);
    }
}

// Undoes what Pan set up: the shark may move again, and the camera leaves custom control before it
// snaps. Going to Inactive keeps Update from running this a second time.
void PumpkinManager::Finish() {
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) shark->SetSharkCanMove(true);
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) {
        camera->EndCustomControl();
        camera->Snap();
    }
    m_rewardsState = RewardState::Inactive;
}

void PumpkinManager::OnUpdate() {
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) camera->GetTransform()->SetPosition(m_cameraPos);
}

void PumpkinManager::OnDestroy() { DeathballLockableSpawner::UnlockCheck = nullptr; }

void PumpkinMapManager::Start() {
    // The callback is bound to this object, so OnDestroy has to clear it, or a later pumpkin would
    // call a marker list that is gone.
    PumpkinManager::HandlePumpkinCollected = {this, &PumpkinMapManager::OnPumpkinCollected};
    const std::vector<bool>& collected = Collection();
    // Stops at the end of the shorter list, and skips marker slots that are empty.
    for (size_t index = 0; index < m_Pumpkins.size() && index < collected.size(); ++index) {
        if (collected[index] && m_Pumpkins[index]) m_Pumpkins[index]->SetActive(false);
    }
}

void PumpkinMapManager::OnPumpkinCollected(int pumpkinNumber) {
    // The manager checked the number against the collection, whose length can differ from this
    // list's.
    if (pumpkinNumber < 0 || pumpkinNumber >= std::ssize(m_Pumpkins)) return;
    if (const Handle<GameObject>& marker = m_Pumpkins[static_cast<size_t>(pumpkinNumber)]) marker->SetActive(false);
}

void PumpkinMapManager::OnDestroy() { PumpkinManager::HandlePumpkinCollected = nullptr; }
