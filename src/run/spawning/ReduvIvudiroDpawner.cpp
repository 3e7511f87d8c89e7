/*
 * Brings invader sharks into a run and fits them to their archetype and to the player's growth. A
 * spawner registers with `ReduvIvudirodManager` when it wakes; `CanSpawn` obtains an invader from
 * there and loads its prefab, and `InitSpawnedObject` then sets up the shark made from it.
 * `m_sharkInvader` links these steps: it survives a cull and is cleared by a kill.
 * `InvaderSpawnersManager`, found among the parents, supplies the settings for each archetype.
 */
#include "run/spawning/ReduvIvudiroDpawner.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/invaders/InvaderArchetypeFeedbackController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(ReduvIvudiroDpawner) {
    FIELD(m_superSharkIndex);
    FIELD(m_archetypeToPrioritize);
}

REGISTER(AIDataOverrider) {
    FIELD(m_AIType);
    FIELD(m_seeAttackerDistance);
    FIELD(m_seeVictimDistance);
    FIELD(m_enemyAttackOrEvadeSpeed);
    FIELD(m_playerAttackDamage);
    FIELD(m_enemyAttackOrEvadeDuration);
    FIELD(m_enemyAtatckOrEvadeCooldown);
    FIELD(m_damageReceivedMultiplier);
    FIELD(m_attackAngleToTarget);
}

REGISTER(InvaderSpawnersManager) {
    FIELD(m_aiOverrides);
    FIELD(m_superSpawners);
}

void ReduvIvudiroDpawner::Awake() {
    // The base class's `Awake` is not called, so the respawn time and the joining of the manager
    // are dealt with here.
    SetEnabled(false);
    m_baseRespawnTime = 1;
    m_playerLevel = App::sharkStats()->CurrentStats()->m_progress.growth();
    JoinManager(1);
    m_invaderSpawnersManager = GetComponentInParent<InvaderSpawnersManager>();
    ReduvIvudirodManager::Instance()->OnGamePlay_GameRunInit_AddSpawner(m_superSharkIndex, this);
}

bool ReduvIvudiroDpawner::CanSpawn() {
    // An invader already held, as after a cull, returns without another request or a check of its
    // time.
    if (m_sharkInvader) return true;
    const Ref<Invader> invader = ReduvIvudirodManager::Instance()->GetSuperShark(Handle<ReduvIvudiroDpawner>(this));
    if (!invader || invader->mSpawnableAt >= DateTime::Now()) return false;

    m_sharkInvader = invader;
    // The type's name is appended directly to the path, so renaming a shark type means renaming
    // its prefab as well.
    m_spawnObject = Resources::Load<GameObject>(SHARK_INVADERS_PATH + EnumName(invader->mSharkType));
    HasBeenKilled = false;
    return true;
}

void ReduvIvudiroDpawner::InitSpawnedObject(Handle<GameObject> object) {
    using Reaction = AIGenericFish::PlayerReaction;
    // The prefab must carry `AIEnemyPlayers`, since the component is dereferenced unchecked. An
    // archetype other than the three below keeps the prefab's reaction.
    AIEnemyPlayers& shark = *object->GetComponent<AIEnemyPlayers>();
    const InvaderArchetype archetype = m_sharkInvader->mAI;
    if (archetype == InvaderArchetype::Destroyer) shark.m_playerReaction = Reaction::attack;
    if (archetype == InvaderArchetype::Assassin) shark.m_playerReaction = Reaction::attackFromBehind;
    if (archetype == InvaderArchetype::Runaway) shark.m_playerReaction = Reaction::avoid;
    shark.m_superSharkSpawner = this;
    shark.m_sharkType = m_sharkInvader->mSharkType;

    if (const auto settings =
            m_invaderSpawnersManager ? m_invaderSpawnersManager->GetAIOverrider(archetype) : nullptr) {
        settings->ApplyTo(shark);
    }
    AddArchetypeEffect(object);
    GrowWithPlayer(shark);
    ReduvIvudirodManager::Instance()->OnGamePlay_SuperSharkFound(m_sharkInvader);
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowInvaderName(Util::FindSubObjectTransform(object, "InvaderName"),
                                  m_sharkInvader->mDef()->GetName(), this);
    }
}

void ReduvIvudiroDpawner::AddArchetypeEffect(const Handle<GameObject>& object) const {
    if (const auto feedback = object->GetComponent<InvaderArchetypeFeedbackController>()) {
        feedback->SetArchetypeColor(object, m_sharkInvader->mAI);
    }
}

void ReduvIvudiroDpawner::GrowWithPlayer(AIEnemyPlayers& shark) const {
    const Ref<SharkStats::Stats> stats = App::sharkStats()->GetStats(m_sharkInvader->mSharkType);
    // The wanted length divided by the model's own: a range of 2 to 6 metres at level 0.5 gives 4,
    // and a 2 metre model is then scaled by 2.
    const float scale =
        Lerp(stats->sizeMetresMin(), stats->sizeMetresMax(), m_playerLevel) / stats->actualModelSizeMetres();
    Util::SetLocalScale(shark.GetTransform(), scale);
    // Multiplies on top of the archetype's factor: a distance of 10 with a factor of 1.5 and a
    // scale of 2 ends at 30.
    shark.m_seeAttackerDistance *= scale;
    shark.m_seeVictimDistance *= scale;
}

void ReduvIvudiroDpawner::OnSpawnedObjectKilled(Handle<SpawnedObject>, bool onlyCulled) {
    // The base handler is not called, so the counts are kept here. A cull moves the shark from
    // active to sleeping and leaves its invader in place.
    --m_numActive;
    if (onlyCulled) {
        ++m_numSleeping;
    } else {
        // With these cleared, `CanSpawn` must obtain an invader and load a prefab again.
        m_sharkInvader = nullptr;
        m_spawnObject = nullptr;
        m_state = State::waiting;
        HasBeenKilled = true;
    }
    // Runs for culls too; `this` is the same owner under which `ShowInvaderName` put the name up.
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) messages->HideInvaderName(this);
}

void AIDataOverrider::ApplyTo(AIEnemyPlayers& shark) const {
    // A factor of 1 keeps the prefab's value, while 0, the default of the first three, wipes it
    // out.
    shark.m_seeAttackerDistance *= m_seeAttackerDistance;
    shark.m_seeVictimDistance *= m_seeVictimDistance;
    shark.m_moveSpeedEvade *= m_enemyAttackOrEvadeSpeed;
    shark.m_playerAttackDamage *= m_playerAttackDamage;
    shark.m_evadeTimeout = m_enemyAttackOrEvadeDuration;
    shark.m_evadeLockTime = m_enemyAtatckOrEvadeCooldown;
    shark.m_attackAngleToTarget = static_cast<float>(m_attackAngleToTarget);
    shark.SetDamageReceivedMultiplier(m_damageReceivedMultiplier);
}

Ref<AIDataOverrider> InvaderSpawnersManager::GetAIOverrider(InvaderArchetype type) const {
    // The first entry of a type wins over later duplicates. A null result leaves the prefab's
    // values as they are.
    for (const Ref<AIDataOverrider>& settings : m_aiOverrides) {
        if (settings->m_AIType == type) return settings;
    }
    return nullptr;
}
