/*
 * Hangs one accessory at a time on a lone shark, drives it with injected keys, direct calls on the
 * shark and simulated time, and reads back the gadget's state and its effect on the shark. The
 * WornGadget fixture supplies the common steps: wearing a prefab, making a biter, measuring a bite
 * and looking at the jets. Timing carries most of the checks, so the waits within a test add up
 * and changing one shifts those after it. The last tests do without Wear: one builds its vortex
 * from a text tree, one uses a shark with jets of its own, and one moves a bare object along a
 * spiral.
 */
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/hazards/AIHommingProyectile.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "run/effects/Emitter.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/companions/SpiralMovement.h"
#include "sharks/equipment/CloakingDevice.h"
#include "sharks/equipment/DonutFloat.h"
#include "sharks/equipment/JetPack.h"
#include "sharks/equipment/ProjectileLauncherHat.h"
#include "sharks/equipment/SpikeMail.h"
#include "sharks/equipment/Vortex.h"
#include "sharks/equipment/VortexAbysshark.h"
#include "support/LoneShark.h"
#include "support/Trees.h"

namespace {

class WornGadget : public LoneShark {
protected:
    // Makes the prefab a child of the shark, lets one frame pass, and only then has the shark look
    // for its accessories, so the gadget has been through a frame when it is found. The handle
    // returned is that of the first T in the prefab's tree and is empty if there is none, which is
    // why most callers assert on it first.
    template <class T>
    static Handle<T> Wear(const std::string& name) {
        const auto worn =
            Instantiate(Resources::Load<GameObject>("Prefabs/Accessories/PF_" + name), Shark().m_transform);
        RunFrames(1);
        Shark().InitSpecialAccessories();
        return worn->GetComponentInChildren<T>();
    }

    /// A large enemy that bites, with a body that moves.
    static Handle<GameObject> Biter(Vector3 place) {
        const auto biter = Tree(
                               "{TypeAttributes: {m_ID: biter, m_species: [shark]}, RigidBody: {useGravity: false},"
                               " FishMovementControl: {}}")
                               .root;
        // The place is an offset from the shark, not a world position. With {3, 0, 0} and a
        // velocity of -6 along x, the biter stands ahead of the shark and heads straight at it.
        biter->GetTransform()->SetPosition(Shark().position() + place);
        biter->GetComponent<RigidBody>()->SetVelocity({-6, 0, 0});
        return biter;
    }

    // Health and the flashing timer are put back before the bite, so two calls in a row each
    // measure their own bite. A result of 0 means the gadget took the whole bite. Callers compare
    // only with 0, so they do not depend on how much of the 10 gets through.
    static float BittenLoss(const Handle<GameObject>& biter) {
        Shark().SetHealthPower(100);
        Shark().m_deathFlashingTimer = 0;
        Shark().OnAttackDamage(10, biter, Tarvo::Player::DamageBlood::small, true);
        return 100 - Shark().healthPower();
    }

    // The search begins at the pack's parent, so it also finds emitters that sit beside the pack
    // and not below it. The test for an empty list is needed because all_of is true for no
    // elements, and a pack without jets would then count as firing.
    static bool JetsFire(const JetPack& pack) {
        const auto jets = pack.GetTransform()->Parent()->GetComponentsInChildren<Emitter>();
        return !jets.empty() && std::ranges::all_of(jets, [](const auto& jet) { return jet->isPlaying(); });
    }
};

// An evolved form of one of the four small sharks plays as its small base, and wears the large jets.
TEST_F(WornGadget, AnEvolvedSmallSharkHasBothItsLargeJets) {
    SharkStats& sharks = *App::sharkStats();
    // Both types are set before the pack is put on, because the pack is counted straight after
    // Wear and has no later chance to follow a change.
    sharks.currentShark = SharkType::hammerheadEvolved;
    sharks.currentGameplaySharkType = SharkType::hammerhead;
    const Handle<JetPack> pack = Wear<JetPack>("JetPack");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->GetTransform()->Parent()->GetComponentsInChildren<Emitter>().size(), 2u);
}

