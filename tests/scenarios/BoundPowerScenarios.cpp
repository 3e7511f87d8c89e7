#include "app/catalog/SharkStats.h"
#include "engine/animation/Animation.h"
#include "engine/core/DateTime.h"
#include "engine/input/InjectInput.h"
#include "engine/physics/Collider.h"
#include "run/abilities/AbilityControl.h"
#include "run/areas/AreaTransitionManager.h"
#include "sharks/abilities/VevararaUltimateAbility.h"
#include "sharks/abilities/VevararaWrath.h"
#include "sharks/players/PlayerAlien.h"
#include "sharks/roster/PlayerWolf.h"
#include "support/EmptySea.h"
#include "support/Worn.h"
#include "ui/hud/UIHudManager.h"

// Powers played in a run by their keys that need more than the powers' table gives: the alien's second mouth, the
// wereshark's two forms by the hour, and the vevarara's ultimate by the height it is fired at.
namespace {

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
class WeresharkTurning : public SharkAtRest, public testing::WithParamInterface<int> {
protected:
    SharkType Chosen() const override { return SharkType::wereshark; }

    void Prepare() override {
        TimeZone::SetFixed(TimeSpan(GetParam(), 0, 0) - TimeSpan(DateTime::UtcNow().Hour(), 0, 0));
        SharkAtRest::Prepare();
    }

    static PlayerWolf& Were() { return *GameLogic::player().As<PlayerWolf>(); }
    static bool Wears(const char* form) { return Were().GetTransform()->Find(form)->GetGameObject()->ActiveSelf(); }
};

TEST_P(WeresharkTurning, TurnsAsNightFallsAndEnds) {
    const bool night = Were().IsWolf();
    const float scale = Shark().GetTransform()->LocalScale().x;
    EXPECT_EQ(App::sharkStats()->currentGameplaySharkType, night ? SharkType::megalodon : SharkType::greatWhite);
    TimeZone::SetFixed(TimeSpan(night ? 12 : 22, 0, 0) - TimeSpan(DateTime::UtcNow().Hour(), 0, 0));
    AreaTransitionManager::Instance()->EnterArea(Area::MainMap);
    EXPECT_TRUE(RunUntil([&] { return Were().IsWolf() != night; }, 60));
    EXPECT_EQ(Wears("Wolf"), !night);
    EXPECT_EQ(Were().CanBreakWalls(), !night);
    EXPECT_EQ(Shark().GetTransform()->LocalScale().x > scale, !night) << "the wolf is the larger";
}

INSTANTIATE_TEST_SUITE_P(AtTheHour, WeresharkTurning, testing::Values(12, 22));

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
    const auto ultimate = Shark().GetComponentInChildren<VevararaUltimateAbility>();
    ASSERT_TRUE(RunUntil(
        [&] { return ultimate->m_meteorAbility->IsAbilityActive() || ultimate->m_portalAbility->IsAbilityActive(); },
        1));
    EXPECT_EQ(ultimate->m_meteorAbility->IsAbilityActive(), height >= 2);
    EXPECT_EQ(ultimate->m_portalAbility->IsAbilityActive(), height < 2);
    EXPECT_TRUE(Shark().GetComponent<VevararaWrath>()->m_effectActive);
}

INSTANTIATE_TEST_SUITE_P(AtHeight, VevararaUltimate, testing::Values(2.0f, 1.9f));

}  // namespace
