/*
 * Plays particle effects and debris in a simulated sea and checks when each one ends or goes back
 * to its pool. An emitter is lent for an owner and a lifetime, and it returns when the time is up
 * or the owner is killed. The stretches of time run here are chosen to fall on either side of such
 * a limit.
 */
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/Emitter.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/ParticlePresets.h"
#include "support/EmptySea.h"

namespace {

using Effects = EmptySea;

TEST_F(Effects, EveryPresetPlaysAndPooledOnesComeBack) {
    const Handle<ParticleManager> manager = ParticleManager::Instance();
    manager->InitElectricityParticles();
    const Handle<GameObject> owner = Place("name: Owner");
    std::vector<Handle<Emitter>> lent;
    for (const ParticlePreset& preset : ParticlePresets::kAll) {
        if (preset.playback == ParticleManager::PlaybackType::Batched) {
            ParticleManager::EmitBatchedParticle(preset.id, Shark().position());
        } else if (manager->IdleCount(preset.id) > 0) {
            // A lifetime of 0.3 s is long over after the 3 s run below, so an emitter that is not
            // dead by then has missed its return.
            lent.push_back(ParticleManager::SpawnAttached(preset.id, owner, 0.3f));
        }
        ParticleManager::StopBatchedParticle(preset.id);
    }
    // Guards the loop below, which would pass without checking a thing if no preset had an idle
    // emitter to lend.
    EXPECT_GT(lent.size(), 15u);
    RunSeconds(3);
    for (const auto& emitter : lent) EXPECT_EQ(emitter->m_state, Emitter::State::dead) << EnumName(emitter->id());
}

TEST_F(Effects, APoolRunsDryAndPausedEmittersReturnWhenTheirOwnerIsKilled) {
    const int idle = ParticleManager::Instance()->IdleCount(ParticleID::smoke);
    const Handle<GameObject> owner = Place("name: Owner");
    // Infinite life and the pause leave the owner's death as the way back, and lending exactly the
    // idle count makes the next request fail.
    for (int i = 0; i < idle; ++i)
        ParticleManager::SpawnAttached(ParticleID::smoke, owner, Emitter::InfiniteLife)->Pause();
    EXPECT_FALSE(ParticleManager::SpawnAttached(ParticleID::smoke, owner, 1));
    SpawnerManager::KillObject(owner);
    RunFrames(3);
    EXPECT_EQ(ParticleManager::Instance()->IdleCount(ParticleID::smoke), idle);
}

TEST_F(Effects, DebrisLeftByADestroyedObjectLastsTwoSeconds) {
    Destroy(Place("SpawnDebrisWhenDestroyed: {DebrisPrefab: \"res:Effects/Presets/smoke\"}"));
    RunSeconds(1.8);
    EXPECT_TRUE(FindComponent<AutoDeleter>());
    RunSeconds(0.4);
    EXPECT_FALSE(FindComponent<AutoDeleter>());
}

TEST_F(Effects, ATimedPoolTakesBackOnlyWhatIsOffScreen) {
    const auto pool = Place("PrefabTimedMonoPooler: {m_pooledPrefab: \"res:Effects/Presets/smoke\"}")
                          ->GetComponent<PrefabTimedMonoPooler>();
    const auto seen = pool->SpawnObject(Shark().position(), kIdentity);
    const auto away = pool->SpawnObject(Shark().position() + kRight * 200.0f, kIdentity);
    RunSeconds(1.2);
    // The object 200 units off is reused, while the one at the shark is still in view and must not
    // be taken.
    EXPECT_EQ(pool->SpawnObject(kZero3, kIdentity), away);
    EXPECT_NE(pool->SpawnObject(kZero3, kIdentity), seen);
}

TEST_F(Effects, TheSharkLeavesAWakeOnlyAlongTheSurface) {
    const auto hasWake = [] {
        return std::ranges::any_of(Shark().GetComponentsInChildren<Emitter>(), [](const Handle<Emitter>& emitter) {
            return emitter->id() == ParticleID::surfaceTrailSmall && emitter->isPlaying();
        });
    };
    InjectInput::KeyDown(Key::RightArrow);
    RunSeconds(0.5);
    EXPECT_FALSE(hasWake());
    PutSharkAt({0, -0.6f, 0});
    RunSeconds(0.7);
    EXPECT_TRUE(hasWake());
    game.Screenshot("wake");
}

TEST(AttachedParticleEmitter, CountsDistanceAsTime) {
    const auto trail = Tree("AttachedParticleEmitter: {ParticleWorldOffset: 0}").Get<AttachedParticleEmitter>();
    RunFrames();
    trail->SetEmissionRate(10);
    trail->GetTransform()->SetPosition({0.25f, 0, 0});
    RunFrames();
    // At rate 10 one step is 0.1 units long; a move of 0.25 is covered by three steps, hence 0.3.
    EXPECT_FLOAT_EQ(trail->AmountEmitted, 0.3f);
}

}  // namespace
