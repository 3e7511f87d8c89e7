#include "app/catalog/SharkStats.h"
#include "engine/animation/Animation.h"
#include "engine/core/DateTime.h"
#include "engine/core/Register.h"
#include "engine/input/InjectInput.h"
#include "engine/physics/Collider.h"
#include "run/abilities/AbilityControl.h"
#include "run/areas/AreaTransitionManager.h"
#include "sharks/abilities/ChangeAbility.h"
#include "sharks/abilities/HeartBeatAbility.h"
#include "sharks/abilities/VevararaEvolvedPortalAbility.h"
#include "sharks/abilities/VevararaUltimateAbility.h"
#include "sharks/abilities/VevararaWrath.h"
#include "sharks/equipment/JetPack.h"
#include "sharks/players/PlayerAlien.h"
#include "sharks/roster/PlayerWolf.h"
#include "support/EmptySea.h"
#include "support/Worn.h"
#include "ui/hud/UIHudManager.h"

/// Notes how the creature that it watches died: one killed outright is gone before the next frame.
class DeathWitness : public Component {
public:
    void Watch(const Handle<Edible>& prey) {
        m_prey = prey;
        prey->OnEdibleKilled += {this, &DeathWitness::Saw};
    }

    DeathCause cause = DeathCause::None;

private:
    void Saw(Handle<GameObject>) { cause = m_prey->CauseOfDeath; }

    Handle<Edible> m_prey;

    REGISTERED(DeathWitness, Component);
};

REGISTER(DeathWitness) {}

// The powers that the sharks' own templates give them, each played in a run by its keys: Space on a full meter for an
// ultimate, eating up to a gold rush for a gold-rush power, eating an enemy shark for a power that the xeno copies.
namespace {

enum class Trigger { ability, goldRush, eat };

struct Power {
    const char* name;
    SharkType shark;
    Trigger trigger;
    bool (*mark)(const Handle<Edible>& prey);
    Vector3 (*preyAt)();
    const char* creature = nullptr;  // a creature of the sea in place of a still fish, for a power that needs one
};

Vector3 AheadOfMouth(float distance) { return GameLogic::player()->mouthPoint()->Position() + kRight * distance; }

Handle<DeathWitness> witness;

bool DiedOf(const Handle<Edible>&, DeathCause cause) { return witness && witness->cause == cause; }

template <class T>
Handle<T> Part() {
    return GameLogic::player()->GetComponentInChildren<T>(Inactive::Include);
}

bool InWrath() { return Part<VevararaWrath>()->m_effectActive; }

const Power kPowers[] = {
    {"VevararaSwallowsWhatSwimsRoundItsPortal", SharkType::vevarara, Trigger::ability,
     [](const Handle<Edible>& prey) { return InWrath() && DiedOf(prey, DeathCause::VevararaPortal); },
     [] { return GameLogic::player()->position() + kUp * 4.0f; }, "PF_Cod"},
    {"VevararaBreathesInWrathInItsGoldRush", SharkType::vevarara, Trigger::goldRush,
     [](const Handle<Edible>& prey) { return InWrath() && DiedOf(prey, DeathCause::AtomicBreath); },
     [] { return AheadOfMouth(6); }},
    {"MosasaurScreamsAndStunsWhatIsAhead", SharkType::mosasaur, Trigger::ability,
     [](const Handle<Edible>& prey) { return prey && prey->m_medusaStunned; }, [] { return AheadOfMouth(5); },
     "PF_Cod"},
    {"LuminiteSweepsItsRaysInItsGoldRush", SharkType::luminite, Trigger::goldRush,
     [](const Handle<Edible>& prey) {
         return Part<RaysOfExtintion>()->IsActive && DiedOf(prey, DeathCause::RaysOfExtintion);
     },
     [] { return AheadOfMouth(5); }},
    {"XenoTakesTheFireAndTheJetsOfAnEatenShark", SharkType::xeno, Trigger::eat,
     [](const Handle<Edible>&) {
         return GameLogic::player()->m_specialAbility == Tarvo::Player::SpecialAbility::flamethrowerMouth &&
                Part<JetPack>()->Enabled();
     },
     [] { return AheadOfMouth(1); }},
};

/// The chosen shark in an empty sea, still and healthy, with the water round it to itself.
class SharkAtRest : public EmptySea {
protected:
    virtual SharkType Chosen() const = 0;