TEST_F(WornGadget, JetsFireOnlyAboveTheWaterWhileBoostingForward) {
    const Handle<JetPack> pack = Wear<JetPack>("JetPack");
    ASSERT_TRUE(pack);
    InjectInput::KeyDown(Key::D);
    InjectInput::KeyDown(Key::W);  // the jets fire while the stick leans the shark up or down
    InjectInput::KeyDown(Key::LeftShift);
    // Under water the shark is boosting and still the jets stay off, so boosting alone is not
    // enough.
    RunSeconds(0.5);
    EXPECT_TRUE(Shark().isBoosting());
    EXPECT_FALSE(pack->jetsEnabled());
    EXPECT_FALSE(JetsFire(*pack));

    PutAt({0, GameLogic::WaterHeight + 1.5f, 0});
    // The boost is filled up again because the half second under water has already used the boost
    // key.
    Shark().SetBoostPower(100);
    ASSERT_TRUE(RunUntil([&] { return pack->jetsEnabled(); }, 0.2));
    // The pack's flag is waited for first, and the emitters get two more frames to follow it.
    RunFrames(2);
    EXPECT_TRUE(JetsFire(*pack));
    RunFrames(10);
    game.Screenshot("jets");
    // The sound is looked up by position, so this check depends on the order of the audio sources
    // on the prefab.
    EXPECT_TRUE(pack->GetComponents<AudioSource>().at(1)->IsPlaying());

    // Shift stays down until the end of the test, so it is not the release of the boost key that
    // puts the jets out.
    InjectInput::KeyUp(Key::W);
    InjectInput::KeyUp(Key::D);
    EXPECT_TRUE(RunUntil([&] { return !pack->jetsEnabled(); }, 0.5));
    EXPECT_FALSE(JetsFire(*pack));
    InjectInput::KeyUp(Key::LeftShift);
}

TEST_F(WornGadget, CloaksAfterFiveCalmSecondsAndShowsAgainAtTheNextBiteOrHit) {
    const Handle<CloakingDevice> cloak = Wear<CloakingDevice>("CloakingDevice");
    ASSERT_TRUE(cloak);
    EXPECT_EQ(Shark().CloakingDev, cloak);
    RunSeconds(4);
    EXPECT_FALSE(Shark().IsCloaking());
    Shark().OnAttackOther();  // a bite at second 4 starts the five seconds again
    // By now 8.5 seconds have passed in all but only 4.5 since the bite, so a cloak here would
    // mean that the bite had not restarted the count. The next 0.6 brings it to 5.1.
    RunSeconds(4.5);
    EXPECT_FALSE(Shark().IsCloaking());
    RunSeconds(0.6);
    EXPECT_TRUE(Shark().IsCloaking());
    EXPECT_FALSE(Shark().CanBeAttacked());
    // The shark keeps a count and not a flag. The cloak must add exactly one and take it off again
    // when it ends, or the shark would stay out of reach of attacks for good.
    EXPECT_EQ(Shark().NotAttackableStack(), 1);

    // No frame runs between this call and the checks, so the cloak has to drop within the call
    // itself.
    Shark().OnDamageDone();
    EXPECT_FALSE(Shark().IsCloaking());
    EXPECT_EQ(Shark().NotAttackableStack(), 0);
    EXPECT_TRUE(Shark().CanBeAttacked());
    EXPECT_TRUE(RunUntil([] { return Shark().IsCloaking(); }, 5.1));
}

TEST_F(WornGadget, AVortexChargesFlashesAndSucksForFiveSecondsFromAFreshBoost) {
    const Handle<Vortex> vortex = Wear<Vortex>("Vortex250");
    ASSERT_TRUE(vortex);
    ASSERT_EQ(Shark().vortex(), vortex);
    RunSeconds(5.1);
    EXPECT_EQ(vortex->lightLevel(), 2);
    InjectInput::KeyDown(Key::LeftShift);  // held while it becomes ready: that does not let it loose
    // With the 5.1 seconds already run, the vortex has to be ready after at most 10.1 seconds.
    ASSERT_TRUE(RunUntil([&] { return vortex->ready(); }, 5));
    RunSeconds(0.5);
    EXPECT_FALSE(vortex->activated());
    EXPECT_FALSE(Shark().isVortexSuctionActive());
    InjectInput::KeyUp(Key::LeftShift);
    // The key has to be seen as up for a moment, or the press below would be taken for the same
    // long hold.
    RunFrames(2);

    const Vector3 ahead = Shark().position() + Vector3(2.5f, 0, 0);
    const auto fish =
        SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr, ahead, kIdentity)
            ->GetComponent<Edible>();
    // This fish is about as far away as the first, 2.51 against 2.5, but almost straight above the
    // shark. Only the direction differs, so it shows that the suction is a funnel and not a
    // circle.
    const auto aside = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                             Shark().position() + Vector3(0.2f, 2.5f, 0), kIdentity)
                           ->GetComponent<Edible>();
    InjectInput::KeyDown(Key::LeftShift);
    RunFrames(2);
    EXPECT_TRUE(vortex->activated());
    EXPECT_TRUE(Shark().isVortexSuctionActive());
    // The fish may already have been eaten, which leaves the handle empty, so that case is tested
    // before anything is read through it.
    EXPECT_TRUE(RunUntil([&] { return !fish || fish->IsVortexStunned() || fish->isDying(); }, 1));
    RunSeconds(0.5);
    game.Screenshot("vortex");
    EXPECT_FALSE(aside && aside->IsVortexStunned());  // far off the funnel's axis
    InjectInput::KeyUp(Key::LeftShift);
    // The key is up, yet the vortex runs on. Two frames, 0.5 and 4.3 seconds make about 4.83 since
    // the press, plus the short wait for the fish, which must stay below 0.17 to remain within the
    // five seconds. The next 0.3 goes past them.
    RunSeconds(4.3);
    EXPECT_TRUE(vortex->activated());
    RunSeconds(0.3);
    EXPECT_FALSE(vortex->activated());
    EXPECT_FALSE(vortex->ready());
    // The charge is used up by then, so the next use starts again from almost nothing.
    EXPECT_LT(vortex->chargeLevel(), 0.1f);
}

