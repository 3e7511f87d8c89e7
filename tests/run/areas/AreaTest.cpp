/*
 * Moves the shark between the main map and a timed volcano area by portal, by a vortex started by
 * hand, by hunger and by the clock. The fixture leaves the manager a single area transition, and
 * its tests wait on HasArrivedIn before they look at the shark. The last test runs outside the
 * fixture, on the static lock records of the portals.
 */
#include "engine/core/Format.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/AreaTransitionPortal.h"
#include "run/areas/TimeLock.h"
#include "support/RunningGame.h"
#include "support/Trees.h"
#include "ui/transitions/Transition.h"

namespace {

constexpr Vector3 kVolcano{280, -30, 0};

class Areas : public RunningGame {
protected:
    // The base set-up runs first because the manager's instance has to exist. Replacing the whole
    // list leaves VolcanoIsland as the one known destination, with 5 seconds on its clock; the
    // KeyError for Arctic below depends on that.
    void SetUp() override {
        RunningGame::SetUp();
        const auto way = New<AreaTransitionManager::AreaTransition>();
        way->area = Area::VolcanoIsland;
        way->targetPos = kVolcano;
        way->m_timeRestriction = 5;
        Manager().m_areaTransitions = {way};
    }

    static AreaTransitionManager& Manager() { return *AreaTransitionManager::Instance(); }
    // The area alone is not enough, since the transition into it may still be running.
    static bool HasArrivedIn(Area area) { return Manager().currentArea() == area && !Manager().currentTransition(); }

    static Handle<AreaTransitionPortal> PortalForLevel(int level) {
        return Tree(Concat(R"(
position: [2, -10, 0]
AreaTransitionPortal: {m_areaTransitionDestination: VolcanoIsland, m_suckRadiusCurve: [[0, 0], [1, 1]],
  m_bubbleParticles: Whirl, m_bubblesSpinner: Whirl, m_portalSpinners: [Ring], m_portalWormhole: Ring, m_minSharkLevel: )",
                           level, R"(}
children:
  Whirl: {ParticleSystem: {emissionRate: 10}, SpinTransform: {spinAmount: [0, 0, 90]}}
  Ring: {MeshRenderer: {}, SpinTransform: {spinAmount: [0, 0, 90]}})"))
            .Get<AreaTransitionPortal>();
    }
};

}  // namespace

TEST_F(Areas, APortalLeadsToATimedAreaAndTheClockLeadsBack) {
    const Tree listener("AreaTransitionListener: {m_area: VolcanoIsland}");
    const float scale = Shark().GetTransform()->LocalScale().x;
    const auto portal = PortalForLevel(1);
    RunFrames();
    EXPECT_FALSE(listener.root->ActiveSelf());

    ASSERT_TRUE(RunUntil([] { return HasArrivedIn(Area::VolcanoIsland); }));
    EXPECT_TRUE(listener.root->ActiveSelf());
    EXPECT_LT(Distance(Shark().position(), kVolcano), 2);
    EXPECT_NEAR(Shark().GetTransform()->LocalScale().x, scale, 0.02f);
    EXPECT_FALSE(Shark().IsGodMode);
    // A new limit set while the shark is in the area is not taken up: it stays at 5, and the wait
    // below ends by that clock.
    Manager().SetTimeRestriction(60);
    EXPECT_EQ(Manager().TimeRestriction(), 5);

    ASSERT_TRUE(RunUntil([] { return HasArrivedIn(Area::MainMap); }));
    EXPECT_LT(Distance(Shark().position(), portal->GetTransform()->Position()), 2);
}

TEST_F(Areas, ALockedPortalLeavesTheSharkAlone) {
    const auto portal = PortalForLevel(8);
    RunSeconds(3);
    EXPECT_FALSE(portal->m_portalOpen);
    EXPECT_TRUE(HasArrivedIn(Area::MainMap));
}

TEST_F(Areas, StarvingInATimedAreaSendsTheSharkBack) {
    const auto way = Manager().GetAreaTransition(Area::VolcanoIsland);
    Manager().CreateVortexAreaTransition(way, false, {}, {})->Begin();
    // Has to be announced before the second Begin, which raises it; the first transition carries
    // on to its arrival.
    ExpectError("is already in progress");
    Manager().CreateVortexAreaTransition(way, false, {}, {})->Begin();
    ASSERT_TRUE(RunUntil([] { return HasArrivedIn(Area::VolcanoIsland); }));
    Shark().SetHealthPower(0);
    // The limit of 2 seconds is shorter than the 5 of the clock, so it is hunger that sends the
    // shark back here.
    ASSERT_TRUE(RunUntil([] { return HasArrivedIn(Area::MainMap); }, 2));
    EXPECT_FALSE(Shark().isDead());
    EXPECT_FALSE(Manager().TryGoBack());
    EXPECT_THROW(Manager().GetAreaTransition(Area::Arctic), KeyError);
}

TEST_F(Areas, TheClockRunningOutOnTheWayBackSendsTheSharkBackOnce) {
    Manager().CreateVortexAreaTransition(Manager().GetAreaTransition(Area::VolcanoIsland), false, {}, {})->Begin();
    ASSERT_TRUE(RunUntil([] { return HasArrivedIn(Area::VolcanoIsland); }));
    // Leaves a tenth of a second on the clock, 5 - 0.1 = 4.9, so that both reasons to go back fall
    // together.
    RunSeconds(Manager().TimeRestriction() - 0.1);
    Shark().SetHealthPower(0);  // starving sends it back; the clock runs out as it goes
    ASSERT_TRUE(RunUntil([] { return HasArrivedIn(Area::MainMap); }, 3));
    EXPECT_FALSE(Shark().isDead());
}

TEST(PortalLocks, AreRestoredFromPairedEntries) {
    const DateTime tomorrow = DateTime::Now().AddDays(1);
    // Names and dates are paired by position. B stands third and there are two dates, so it gets
    // no lock; A is restored, locked until tomorrow.
    AreaTransitionManager::LoadUnlockTimeForPortals({"A", "", "B"}, {tomorrow, tomorrow});
    ASSERT_EQ(AreaTransitionManager::TimeLockedPortals().size(), 1u);
    const Ref<TimeLock> lock = AreaTransitionManager::GetTimeLockForPortal("A", TimeSpan::FromHours(2), true);
    EXPECT_TRUE(lock->IsLocked());
    AreaTransitionManager::UnlockPortalNow("A");
    EXPECT_FALSE(lock->IsLocked());
    lock->Lock();
    EXPECT_EQ(lock->GetTimeUntilUnlocked(), TimeSpan::FromHours(2));

    AreaTransitionPortal::SetPortalReactivationTime(tomorrow);
    // A time 24 hours ahead is cut to 12. The exact comparison needs a Now that stands still
    // between the calls.
    EXPECT_EQ(AreaTransitionPortal::PortalReactivationTime(), DateTime::Now().AddHours(12));
}
