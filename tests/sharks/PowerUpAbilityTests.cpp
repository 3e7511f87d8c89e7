/*
 * Checks the power-up abilities a shark can carry: the shield, the elemental aura and the mega
 * rush, and the triggers that start and stop an ability. An ability reads its settings from
 * "Name:value" strings in Setup, and a trigger on the same shark points to it through
 * m_powerUpAbility and plays it when its condition holds. The tests bring the condition about by
 * setting the gold rush, holding the boost key or sending a message, then run frames and look at
 * the ability, the shark and nearby fish.
 */
#include "app/boot/App.h"
#include "creatures/triggers/PlayDamagedAbility.h"
#include "creatures/triggers/PlayGoldRushAbility.h"
#include "engine/core/Register.h"
#include "engine/input/InjectInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "run/abilities/AbilityControl.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/powerups/PowerUpAbilityAura.h"
#include "sharks/powerups/PowerUpAbilityShield.h"
#include "support/LoneShark.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudManager.h"
#include "ui/widgets/UIFillBar.h"

namespace {

/// An ultimate ability that is on for as long as the test says.
class HeldUltimate : public Tarvo::AbilityControl {
public:
    bool IsAbilityActive() const override { return on; }
    void OnActivateAbility() override {}
    bool on = false;

    REGISTERED(HeldUltimate, Tarvo::AbilityControl);
};

REGISTER(HeldUltimate) {}

/// Counts how often it is played and stopped.
class CountedAbility : public PowerUpAbility {
public:
    void PlayAbility() override { ++plays; }
    void StopAbility() override { ++stops; }
    int plays = 0;
    int stops = 0;

    REGISTERED(CountedAbility, PowerUpAbility);
};

REGISTER(CountedAbility) {}

class PowerUpAbilities : public LoneShark {
protected:
    static Handle<Edible> FishAt(Vector3 offset) {
        const auto fish = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                                Shark().position() + offset, kIdentity);
        return fish->GetComponent<Edible>();
    }

    // Puts a gold-rush trigger and an aura on the shark and links them before the first frame
    // runs. The radius stays a string so that a test can pass one that is not a number.
    static Handle<PowerUpAbilityAura> Aura(const std::string& type, const std::string& radius = "1.5") {
        const Handle<GameObject> shark = Shark().GetGameObject();
        const auto trigger = shark->AddComponent<PlayGoldRushAbility>();
        const auto aura = shark->AddComponent<PowerUpAbilityAura>();
        trigger->m_powerUpAbility = aura;
        aura->Setup({"ElementalType:" + type, "Radius:" + radius, "Damage:600"});
        RunFrames(1);
        return aura;
    }

    static float CapsuleHeight() { return Shark().GetComponentInChildren<CapsuleCollider>()->Height(); }
    static UIFillBarSlider& ShieldBar() { return *UIHudManager::Instance()->m_hud->m_shield; }
};

TEST_F(PowerUpAbilities, AShieldSoaksUpDamageUntilItBreaksAndThenLetsAllThrough) {
    const auto shield = Shark().GetGameObject()->AddComponent<PowerUpAbilityShield>();
    shield->Setup({"Shield:100"});
    EXPECT_EQ(Shark().m_powerUpShield, shield);
    EXPECT_TRUE(ShieldBar().GetGameObject()->ActiveInHierarchy());
    const auto bubble = Shark().GetTransform()->Find("PowerUpShield");
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->GetComponent<SphereCollider>());
    EXPECT_EQ(Shark().m_skinRenderer->MaterialCount(), 2);

    // ApplyShield returns the damage that gets through. Of 100, a hit of 30 leaves 70 and lets
    // nothing by; the next hit of 90 uses up those 70 and passes on 20.
    EXPECT_EQ(shield->ApplyShield(30), 0);
    EXPECT_FLOAT_EQ(ShieldBar().Value(), 70);
    EXPECT_EQ(shield->ApplyShield(90), 20);
    // The bubble and the second material are looked for a frame after the break.
    RunFrames(1);
    EXPECT_FALSE(Shark().GetTransform()->Find("PowerUpShield"));
    EXPECT_EQ(Shark().m_skinRenderer->MaterialCount(), 1);
    EXPECT_FALSE(ShieldBar().GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(shield->ApplyShield(5), 5);
    // A broken shield hands back the size of the damage, so -5 comes out as 5.
    EXPECT_EQ(shield->ApplyShield(-5), 5);
}

