/*
 * Keeps a squad of baby sharks filled from enemies that come near. Each frame Update clears dead
 * handles out of m_babies, gathers the colliders on the bite layer within the radius, and passes
 * those of the wanted type to Recruit until the squad is full. Recruit puts the prefab in the
 * enemy's place, links the baby and this component to each other, and kills the enemy. BabyKilled
 * frees a place in the squad without waiting for the next clearing.
 */
#include "sharks/companions/EnemyRecruitment.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AIGenericFish.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr Vector3 kSquadTextDrift{0, 2, 0};  // units a second

SoundEffect PetSound() {
    const float draw = Random::Value();
    if (draw < 0.33f) return SoundEffect::sfx_abyssharkEvolved_pet_02;
    return draw < 0.66f ? SoundEffect::sfx_abyssharkEvolved_pet_03 : SoundEffect::sfx_abyssharkEvolved_pet_01;
}

}  // namespace

REGISTER(EnemyRecruitment) {
    FIELD(m_enemyToRecruit);
    FIELD(m_maxBabyEnemiesCount);
    FIELD(m_enemyPrefab);
    FIELD(m_doFishesPassives);
}

void EnemyRecruitment::Update() {
    // This must come before the size is compared with the maximum, or babies already destroyed
    // would go on holding places.
    std::erase_if(m_babies, [](const Handle<BabyShark>& baby) { return !baby; });
    const auto colliders = Physics::OverlapSphere(GetTransform()->Position(), kRecruitRadius, GameLogic::layerBitFish);
    for (const Handle<Collider>& collider : colliders) {
        // Tested on every pass because Recruit makes the squad grow: with two babies and a maximum
        // of three, one more is taken and the loop ends.
        if (std::ssize(m_babies) >= m_maxBabyEnemiesCount) break;
        // The list was gathered before the loop and Recruit kills enemies while it runs, so each
        // handle is tested before use.
        const Handle<Edible> edible = collider ? collider->GetComponentInParent<Edible>() : nullptr;
        if (edible && edible->TypeID() == m_enemyToRecruit) Recruit(edible->GetGameObject());
    }
    // Only a full squad with the option set gets past here, and the fish are found through the
    // same colliders.
    if (std::ssize(m_babies) < m_maxBabyEnemiesCount || !m_doFishesPassives) return;
    for (const Handle<Collider>& collider : colliders) {
        const Handle<AIGenericFish> fish = collider ? collider->GetComponentInParent<AIGenericFish>() : nullptr;
        if (fish) fish->m_playerReaction = AIGenericFish::PlayerReaction::ignore;
    }
}

void EnemyRecruitment::Recruit(const Handle<GameObject>& enemy) {
    const Handle<Transform> pose = enemy->GetTransform();
    const Vector3 at = pose->Position();
    const Handle<GameObject> recruit = Instantiate(m_enemyPrefab, {.position = at, .rotation = pose->Rotation()});
    if (const Handle<BabyShark> baby = recruit->GetComponent<BabyShark>()) {
        baby->m_recruitment = this;
        m_babies.push_back(baby);
    }
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(PetSound(), at);
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::Floating,
                              Localization::instance()->Get("IG_TEXTPULSE_ABYSSAURUS_SQUAD"), messages->m_defaultColor,
                              messages->m_defaultMaterial, kSquadTextDrift, at);
    }
    // The enemy goes last, since the baby's pose is read from its transform.
    SpawnerManager::KillObject(enemy);
}

void EnemyRecruitment::BabyKilled(const Handle<BabyShark>& baby) { std::erase(m_babies, baby); }
