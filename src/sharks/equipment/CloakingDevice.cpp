/*
 * Times how long the player goes without attacking or being damaged, and cloaks it once
 * m_TimeToActivate has passed. The state is none until Start finds a player, then swaps between
 * Inactive and Active. Both player events lead to DisableDevice. Cloaking adds one to the player's
 * not-attackable count and uncloaking takes one off, and the state tests keep either from
 * happening twice in a row.
 */
#include "sharks/equipment/CloakingDevice.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/effects/MaterialChanger.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(CloakingDevice) {
    FIELD(m_TimeToActivate);
    FIELD(m_sfxCloakOn);
    FIELD(m_sfxCloakOff);
    OPTIONAL_FIELD(m_cloakAudioSource);
    OPTIONAL_FIELD(m_targetMaterial);
}

CloakingDevice::CloakingDevice() : m_materialChanger(New<MaterialChanger>()) {}
// Defined here, where MaterialChanger is a complete type; the header only declares it.
CloakingDevice::~CloakingDevice() = default;

void CloakingDevice::Start() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // Without a player the state stays none, so Update never starts to count.
    if (!player) return;
    player->AttackOther += {this, &CloakingDevice::DisableDevice};
    player->DamageDone += {this, &CloakingDevice::DisableDevice};
    player->CloakingDev = this;
    std::vector<Ref<Material>> target;
    if (m_targetMaterial) target.push_back(m_targetMaterial);
    m_materialChanger->Init(player->GetGameObject(), std::move(target));
    m_state = CloakState::Inactive;
}

void CloakingDevice::Update() {
    if (m_state != CloakState::Inactive) return;
    m_stateTime += Time::Delta();
    if (m_stateTime >= m_TimeToActivate) EnableDevice();
}

void CloakingDevice::EnableDevice() {
    if (m_state == CloakState::Active) return;
    m_state = CloakState::Active;
    if (App::soundPlayer() && m_cloakAudioSource)
        App::soundPlayer()->PlaySoundEffectFromSource(m_sfxCloakOn, m_cloakAudioSource);
    m_stateTime = 0;
    Tarvo::Player& player = *GameLogic::player();
    // Changes a count by one instead of setting a flag, which leaves whatever else is counted
    // there in place.
    player.SetNotAttackableStack(player.NotAttackableStack() + 1);
    m_materialChanger->SetTargetMaterial();
}

void CloakingDevice::DisableDevice() {
    // Reset before the state test, so a bite while uncloaked also restarts the wait: after 4 of 5
    // seconds, the full 5 are needed again.
    m_stateTime = 0;
    if (m_state != CloakState::Active) return;
    if (App::soundPlayer() && m_cloakAudioSource) {
        App::soundPlayer()->PlaySoundEffectFromSource(m_sfxCloakOff, m_cloakAudioSource);
    }
    // The player may already be gone; the state and the material are still put back.
    if (const Handle<Tarvo::Player>& player = GameLogic::player()) {
        player->SetNotAttackableStack(player->NotAttackableStack() - 1);
    }
    m_state = CloakState::Inactive;
    m_materialChanger->SetOriginalMaterial();
}

void CloakingDevice::OnDestroy() {
    m_materialChanger->Dispose();
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player) return;
    player->AttackOther -= {this, &CloakingDevice::DisableDevice};
    player->DamageDone -= {this, &CloakingDevice::DisableDevice};
    // Clears the player's link only if it still points here, so another device that has taken the
    // place keeps it.
    if (player->CloakingDev.Get() == this) player->CloakingDev = nullptr;
}