TEST_F(PowerUpAbilities, AShieldWhoseStrengthIsNoNumberHoldsAHundred) {
    const auto shield = Shark().GetGameObject()->AddComponent<PowerUpAbilityShield>();
    // Neither the word nor the extra part after the second colon makes Setup fail; the strength
    // falls back to 100.
    shield->Setup({"Shield:strong:extra"});
    EXPECT_EQ(shield->m_shield, 100);
}

TEST_F(PowerUpAbilities, AnAurasReachIsItsRadiusAndTheSharksHeight) {
    struct Case {
        std::string radius;
        float reach;
    };
    // A radius that cannot be read counts as 1.5. The capsule's height is added on top in each
    // case.
    for (const auto& [radius, reach] : {Case{"1.5", 1.5f}, {"3", 3}, {"wide", 1.5f}}) {
        SCOPED_TRACE(radius);
        const auto aura = Aura("Ice", radius);
        EXPECT_NEAR(aura->m_radius, reach + CapsuleHeight(), 1e-5f);
        EXPECT_FALSE(aura->Enabled());
        Destroy(aura);
        // Each round adds another trigger and aura to the same shark, so both go before the next
        // one, with a frame for the removal to take effect.
        for (const auto& trigger : Shark().GetComponents<PlayGoldRushAbility>()) Destroy(trigger);
        RunFrames(1);
    }
    // Unlike an unreadable radius, a missing damage is an error, and so is an element written in
    // lower case.
    EXPECT_THROW(PowerUpAbilityAura().Setup({"ElementalType:Fire", "Radius:2"}), Error);
    EXPECT_THROW(PowerUpAbilityAura().Setup({"ElementalType:fire", "Radius:2", "Damage:1"}), Error);
}

TEST_F(PowerUpAbilities, AFireAuraBurnsWhatIsNearOnlyThroughAGoldRushOnceTheUltimateIsOver) {
    const auto aura = Aura("Fire");
    const auto trigger = Shark().GetComponent<PlayGoldRushAbility>();
    trigger->m_waitForStart = 0.5f;
    const auto ultimate = Shark().GetGameObject()->AddComponent<HeldUltimate>();
    Shark().m_ultimateAbility = ultimate;
    ultimate->on = true;

    const auto near = FishAt({1.5f, 0.5f, 0});
    const auto far = FishAt({12, 0, 0});
    // The near fish is well within reach, yet without a gold rush it must not catch fire.
    RunSeconds(0.3f);
    EXPECT_FALSE(near->m_ignited);

    Shark().IsGoldRush = true;
    // Twice the trigger's wait of 0.5 s, so it is only the ultimate that still holds the aura
    // back.
    RunSeconds(1);
    EXPECT_FALSE(aura->m_isPlaying);  // the ultimate still plays
    ultimate->on = false;
    RunFrames(2);
    EXPECT_TRUE(aura->m_isPlaying);
    ASSERT_TRUE(aura->m_aura);
    EXPECT_TRUE(aura->m_aura->ActiveInHierarchy());
    // The near fish may be burning, dying or already gone by the time it is looked at; each counts
    // as reached.
    EXPECT_TRUE(RunUntil([&] { return !near || near->m_ignited || near->isDying(); }, 0.5));
    EXPECT_TRUE(far && !far->m_ignited);
    RunSeconds(0.3f);
    game.Screenshot("fire-aura");

    App::SetPaused(true);
    // This fish is also within reach, so only the pause keeps it from burning.
    const auto second = FishAt({-1.5f, 0, 0});
    RunFrames(5);
    EXPECT_FALSE(second->m_ignited);
    App::SetPaused(false);

    Shark().IsGoldRush = false;
    RunFrames(2);
    EXPECT_FALSE(aura->m_isPlaying);
    // The aura's object is switched off when the rush ends, not destroyed.
    EXPECT_FALSE(aura->m_aura->ActiveInHierarchy());
}