    void Prepare() override {
        EmptySea::Prepare();
        game.ChooseShark(Chosen());
    }

    void SetUp() override {
        EmptySea::SetUp();
        ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky && !App::paused(); }));
        PutSharkAt({0, -12, 0});
        Shark().GetTransform()->SetRotation(kIdentity);
        Shark().ResetVelocity();
        Shark().SetHealthPower(Shark().healthPowerMax());
        ASSERT_EQ(Shark().SharkType, Chosen());
    }
};

class BoundPower : public SharkAtRest, public testing::WithParamInterface<Power> {
protected:
    SharkType Chosen() const override { return GetParam().shark; }

    static UIHudManager& Meter() { return *UIHudManager::Instance(); }

    static Handle<Edible> PreyAt(Vector3 place, const std::string& fields = "", const std::string& more = "") {
        const Handle<Edible> prey =
            GetParam().creature && fields.empty() && more.empty()
                ? Place(std::string("extends: Prefabs/Creatures/") + GetParam().creature)->GetComponent<Edible>()
                : Prey(fields, more);
        prey->GetTransform()->SetPosition(place);
        witness = GameObject::Create("Witness")->AddComponent<DeathWitness>();
        witness->Watch(prey);
        return prey;
    }
};

TEST_P(BoundPower, ActsByRealInputAndLeavesItsMark) {
    const Power& power = GetParam();
    Handle<Edible> prey;
    switch (power.trigger) {
        case Trigger::ability:
            ASSERT_TRUE(Meter().HasAbility());
            Meter().SetAbilityAmount(Shark().m_ultimateAbility->m_maxFoodNeededToActivate);
            RunFrames(1);
            EXPECT_TRUE(Meter().IsAbilityAvailable()) << "full, and glowing";
            prey = PreyAt(power.preyAt());
            InjectInput::KeyPress(Key::Space);
            RunFrames(2);
            EXPECT_EQ(Meter().AbilityAmount(), 0) << "empty while the power plays";
            break;
        case Trigger::eat:
            prey = PreyAt(power.preyAt(), "", "TypeAttributes: {m_ID: enemySharkPyro}");
            InjectInput::KeyDown(Key::D);
            break;
        case Trigger::goldRush:
            prey =
                PreyAt(AheadOfMouth(1), "m_pointsForKilling: " + std::to_string(Shark().m_goldRushPointsBarrier * 4));
            InjectInput::KeyDown(Key::D);
            EXPECT_TRUE(RunUntil([] { return Shark().IsGoldRush; }, 4)) << "eaten up to a gold rush";
            InjectInput::KeyUp(Key::D);
            Shark().ResetVelocity();
            RunFrames(2);
            prey = PreyAt(power.preyAt());
            prey->m_minSharkType = SharkType::hyppocampus;  // beyond the bite, so that only the power takes it
            break;
    }
    EXPECT_TRUE(RunUntil([&] { return power.mark(prey); }, 8));
    game.Screenshot(power.name);
    InjectInput::KeyUp(Key::D);
}

INSTANTIATE_TEST_SUITE_P(EachShark, BoundPower, testing::ValuesIn(kPowers),
                         [](const testing::TestParamInfo<Power>& info) { return info.param.name; });

}  // namespace

namespace {

class AlienMouth : public SharkAtRest {
protected:
    SharkType Chosen() const override { return SharkType::alien; }

    static PlayerAlien& Alien() { return *GameLogic::player().As<PlayerAlien>(); }
    static bool Snapping() { return Alien().m_alienMouthAnim->IsPlaying(PlayerAlien::m_alienMouthAnimNameAttack); }
};

TEST_F(AlienMouth, ItsSecondMouthShootsOutToBiteAndThenDrawsBack) {
    ASSERT_TRUE(Alien().alienMouthObject());
    EXPECT_FALSE(Alien().m_alienMouthCollider->Enabled()) << "folded in its throat";
    const Handle<Edible> prey = Prey();
    prey->GetTransform()->SetPosition(Alien().m_alienMouthPoint->Position() + kRight * 2.5f);
    InjectInput::KeyDown(Key::D);
    EXPECT_TRUE(RunUntil([] { return Snapping(); }, 3));
    EXPECT_TRUE(Alien().m_alienMouthCollider->Enabled()) << "out, it bursts submarines";
    RunSeconds(0.2);
    game.Screenshot("alien-second-mouth");
    EXPECT_TRUE(RunUntil([&] { return worn::Dead(prey); }, 2));
    InjectInput::KeyUp(Key::D);
    EXPECT_TRUE(RunUntil([] { return !Snapping() && !Alien().m_alienMouthCollider->Enabled(); }, 2));
}

}  // namespace

