/*
 * Lights a totem while its trigger is armed and gives the shark its benefits when the trigger
 * fires. The trigger holds the real state: Start copies it into m_isActive, and UpdateGlow
 * compares the two each frame to catch the moment of a change. OnApplyEffects, called back by the
 * trigger, touches only the shark, so the totem goes dark through that comparison.
 */
#include "run/areas/SharkTotemEffects.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/triggers/AnimationTrigger.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace Tarvo {

namespace {
const PropertyId kEnableFresnel(SharkTotemEffects::ENABLE_FRESNEL);
const PropertyId kFresnelIntensity("_FresnelIntensity");
}  // namespace

REGISTER(SharkTotemEffects) {
    FIELD(m_fireImmunityTime);
    FIELD(m_healPercentage);
    FIELD(m_minGlowIntensity);
    FIELD(m_maxGlowIntensity);
    FIELD(m_maxGlowTime);
}

void SharkTotemEffects::Start() {
    m_trigger = GetComponent<AnimationTrigger>();
    if (m_trigger) {
        // The trigger now holds a pointer to this object, which OnDestroy has to clear so that it
        // cannot be called after the totem is gone.
        m_trigger->OnTriggerAction = {this, &SharkTotemEffects::OnApplyEffects};
        m_isActive = m_trigger->IsActivated();
    }
    m_mesh = GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (m_mesh) m_material = m_mesh->OwnMaterial();
    SetFresnel(m_isActive);
    m_particle = GetComponentInChildren<ParticleSystem>(Inactive::Include);
    if (m_particle) m_isActive ? m_particle->Play() : m_particle->Stop();
}

void SharkTotemEffects::OnDestroy() {
    if (m_trigger) m_trigger->OnTriggerAction = {};
}

void SharkTotemEffects::SetFresnel(bool on) {
    if (m_material) m_material->SetInt(kEnableFresnel, on ? 1 : 0);
}

// The state and the glow change before the particle check, so a totem without particles still
// switches.
void SharkTotemEffects::ShowCharged(bool charged) {
    m_isActive = charged;
    SetFresnel(charged);
    if (!m_particle) return;
    charged ? m_particle->Play() : m_particle->Stop();
}

void SharkTotemEffects::UpdateGlow() {
    if (!m_isActive) {
        // A totem with no trigger never gets past this point and stays dark.
        if (m_trigger && m_trigger->IsActivated()) ShowCharged(true);
        return;
    }
    if (m_trigger && !m_trigger->IsActivated()) {
        // This clears m_isActive, so the sound below plays once for each discharge and not on
        // every dark frame.
        ShowCharged(false);
        // The next charge then begins its pulse from the start.
        m_currentGlowTime = 0;
        if (App::soundPlayer()) {
            App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_sharktotem_twist, GetTransform()->Position());
        }
        return;
    }
    float t = m_currentGlowTime + Time::Delta();
    const float period = m_maxGlowTime;
    // The pulse restarts at exactly 0, and whatever ran past the period is dropped.
    if (t > period) t = 0;
    m_currentGlowTime = t;
    const float range = m_maxGlowIntensity - m_minGlowIntensity;
    const float intensity = t < period / 2 ? m_minGlowIntensity + Clamp01(t / (period / 2)) * range
                                           : m_maxGlowIntensity - Clamp01(t / period) * range;
    if (m_material) m_material->SetFloat(kFresnelIntensity, intensity);
}

void SharkTotemEffects::OnApplyEffects() {
    const Handle<Player>& shark = GameLogic::player();
    if (!shark) return;
    // Healing stops at the shark's full health.
    shark->SetHealthPower(
        std::min(shark->healthPower() + shark->healthPowerMax() * m_healPercentage, shark->healthPowerMax()));
    shark->SetFireImmunityTime(m_fireImmunityTime);
    shark->EnableShield(true);
    shark->m_fireImmunityFromTotem = true;
}

}  // namespace Tarvo
