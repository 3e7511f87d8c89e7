/*
 * Affects the edible creatures around the shark for as long as the ability plays. Setup has to run
 * before Start, because Start picks the effect by type and enlarges the radius that Setup stored.
 * Start leaves the effect hidden and the component disabled; PlayAbility and StopAbility then
 * switch both. While playing, Update turns the effect to the camera and sweeps a sphere, and the
 * aura's type decides what happens to each Edible found.
 */
#include "sharks/powerups/PowerUpAbilityAura.h"

#include <array>

#include "app/boot/App.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "frontend/powerups/PowerUpViewInGame.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kDefaultAuraRadius = 1.5f;
constexpr float kDefaultAuraDamage = 600;
constexpr float kAuraIgniteTime = 0.2f;  // seconds
constexpr float kAuraFreezeTime = 2;
constexpr float kAuraStunTime = 3;
constexpr int kAuraLayers = GameLogic::layerBitFish | GameLogic::layerBitSolidEnemy |
                            GameLogic::layerBitNonCollidingEnemy | GameLogic::layerBitSolidEdible;
// Sizes the fixed array that receives the overlap results, so one sweep handles at most this many
// colliders.
constexpr size_t kMostCollidersInAura = 256;

std::string_view AuraEffectTemplate(PowerUpAbilityAura::AuraType type) {
    switch (type) {
        case PowerUpAbilityAura::AuraType::Fire: return "Prefabs/PowerUps/PF_VFX_PowerUp_FireAura_01";
        case PowerUpAbilityAura::AuraType::Ice: return "Prefabs/PowerUps/PF_VFX_PowerUp_IceAura_01 Variant";
        case PowerUpAbilityAura::AuraType::Electric: return "Prefabs/PowerUps/PF_VFX_PowerUp_ElectricAura_01 Variant";
        case PowerUpAbilityAura::AuraType::Toxic: return {};
    }
    // An empty path means no effect object: Start then leaves m_aura null, which the code using it
    // tests for.
    return {};
}

const std::string& ArgumentOf(const std::map<std::string, std::string>& args, const std::string& key) {
    const auto found = args.find(key);
    if (found == args.end()) throw KeyError("An elemental aura needs \"" + key + "\"");
    return found->second;
}

}  // namespace

REGISTER(PowerUpAbilityAura) {
    FIELD(m_auraType);
    FIELD(m_radius);
    FIELD(m_damage);
}

void PowerUpAbilityAura::Setup(const std::vector<std::string>& args) {
    const auto final = GetFinalArguments(args);
    if (!final) throw ArgumentError("An elemental aura needs its arguments");
    m_auraType = ParseEnum<AuraType>(ArgumentOf(*final, "ElementalType"));
    // The key itself must be present or ArgumentOf throws; a value that is there but is not a
    // number falls back to the default.
    m_radius = TryParseFloat(ArgumentOf(*final, "Radius")).value_or(kDefaultAuraRadius);
    m_damage = TryParseFloat(ArgumentOf(*final, "Damage")).value_or(kDefaultAuraDamage);
}

void PowerUpAbilityAura::Start() {
    const std::string_view effect = AuraEffectTemplate(m_auraType);
    if (!effect.empty()) {
        if (const auto source = Resources::Load<GameObject>(effect)) {
            m_aura = Instantiate(source, GetTransform());
            m_aura->SetActive(false);
        }
    }
    if (m_auraType == AuraType::Electric && App::particleManager()) App::particleManager()->InitElectricityParticles();
    // Must come before FitEffectToReach, which scales the effect by the final radius. With a
    // configured radius of 1.5 and a body height of 2, the aura reaches 3.5.
    if (const auto body = GetComponentInChildren<CapsuleCollider>()) m_radius += body->Height();
    if (m_aura) FitEffectToReach();
    // PlayAbility has to come after this, or its enabling is undone here.
    SetEnabled(false);
}

void PowerUpAbilityAura::FitEffectToReach() {
    // The effects are drawn a unit across; the shark's own scale must not shrink the ring inside its body.
    const float sharkScale = GetTransform()->LossyScale().x;
    // Dividing cancels the scale inherited from the parent: a radius of 3 on a shark scaled by 2
    // gives a local scale of 1.5, which is 3 in the world. A scale of zero is left out, as it
    // can't be divided by.
    if (sharkScale > 0) m_aura->GetTransform()->SetLocalScale(Vector3(m_radius / sharkScale));
}

void PowerUpAbilityAura::PlayAbility() {
    ShowEffect(true);
    m_isPlaying = true;
    SetEnabled(true);
    if (m_viewInGame) m_viewInGame->ActivateEffects(true);
}

void PowerUpAbilityAura::StopAbility() {
    ShowEffect(false);
    m_isPlaying = false;
    SetEnabled(false);
    if (m_viewInGame) m_viewInGame->ActivateEffects(false);
}

void PowerUpAbilityAura::ShowEffect(bool show) {
    if (m_aura) m_aura->SetActive(show);
}

void PowerUpAbilityAura::Update() {
    if (!m_isPlaying || App::paused()) return;
    if (m_aura) {
        if (const auto camera = Camera::Main()) m_aura->GetTransform()->LookAt(camera->GetTransform()->Position());
    }
    AffectEdiblesInRange();
}

void PowerUpAbilityAura::AffectEdiblesInRange() {
    const Vector3 centre = GetTransform()->Position();
    std::array<Handle<Collider>, kMostCollidersInAura> found;
    const int count = Physics::OverlapSphere(centre, m_radius, found, kAuraLayers);
    for (int i = 0; i < count; ++i) {
        // The collider may sit on a child of the creature, so the Edible is looked for up the
        // hierarchy. A creature with several colliders in range is handled once for each of them.
        const auto edible = found[i] ? found[i]->GetComponentInParent<Edible>() : nullptr;
        if (!edible) continue;
        switch (m_auraType) {
            case AuraType::Fire: {
                // A fresh accumulator for each collider means kills are processed separately and
                // not added up over the whole sweep.
                const auto kills = New<KillAccumulator>(centre);
                edible->OnIgniteAll(kAuraIgniteTime, kills, ParticleID::ignited, DeathCause::BlownUp);
                kills->ProcessKills(true);
                break;
            }
            case AuraType::Ice:
                if (edible->CanBeFrozen()) edible->OnFreeze(kAuraFreezeTime, /*noSound=*/false, /*killOnFreeze=*/false);
                break;
            case AuraType::Electric:
                if (edible->CanBeLaserStunned()) edible->OnLaserStun(kAuraStunTime, /*electricShark=*/false);
                break;
            case AuraType::Toxic: break;
        }
    }
}