TEST_F(WornGadget, AVortexSpiralsCreaturesInToItsSuckPoint) {
    const Handle<Vortex> vortex = Wear<Vortex>("Vortex250");
    const Vector3 suck = vortex->m_suckPoint->Position();
    const float scale = vortex->m_suckPoint->LossyScale().x;
    // The first argument is how far along the way in the creature is. At 0 it is 10 * sqrt(1.25),
    // about 11.18, from the suck point before scaling, which is the length of a vector with sides
    // 10 and 5. At 1 it has arrived, and 2 gives the same point, so overshooting does not carry it
    // out the other side.
    EXPECT_NEAR(Distance(vortex->GetSuctionPos(0, 0, 1, 1), suck), 10 * scale * std::sqrt(1.25f), 0.01f);
    EXPECT_NEAR(Distance(vortex->GetSuctionPos(1, 0.3f, 1, 1), suck), 0, 1e-4f);
    EXPECT_NEAR(Distance(vortex->GetSuctionPos(2, 0.3f, 1, 1), suck), 0, 1e-4f);
}

TEST_F(WornGadget, ADonutFloatTakesOneLargeBiteThenInflatesAgain) {
    const Handle<DonutFloat> ring = Wear<DonutFloat>("DonutFloat");
    ASSERT_TRUE(ring);
    EXPECT_GT(ring->m_scapeSpeed, 0);
    const auto biter = Biter({3, 0, 0});
    EXPECT_EQ(BittenLoss(biter), 0);
    EXPECT_FALSE(ring->IsInmune());
    EXPECT_LT(ring->CurrentSpeed().x, 0);  // away from the biter
    EXPECT_GT(BittenLoss(biter), 0);       // flat, it takes nothing

    // The push from the first bite lasts two seconds, and the cooldown follows it. After 10 more
    // the ring protects again while still inflating, and 1.1 later it has its full size.
    RunSeconds(2.05);
    EXPECT_EQ(ring->CurrentSpeed(), kZero3);
    EXPECT_TRUE(ring->IsCoolingDown());
    RunSeconds(10);
    EXPECT_TRUE(ring->IsInmune());
    EXPECT_TRUE(ring->IsInflating());
    RunSeconds(1.1);
    EXPECT_FALSE(ring->IsInflating());
    EXPECT_EQ(BittenLoss(biter), 0);

    // The bite just above has started a new push, which would otherwise last its two seconds. Two
    // frames are enough to see it cut short.
    Shark().IsGoldRush = true;  // a gold rush ends the push at once
    RunFrames(2);
    EXPECT_TRUE(ring->IsCoolingDown());
    Shark().IsGoldRush = false;
}

TEST_F(WornGadget, SpikesThrowBackALargeBiterOnlyWhileTheyAreOut) {
    const Handle<SpikeMail> mail = Wear<SpikeMail>("SpikeMail");
    ASSERT_TRUE(mail);
    const auto biter = Biter({3, 0, 0});
    // A scale of zero means that the spikes are in, so the bite at second 3 still hurts. They are
    // out by second 8 and in again by about 12.1.
    EXPECT_EQ(mail->GetTransform()->LocalScale(), kZero3);
    RunSeconds(3);
    EXPECT_GT(BittenLoss(biter), 0);
    RunSeconds(5);
    EXPECT_TRUE(mail->IsUsing());
    EXPECT_GT(mail->GetTransform()->LocalScale().x, 0);
    // Eight seconds have passed since the biter was made, so its velocity is set again to give the
    // throw a known direction to reverse.
    biter->GetComponent<RigidBody>()->SetVelocity({-6, 0, 0});
    EXPECT_EQ(BittenLoss(biter), 0);
    const auto movement = biter->GetComponent<MovementControl>();
    // The biter asks for no movement at all, so a positive x can come only from the push that
    // overrides its own wish.
    movement->MoveTowardsVelocity(kZero3);
    EXPECT_GT(movement->m_setMovementVelocity.x, 0);  // pushed back the way it came
    RunSeconds(4.1);
    EXPECT_FALSE(mail->IsUsing());
}

