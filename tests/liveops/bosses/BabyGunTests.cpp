#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/localization/Localization.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/Projectile.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "liveops/bosses/AIShooter.h"
#include "liveops/bosses/AIShooterBurst.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/companions/BabyShark.h"
#include "shop/inventory/InventoryManager.h"
#include "support/RunningGame.h"
#include "support/Trees.h"
#include "ui/hud/TextPreset.h"

namespace {

/// A run with a gun-carrying baby along and nothing else alive, the shark resting in open water facing right.
class BabyWithAGun : public testing::Test {
protected:
    static constexpr Vector3 kHome{0, -12, 0};  // open water, clear of rocks that would hide a creature

    void SetUp() override {
        game.GoToMainMenu();
        Rozu::_Instance->_InventoryManager->AddItemToInventory(Item(), 1, true, SharkType::reef);
        game.StartRun();
        for (const Handle<Spawner>& spawner : FindComponents<Spawner>()) Destroy(spawner->GetGameObject());
        for (const Handle<SpawnedObject>& spawned : FindComponents<SpawnedObject>()) {
            if (!spawned->CompareTag("BabyShark")) Destroy(spawned->GetGameObject());
        }
        Shark().m_healthDrainPerSecond = 0;
        Shark().m_easyStartTimer = Shark().m_easyStartDuration;
        RunSeconds(1);
        Shark().GetTransform()->SetPositionAndRotation(kHome, kIdentity);
        Shark().ResetVelocity();
        GameLogic::gameCamera()->Snap();
        RunSeconds(2);
    }

    virtual std::string Item() const = 0;

    static Tarvo::Player& Shark() { return *GameLogic::player(); }
    static BabyShark& Baby() { return *GameLogic::babySharks().at(0); }
    static AIShooter& Gun() { return *Baby().GetComponent<AIShooter>(); }

    static Handle<Edible> Add(const std::string& creature, Vector3 place) {
        const Handle<GameObject> fish = SpawnerManager::Spawn(
            Resources::Load<GameObject>("Prefabs/Creatures/" + creature), nullptr, kHome + place, kIdentity);
        fish->AddComponent<SpawnedObject>();  // babies look only at what the spawners keep track of
        RunFrames(1);
        return fish->GetComponent<Edible>();
    }

    static int Torpedoes() {
        return static_cast<int>(std::ranges::count_if(FindComponents<Projectile>(), [](const Handle<Projectile>& shot) {
            return shot->Name().starts_with("BabyTorpedo") || shot->Name().starts_with("NarwhalTorpedo");
        }));
    }

