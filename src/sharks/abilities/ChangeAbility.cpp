/*
 * Lends the shark a power for a limited time and takes it back. OnEnemyBitten turns the type of a
 * bitten enemy into a power and hands it to SetAbility, which winds down the held power and then
 * either takes up the new one or returns to the shark's own skin. Update counts the time and ends
 * the power through the same SetAbility, with none. m_currentAbility and m_currentAbilityData
 * carry the state between these calls, and the data must still describe the old power while that
 * is being dropped.
 */
#include "sharks/abilities/ChangeAbility.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/MovementControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/abilities/AbilityControl.h"
#include "run/abilities/GhostSharkGlowing.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/ChangeSkin.h"
#include "sharks/abilities/CloakingAbility.h"
#include "sharks/equipment/JetPack.h"

using namespace Tarvo::PlayerFeedback;

namespace {

constexpr float kEvenChance = 0.5f;

/// The enemy sharks whose power a bite takes.
constexpr std::pair<std::string_view, Tarvo::Player::SpecialAbility> kCopied[] = {
    {"enemySharkIce", Tarvo::Player::SpecialAbility::freeze},
    {"enemySharkPyro", Tarvo::Player::SpecialAbility::flamethrowerMouth},
    {"enemySharkHorror", Tarvo::Player::SpecialAbility::shock},
};

// A missing object gives a null handle, so callers need not test the object first.
Handle<Tarvo::AbilityControl> AbilityOf(const Handle<GameObject>& object) {
    return object ? object->GetComponent<Tarvo::AbilityControl>() : nullptr;
}

}  // namespace

REGISTER_AS(ChangeAbility::AbilityData, "AbilityData") {
    FIELD(m_texture);
    FIELD(m_abilityGameObject);
    FIELD(m_abilityType);
    OPTIONAL_FIELD(m_particle);
    OPTIONAL_FIELD(m_particleSkill);
    FIELD(m_fresnelColor);
}

// m_renderer is used without a null test, so it must be set; m_jetPack may be missing and is
// tested at each use.
REGISTER(ChangeAbility) {
    FIELD(m_abilities);
    OPTIONAL_FIELD(m_originalTexture);
    FIELD(m_abilityDuration);
    FIELD(m_renderer);
    FIELD(m_quipProbability);
    OPTIONAL_FIELD(m_jetPack);
}

void ChangeAbility::Awake() {
    m_player = GetComponent<Tarvo::Player>();
    m_audioSources = GetComponents<AudioSource>();
    m_changeSkin = GetComponent<ChangeSkin>();
    // The glow may sit on a child that is inactive at this moment, so inactive children are
    // searched too.
    m_glow = GetComponentInChildren<Tarvo::GhostSharkGlowing>(Inactive::Include);
}

void ChangeAbility::Start() {
    if (m_jetPack) m_jetPack->SetEnabled(false);
}

void ChangeAbility::Update() {
    if (m_currentAbility == SpecialAbility::none) return;
    m_stateTime += Time::Delta();
    if (m_stateTime < m_abilityDuration) return;
    // With a duration of 5 s, a power that is renewed after 3 s ends 8 s after it was first taken,
    // because SetAbility puts m_stateTime back to 0. SetAbility itself leaves the glow alone, so
    // the glow stays lit when one power directly replaces another.
    SetAbility(SpecialAbility::none);
    if (m_glow) m_glow->SetEnabled(false);
}

void ChangeAbility::OnEnemyBitten(const std::string& typeId) {
    const auto copied =
        std::ranges::find(kCopied, std::string_view(typeId), &std::pair<std::string_view, SpecialAbility>::first);
    // Any other type leaves the held power and its time untouched.
    if (copied != std::end(kCopied)) SetAbility(copied->second);
}

void ChangeAbility::SetAbility(SpecialAbility ability) {
    // Asking again for the held power renews only its time; no skin change, sound or mission event
    // is repeated.
    if (ability == m_currentAbility) {
        m_stateTime = 0;
        return;
    }
    const bool heldBefore = m_currentAbility != SpecialAbility::none;
    // This must come before TakeAbility, which overwrites m_currentAbilityData, the record of
    // which object and particles to switch off.
    if (heldBefore) DropHeldAbility();
    ability == SpecialAbility::none ? ReturnToOwnSkin() : TakeAbility(ability, heldBefore);
    m_stateTime = 0;
}

