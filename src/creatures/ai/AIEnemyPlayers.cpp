/*
 * Drives rival sharks that watch the player, choose between chasing and fleeing, and lose hit
 * points to bites. Tick keeps the bite clock and sends the shark away once the player is dead,
 * while CheckEvadeOrAttack picks the reaction from facing and sight. The outcome of a fight, won
 * or lost, is reported to the invaders manager under the shark's spawner. The horror variant adds
 * a condition on being bitten.
 */
#include "creatures/ai/AIEnemyPlayers.h"

#include "creatures/ai/EnemyHorrorSharkAI.h"
#include "engine/core/Register.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "run/abilities/ShockAbility.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

using Tarvo::TarvoUtilities::isFacing;

REGISTER(AIEnemyPlayers) {
    FIELD(m_playerRangeDetection);
    FIELD(m_maxHealthPoint);
    FIELD(m_attackedCooldown);
    FIELD(m_damageReceivedMultiplier);
}

REGISTER(EnemyHorrorSharkAI) { OPTIONAL_FIELD(m_shockAbility); }

namespace {
constexpr float kSightLength = 100;
}

void AIEnemyPlayers::Start() {
    AIGenericFish::Start();
    m_player = GameLogic::player();
    m_currentHealthPoint = m_maxHealthPoint;
}

void AIEnemyPlayers::Tick() {
    AIGenericFish::Tick();
    m_timeElapsed += Time::Delta();
    // The player may not exist yet when Start runs, so the lookup is repeated until it succeeds.
    if (!m_player) m_player = GameLogic::player();
    // The state test keeps a shark that is already leaving from being sent off again.
    if (m_state != State::goOutOftheScreen && m_player && m_player->healthPower() <= 0) LeaveScreenAndDie();
}

void AIEnemyPlayers::CheckEvadeOrAttack() {
    if (!IsAlert() || !m_player || m_player->IsCloaking()) return;
    const Handle<Transform>& nose = m_damagePoint ? m_damagePoint : m_transform;
    const Handle<Transform> player = m_player->GetTransform();
    const bool facing = isFacing(nose, player, m_minAttackDot);

    if (m_playerReaction == PlayerReaction::avoid) {
        if (facing && SeesPlayerWithin(m_seeAttackerDistance)) SetStateEvade(player, false);
        return;
    }
    if (!IsEnemyAttacker() || !m_player->CanBeAttacked() || !SeesPlayerWithin(m_seeVictimDistance)) return;

    // A shark that attacks from behind holds back while the player faces it: it flees if it faces
    // the player too, and otherwise does nothing. When the player looks elsewhere, it falls
    // through to the chase below. The default range of 0.7071 is the cosine of 45 degrees.
    if (m_playerReaction == PlayerReaction::attackFromBehind && isFacing(player, nose, m_playerRangeDetection)) {
        if (isFacing(nose, player, m_playerRangeDetection)) SetStateEvade(player, true);
    } else if (facing) {
        SetStateChase(player, true);
    }
}

bool AIEnemyPlayers::SeesPlayerWithin(float distance) {
    const Vector3 nose = m_damagePoint ? m_damagePoint->Position() : Position();
    const Vector3 toPlayer = m_player->position() - nose;
    if (Magnitude(toPlayer) > distance) return false;
    m_worldHit = Physics::Raycast(nose, toPlayer, kSightLength, GameLogic::layerBitDefault, QueryTriggers::Ignore);
    // The ray runs on past the player. With the player 10 units away, a hit at 30 means a clear
    // view, a hit at 6 means something is in between, and no hit within kSightLength counts as
    // unseen.
    return m_worldHit && m_worldHit->distance >= Magnitude(toPlayer);
}

void AIEnemyPlayers::TakeDamage() {
    // The clock also starts at zero, so a new shark ignores bites until its first cooldown has
    // passed.
    if (m_timeElapsed < m_attackedCooldown) return;
    m_timeElapsed = 0;
    // Damage of 10 with a multiplier of 0.5 takes 5 points. The result may drop below zero, which
    // IsDead allows for.
    m_currentHealthPoint -= GameLogic::player()->SharkDamage() * m_damageReceivedMultiplier;
    OnDamageTaken();
}

void AIEnemyPlayers::Kill() {
    // Skips the cooldown but raises the same event as a bite, so listeners see the death in the
    // usual way.
    m_currentHealthPoint = 0;
    OnDamageTaken();
}

void AIEnemyPlayers::OnDamagedPlayer() {
    AIGenericFish::OnDamagedPlayer();
    // Only a blow that leaves the player without health counts as a win for the invader.
    if (GameLogic::player()->healthPower() > 0) return;
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    invaders.OnGamePlay_SuperSharkWins(invaders.GetSuperShark(m_superSharkSpawner));
}

void AIEnemyPlayers::OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) {
    AIGenericFish::OnBitten(eater, killAccumulator);
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    const Ref<Invader> invader = invaders.GetSuperShark(m_superSharkSpawner);
    // A shark whose spawner yields no invader has no loss to report.
    if (!invader) return;
    invaders.OnGamePlay_SuperSharkLose(invader);
    if (const Handle<UIHudManager> hud = UIHudManager::Instance()) hud->ShowPlayerKillsInvader(invader);
}

bool EnemyHorrorSharkAI::CanBeBitten() {
    if (!AIGenericFish::CanBeBitten()) return false;
    // With the shock ability enabled, only the two shark types below or a player in an invincible
    // gold rush can bite; without it the ordinary rule decides.
    if (!m_shockAbility || !m_shockAbility->Enabled()) return true;
    const Tarvo::Player& player = *GameLogic::player();
    return player.SharkType == SharkType::horror || player.SharkType == SharkType::xeno ||
           player.IsGoldRushAndInvencible();
}