namespace {

/// The wereshark, in a run that starts at a given local hour.
class Wereshark : public SharkAtRest, public testing::WithParamInterface<int> {
protected:
    SharkType Chosen() const override { return SharkType::wereshark; }

    void Prepare() override {
        TimeZone::SetFixed(TimeSpan(GetParam(), 0, 0) - TimeSpan(DateTime::UtcNow().Hour(), 0, 0));
        SharkAtRest::Prepare();
    }

    static PlayerWolf& Were() { return *GameLogic::player().As<PlayerWolf>(); }
    static bool Wears(const char* form) { return Were().GetTransform()->Find(form)->GetGameObject()->ActiveSelf(); }
};

TEST_P(Wereshark, StartsAsTheWolfAtNightAndAsTheSharkByDay) {
    const bool night = GetParam() >= 20 || GetParam() < 6;
    EXPECT_EQ(Were().IsWolf(), night);
    EXPECT_EQ(Wears("Wolf"), night);
    EXPECT_EQ(Wears("Model"), !night);
    EXPECT_EQ(App::sharkStats()->currentGameplaySharkType, night ? SharkType::megalodon : SharkType::greatWhite);
    EXPECT_TRUE(Were().CanBreakWalls() == night);
    InjectInput::KeyDown(Key::D);
    RunSeconds(0.5);
    InjectInput::KeyUp(Key::D);
    EXPECT_GT(Shark().position().x, 1) << "it swims in either form";
    game.Screenshot(night ? "wereshark-night" : "wereshark-day");
}

TEST_P(Wereshark, TurnsAsNightFallsAndEnds) {
    const bool night = Were().IsWolf();
    const float scale = Shark().GetTransform()->LocalScale().x;
    TimeZone::SetFixed(TimeSpan(night ? 12 : 22, 0, 0) - TimeSpan(DateTime::UtcNow().Hour(), 0, 0));
    AreaTransitionManager::Instance()->EnterArea(Area::MainMap);
    EXPECT_TRUE(RunUntil([&] { return Were().IsWolf() != night; }, 60));
    EXPECT_EQ(Wears("Wolf"), !night);
    EXPECT_EQ(Shark().GetTransform()->LocalScale().x > scale, !night) << "the wolf is the larger";
}

INSTANTIATE_TEST_SUITE_P(AtTheHour, Wereshark, testing::Values(12, 22));

}  // namespace

namespace {

/// The vevarara held at a height when its ultimate is fired: from the threshold up it calls the meteor rain, below it
/// the portal.
class VevararaUltimate : public SharkAtRest, public testing::WithParamInterface<float> {
protected:
    SharkType Chosen() const override { return SharkType::vevarara; }
};

TEST_P(VevararaUltimate, RainsMeteorsFromItsThresholdUpAndOpensThePortalBelow) {
    const float height = GetParam();
    PutSharkAt({0, height, 0});
    Shark().cachedRigidbody()->SetIsKinematic(true);
    UIHudManager::Instance()->SetAbilityAmount(Shark().m_ultimateAbility->m_maxFoodNeededToActivate);
    RunFrames(1);
    InjectInput::KeyPress(Key::Space);
    const auto ultimate = Part<VevararaUltimateAbility>();
    ASSERT_TRUE(RunUntil(
        [&] { return ultimate->m_meteorAbility->IsAbilityActive() || ultimate->m_portalAbility->IsAbilityActive(); },
        1));
    EXPECT_EQ(ultimate->m_meteorAbility->IsAbilityActive(), height >= 2);
    EXPECT_EQ(ultimate->m_portalAbility->IsAbilityActive(), height < 2);
    EXPECT_TRUE(InWrath());
}

INSTANTIATE_TEST_SUITE_P(AtHeight, VevararaUltimate, testing::Values(2.0f, 1.9f));

}  // namespace