void ChangeAbility::DropHeldAbility() {
    // The ability is switched off while its object is still active; only then is the object
    // deactivated.
    if (const auto held = AbilityOf(m_currentAbilityData.m_abilityGameObject)) held->SetAbility(false);
    if (m_currentAbilityData.m_abilityGameObject) m_currentAbilityData.m_abilityGameObject->SetActive(false);
    if (m_currentAbilityData.m_particleSkill) m_currentAbilityData.m_particleSkill->SetActive(false);
    if (m_jetPack) m_jetPack->SetEnabled(false);
    // Fire immunity ends with whichever power is dropped; TakeAbility grants it again if the next
    // one is the flamethrower.
    m_player->FireImmunitySpecial = false;
}

Ref<Texture> ChangeAbility::CurrentSkin() const { return m_renderer->OwnMaterial()->MainTexture(); }

void ChangeAbility::ReturnToOwnSkin() {
    m_player->SetAbility(nullptr);
    if (m_changeSkin) m_changeSkin->StartMaterialInterpolation(CurrentSkin(), m_originalTexture);
    if (m_player->m_movementControl) m_player->m_movementControl->m_aboveWaterMovement = AboveWaterMovement::fall;
    m_player->m_specialAbility = SpecialAbility::none;
    m_currentAbility = SpecialAbility::none;
    if (m_player->m_cloakingAbility) m_player->m_cloakingAbility->ClearCloaking();
}

void ChangeAbility::TakeAbility(SpecialAbility ability, bool heldBefore) {
    const auto data = std::ranges::find(m_abilities, ability, &AbilityData::m_abilityType);
    if (data != m_abilities.end()) m_currentAbilityData = *data;
    m_player->SetAbility(AbilityOf(m_currentAbilityData.m_abilityGameObject));
    // From one power to another the skin cross-fades. From the shark's own skin, or without a
    // ChangeSkin, the new texture is set at once, and the cloaking intensity then runs from 1 down
    // to 0 over it.
    if (heldBefore && m_changeSkin) {
        m_changeSkin->StartMaterialInterpolation(CurrentSkin(), m_currentAbilityData.m_texture);
    } else {
        m_renderer->OwnMaterial()->SetMainTexture(m_currentAbilityData.m_texture);
        if (m_changeSkin) m_changeSkin->StartAlphaInterpolation(1, 0);
        if (m_player->m_cloakingAbility) m_player->m_cloakingAbility->ClearCloaking();
    }
    if (ability == SpecialAbility::flamethrowerMouth) {
        m_player->FireImmunitySpecial = true;
        if (m_jetPack) m_jetPack->SetEnabled(true);
        m_player->InstantiateFireShield();
    } else {
        if (m_player->m_movementControl) m_player->m_movementControl->m_aboveWaterMovement = AboveWaterMovement::fall;
        m_player->FireImmunitySpecial = false;
    }
    if (!m_audioSources.empty()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_AntidotePowerUp, m_audioSources.front());
    }
    Announce();
    if (m_currentAbilityData.m_particle) m_currentAbilityData.m_particle->Play();
    if (m_currentAbilityData.m_particleSkill) m_currentAbilityData.m_particleSkill->SetActive(true);
    if (m_changeSkin) m_changeSkin->SetColorToMaterial("_FresnelColor", m_currentAbilityData.m_fresnelColor);
    if (m_glow) m_glow->SetEnabled(true);
    Tarvo::MissionSystem::MissionEventManager::Instance()->FireMetamorfingEvent();
    if (App::gameLogic() && App::gameLogic()->LiveEventSession()) {
        App::gameLogic()->LiveEventSession()->AddGenericEvent("CountMetamorfing", 1);
    }
    // From here on Update counts the time, which it ignores while this is none.
    m_currentAbility = ability;
    if (m_currentAbilityData.m_abilityGameObject) m_currentAbilityData.m_abilityGameObject->SetActive(true);
    m_player->m_specialAbility = ability;
}

void ChangeAbility::Announce() {
    // With 0.33, a draw of 0.2 shows a message and a draw of 0.5 shows nothing. A second, separate
    // draw picks one of the two texts.
    if (Random::Value() >= m_quipProbability) return;
    ShowLocalized(
        Style::BigInfo, Tone::Default,
        Random::Value() < kEvenChance ? "IG_TEXTPULSE_SK_SPECIAL_COPYCAT" : "IG_TEXTPULSE_SK_SPECIAL_SHARKSORBED");
}