TEST_F(PowerUpAbilities, AToxicAuraDoesNothing) {
    const auto aura = Aura("Toxic");
    EXPECT_FALSE(aura->m_aura);
    const auto fish = FishAt({-0.6f * aura->m_radius, 0, 0});  // within reach, behind the jaws
    Shark().IsGoldRush = true;
    RunSeconds(0.5f);
    // The trigger does play the aura, so the unharmed fish shows that this element has no effect
    // rather than that it never started.
    EXPECT_TRUE(aura->m_isPlaying);
    EXPECT_FALSE(fish->m_ignited || fish->IsFrozen() || fish->IsLaserStunned());
}

TEST_F(PowerUpAbilities, AMegaRushReadsItsArgumentsStrictly) {
    PowerUpMegaRush rush;
    // Truth values are read whatever their case: "False" and "TRUE" work like "false" and "true".
    rush.Setup({"Size:2", "MaxDepth:80", "SpeedMultiplier:1.5", "GravityReduction:0.5", "BreakRocks:true",
                "EatMines:False", "EatMegaMines:true", "EatUltraMines:false", "EatTorpedoes:TRUE"});
    EXPECT_EQ(rush.m_size, 2);
    EXPECT_EQ(rush.m_maxDepth, 80);
    EXPECT_EQ(rush.m_speedMultipier, 1.5f);
    EXPECT_TRUE(rush.m_breakRocks && rush.m_eatMegaMines && rush.m_eatTorpedos);
    EXPECT_FALSE(rush.m_eatMines || rush.m_eatUltraMines);
    // A size that is no number throws, where the shield would take its default.
    EXPECT_THROW(PowerUpMegaRush().Setup({"Size:big"}), Error);
}

TEST_F(PowerUpAbilities, ABoostingAbilityStartsOnceBoostHasLastedAndStopsWithIt) {
    const Handle<GameObject> shark = Shark().GetGameObject();
    const auto counted = shark->AddComponent<CountedAbility>();
    const auto trigger = shark->AddComponent<PlayBoostingAbility>();
    trigger->m_powerUpAbility = counted;
    trigger->m_waitForStart = 0.5f;
    Shark().SetBoostPower(100);

    InjectInput::KeyDown(Key::LeftShift);
    // Half the wait of 0.5 s. The half second after the release shows that the wait does not run
    // on without the boost.
    RunSeconds(0.25f);
    InjectInput::KeyUp(Key::LeftShift);
    RunSeconds(0.5f);
    EXPECT_EQ(counted->plays, 0);

    InjectInput::KeyDown(Key::LeftShift);
    // Long enough for the wait to pass, and the ability is played once, not again in each frame of
    // the boost.
    RunSeconds(1);
    EXPECT_TRUE(Shark().isBoosting());
    EXPECT_EQ(counted->plays, 1);
    EXPECT_EQ(counted->stops, 0);
    InjectInput::KeyUp(Key::LeftShift);
    RunFrames(3);
    EXPECT_EQ(counted->stops, 1);
    EXPECT_FALSE(trigger->m_isPlaying);
}

TEST_F(PowerUpAbilities, ADamagedAbilityPlaysForItsDurationAfterEachMessage) {
    const Handle<GameObject> shark = Shark().GetGameObject();
    const auto counted = shark->AddComponent<CountedAbility>();
    const auto trigger = shark->AddComponent<PlayDamagedAbility>();
    trigger->m_powerUpAbility = counted;
    trigger->m_duration = 1;
    // In its first frame the trigger switches itself off; it is enabled only while a message's
    // duration runs.
    RunFrames(1);
    EXPECT_FALSE(trigger->Enabled());

    trigger->OnBroadcastMessage("SomethingElse", {});
    EXPECT_EQ(counted->plays, 0);
    trigger->OnBroadcastMessage("PlayerDamaged", {});
    EXPECT_EQ(counted->plays, 1);
    RunSeconds(0.7f);
    trigger->OnBroadcastMessage("PlayerDamaged", {});  // starts the time again
    // 1.4 s after the first message but 0.7 s after the second, so the duration of 1 s is not
    // over. The next 0.5 s brings it to 1.2 s and ends it.
    RunSeconds(0.7f);
    EXPECT_EQ(counted->stops, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(counted->stops, 1);
    EXPECT_FALSE(trigger->Enabled());
}

}  // namespace