    Game game;
};

class GuardBaby : public BabyWithAGun {
    std::string Item() const override { return "Baby Guard"; }
};

class NarwhalBaby : public BabyWithAGun {
    std::string Item() const override { return "Baby Narwhal"; }
};

TEST_F(GuardBaby, FiresAtAnEnemyItChasesOnlyWhenItsLungeEnds) {
    ASSERT_EQ(GameLogic::babySharks().size(), 1u);
    ASSERT_TRUE(Baby().m_isProtector);
    const Handle<Edible> barracuda = Add("PF_Barracuda", {-5, 1.5f, 0});
    ASSERT_TRUE(RunUntil([] { return Baby().state() == BabyShark::State::chase; }, 6));

    // The gun starts the lunge first; the torpedo leaves only once the clip is over.
    const AnimControl& clip = *Baby().GetComponent<AnimControl>();
    ASSERT_TRUE(RunUntil([&] { return clip.state() == AnimControl::State::shoot; }, 8));
    int framesOfLunge = 0;
    while (clip.state() == AnimControl::State::shoot && !clip.isFinished() && framesOfLunge < 120) {
        EXPECT_EQ(Torpedoes(), 0);
        RunFrames(1);
        ++framesOfLunge;
    }
    EXPECT_GT(framesOfLunge, 5);
    ASSERT_TRUE(RunUntil([] { return Torpedoes() > 0; }, 0.2));
    EXPECT_FALSE(Gun().GetTarget());
    EXPECT_TRUE(RunUntil([&] { return !barracuda || barracuda->isDying(); }, 3));
}

TEST_F(GuardBaby, LeavesAloneWhatItIsNotSetOn) {
    const Handle<Edible> clown = Add("PF_ClownFish", {-3, 1, 0});
    for (int second = 0; second < 10; ++second) {
        RunSeconds(1);
        EXPECT_EQ(Torpedoes(), 0);
    }
    EXPECT_EQ(Gun().state(), AIShooter::State::Shooting);  // searching, with nothing to shoot at
    EXPECT_TRUE(clown && !clown->isDying());
}

TEST_F(NarwhalBaby, FansItsSpareShotsBesideTheOnlyTarget) {
    const AIShooterBurst& gun = *Baby().GetComponentInChildren<AIShooterBurst>();
    const float reach = gun.FindingRadius();
    EXPECT_FLOAT_EQ(reach, 14);
    ASSERT_TRUE(RunUntil([&] { return gun.state() == AIShooterBurst::State::FindingTarget; }, 11));
    const Handle<Transform> tusk = gun.GetTransform();
    const Handle<Edible> barracuda = Add("PF_Barracuda", tusk->Position() + Normalized(tusk->Right()) * 6.0f - kHome);
    ASSERT_TRUE(RunUntil([&] { return gun.state() == AIShooterBurst::State::Shooting; }, 2));
    EXPECT_EQ(gun.TargetsCount(), 1);
    ASSERT_EQ(gun.Targets().at(0), barracuda->GetGameObject());

    // The two spare shots aim 15 degrees either side of the target, as far from the gun as it looks.
    const Vector3 at = Vector3(1, 1, 0) * gun.GetTransform()->Position();  // the fan lies in the play plane
    const Vector3 toTarget = Normalized(Vector3(1, 1, 0) * barracuda->position() - at);
    for (const int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        const Vector3 toFan = gun.TargetsPos().at(slot) - at;
        EXPECT_NEAR(Magnitude(toFan), reach, 0.3f);
        const float degrees = std::atan2(toTarget.x * toFan.y - toTarget.y * toFan.x, Dot(toTarget, toFan)) * kRadToDeg;
        EXPECT_NEAR(degrees, slot == 1 ? -15 : 15, 2);
    }
    ASSERT_TRUE(RunUntil([] { return Torpedoes() == 3; }, 1));
    EXPECT_TRUE(RunUntil([&] { return gun.state() == AIShooterBurst::State::CoolDown; }, 2));
    EXPECT_TRUE(RunUntil([&] { return !barracuda || barracuda->isDying(); }, 2));
}

TEST_F(GuardBaby, AGunOnABabyThatIsNoProtectorRestsThenSearchesUntilSomethingComesNear) {
    // The same baby and gun, but choosing its own targets.
    const Tree hunter(
        "extends: Prefabs/Accessories/PF_BabyGuard\n"
        "BabyShark: {m_isProtector: false}\n");
    const Handle<GameObject> baby = hunter.root;
    baby->GetTransform()->SetPosition(Baby().GetTransform()->Position() + Vector3(0, -1, 0));
    Destroy(Baby().GetGameObject());  // the protector would fire at the same creature
    const AIShooter& gun = *baby->GetComponent<AIShooter>();
    RunSeconds(3 + 0.4);  // its rest is 3 s, its first look half a second later
    EXPECT_EQ(gun.state(), AIShooter::State::Shooting);
    RunSeconds(1);
    EXPECT_EQ(gun.state(), AIShooter::State::Shooting);  // nothing in reach: it keeps looking
    const Handle<Edible> barracuda = Add("PF_Barracuda", baby->GetTransform()->Position() - kHome + Vector3(-4, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return gun.GetTarget() == barracuda->GetTransform(); }, 0.5));
    EXPECT_EQ(baby->GetComponent<BabyShark>()->state(), BabyShark::State::chase);
    EXPECT_TRUE(RunUntil([] { return Torpedoes() > 0; }, 4));
}

TEST_F(NarwhalBaby, ShowsOneHitTextABurstAndNoneWhenItsWeightsFallShortOfTheDraw) {
    AIShooterBurst& gun = *Baby().GetComponentInChildren<AIShooterBurst>();
    const std::string quip = Localization::instance()->Get("IG_BABY_BURST_HIT_1");
    const auto shown = [&] {
        return std::ranges::count_if(FindComponents<TextPreset>(), [&](const Handle<TextPreset>& preset) {
            return preset->IsActive() && preset->m_label && preset->m_label->GetText() == quip;
        });
    };
    // A burst that kills one creature, fired with the given table of texts.
    const auto burst = [&](int weight) {
        gun.m_textToShowOnCollide = {{"IG_BABY_BURST_HIT_1", weight}};
        EXPECT_TRUE(RunUntil([&] { return gun.state() == AIShooterBurst::State::FindingTarget; }, 11));
        const Handle<Transform> tusk = gun.GetTransform();
        const Handle<Edible> barracuda =
            Add("PF_Barracuda", tusk->Position() + Normalized(tusk->Right()) * 6.0f - kHome);
        EXPECT_TRUE(RunUntil([&] { return !barracuda || barracuda->isDying(); }, 3));
    };

    // Weights of 0 never reach the draw, which runs from 1 to 99: the kill shows nothing, yet uses up the burst's
    // one text, so that a later call of the same burst shows nothing even with a sure table.
    burst(0);
    RunFrames(1);
    EXPECT_EQ(shown(), 0);
    gun.m_textToShowOnCollide = {{"IG_BABY_BURST_HIT_1", 99}};
    gun.ShowScreenText(Shark().position());
    EXPECT_EQ(shown(), 0);

    // A weight of 99 always reaches it: the kill shows the text, and only once for the whole burst.
    burst(99);
    ASSERT_TRUE(RunUntil([&] { return shown() == 1; }, 0.5));
    gun.ShowScreenText(Shark().position());
    gun.ShowScreenText(Shark().position() + kUp);
    RunFrames(1);
    EXPECT_EQ(shown(), 1);
}

}  // namespace