TEST_F(WornGadget, ALauncherHatLaunchesOneHomingMissileASecond) {
    const Handle<ProjectileLauncherHat> hat = Wear<ProjectileLauncherHat>("LauncherHat");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->state(), ProjectileLauncherHat::State::active);
    RunSeconds(0.5);
    // Missiles from the first half second are removed so that the count starts from none.
    for (const auto& missile : FindComponents<AIHommingProyectile>()) Destroy(missile->GetGameObject());
    int launched = 0;
    // 240 frames are four seconds. Each missile is counted in the frame it is first seen and
    // destroyed at once, so it is not counted twice and the running sum is the number of launches.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        RunFrames(1);
        launched += static_cast<int>(std::ssize(FindComponents<AIHommingProyectile>()));
        for (const auto& missile : FindComponents<AIHommingProyectile>()) Destroy(missile->GetGameObject());
    }
    EXPECT_EQ(launched, 4);
}

TEST_F(WornGadget, AnAbyssharkVortexWithoutAnAnimatorSwitchesAtOnceAndMayStayOn) {
    const Tree vacuum(
        "{name: DAZVacuumTest, VortexAbysshark: {m_effectPrefab: Funnel}, children: {Funnel: {children: {SizePoint: "
        "{position: [6, 0, 0]}}}, SuckPoint: {}}}");
    RunFrames(1);
    const auto vortex = vacuum.Get<VortexAbysshark>();
    const auto funnel = vacuum.root->GetTransform()->FindDescendant("Funnel")->GetGameObject();
    EXPECT_EQ(vortex->m_layerToCheck, Vortex::kGarbageLayerMask);
    EXPECT_EQ(vortex->state(), Vortex::State::off);
    EXPECT_FALSE(funnel->ActiveSelf());
    EXPECT_EQ(funnel->GetTransform()->LocalScale(), Vector3(1, 2.3f, 2.3f));

    // No frame is run before the checks: with no animator to wait for, the vortex must go all the
    // way on, and later all the way off, inside the call.
    vortex->PlayerActiveVortex();
    EXPECT_TRUE(vortex->suctionFullyEnabled());
    EXPECT_TRUE(funnel->ActiveSelf());
    vortex->DisableVortex();
    EXPECT_EQ(vortex->state(), Vortex::State::off);
    EXPECT_FALSE(funnel->ActiveSelf());

    // With this flag set, one frame is enough to switch the vortex on without the player asking.
    vortex->m_alwaysEnabled = true;
    RunFrames(1);
    EXPECT_TRUE(vortex->activated());
    EXPECT_TRUE(vortex->suctionEnabled());
    // The state is read before another frame runs, so it shows what the call does and not what the
    // flag would do on the next update.
    vortex->OnPlayerDead();
    EXPECT_FALSE(vortex->activated());
    EXPECT_FALSE(vortex->suctionEnabled());
}

class PyroJets : public RunningGame {
protected:
    void Prepare() override { game.ChooseShark(SharkType::pyro); }
};

TEST_F(PyroJets, ThePyroSharksBuiltInJetsFireAboveTheWaterWhileItBoosts) {
    // The shark is moved only after it has landed and can be steered, so that its entry does not
    // work against the new position.
    ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky; }));
    ASSERT_TRUE(Shark().hasJetPack());
    const auto pack = Shark().GetComponentInChildren<JetPack>();
    PutSharkAt({Shark().position().x, GameLogic::WaterHeight + 1.5f, 0});
    Shark().SetBoostPower(100);
    InjectInput::KeyDown(Key::W);
    InjectInput::KeyDown(Key::LeftShift);
    EXPECT_TRUE(RunUntil([&] { return pack->jetsEnabled(); }, 0.3));
    InjectInput::KeyUp(Key::LeftShift);
    InjectInput::KeyUp(Key::W);
}

TEST(SpiralMovement, ClosesInAtHalfItsSpeedWhileCirclingFasterAndFaster) {
    const auto caught = Tree("{position: [10, 0, 0], SpiralMovement: {}}").root;
    const auto spiral = caught->GetComponent<SpiralMovement>();
    spiral->Setup(kZero3, 3, 20);
    EXPECT_EQ(spiral->m_rSpeed, 50);
    RunFrames(6);  // a tenth of a second, about 5.1 units of path
    const Vector3 at = caught->GetTransform()->Position();
    // Half of the path goes inwards: 10 - 2.55 leaves 7.45, give or take 0.4. The rest goes round,
    // about 4.4, which is why y must be over 3 while z stays in the plane.
    EXPECT_NEAR(Magnitude(at), 10 - 0.5f * 5.1f, 0.4f);
    EXPECT_GT(std::abs(at.y), 3);
    EXPECT_NEAR(at.z, 0, 1e-4f);
    // From 50 to 55 in a tenth of a second, so the speed grows by 50 a second.
    EXPECT_NEAR(spiral->m_rSpeed, 55, 0.1f);
}

}  // namespace
