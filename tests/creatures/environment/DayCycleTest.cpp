/*
 * Puts the run at a chosen local time and follows the day cycle through light, fog, sky pictures
 * and the phases it announces. Changes are observed either by waiting fixed times or by running
 * until the light passes a level between two periods. Entering an area makes the cycle take up its
 * look afresh, which the helper for setting the time relies on. The last tests cover a plain
 * cycle, light rays and a screen distortion on small trees of their own.
 */
#include "creatures/environment/Atmosphere.h"
#include "creatures/environment/GodRay.h"
#include "creatures/environment/NightDayEffect.h"
#include "engine/core/DateTime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "run/areas/AreaTransitionManager.h"
#include "support/EmptySea.h"

namespace {

/// A run whose shark cannot starve, and the phases that it has heard of.
class Day : public EmptySea {
protected:
    // The base set-up has to come first, as it provides the shark and the cycle used here.
    void SetUp() override {
        EmptySea::SetUp();
        Shark().IsGodMode = true;
        // Keeps each announced phase in order, so that the tests can tell a phase reported twice
        // from one reported once.
        Cycle().OnPhaseDayChanged += {kNoOwner, [this](DayState phase) { heard.push_back(phase); }};
    }

    static NightDayEffect& Cycle() { return *NightDayEffect::Instance(); }
    static void Enter(Area area) { AreaTransitionManager::Instance()->EnterArea(area); }
    static float Light() { return RenderSettings::Current().daylight.r; }
    static void ArriveAt(int hour, int minute) {
        // Local time is moved through the time zone, not the clock: with the clock at 14:00 UTC,
        // asking for 18:00 gives an offset of four hours. The area is entered only afterwards, so
        // that the cycle picks its period from the new time.
        TimeZone::SetFixed(TimeSpan(hour, minute, 0) - TimeSpan(DateTime::UtcNow().Hour(), 0, 0));
        Enter(Area::MainMap);
        RunFrames(3);
    }

    std::vector<DayState> heard;
};

using Phases = std::vector<DayState>;
using enum DayState;

}  // namespace

TEST_F(Day, FollowsTheLocalHour) {
    // Most changes are tried from both sides, two minutes before the hour and on it.
    for (auto [hour, minute, phase] : {std::tuple{5, 58, Night},
                                       {6, 0, Sunrise},
                                       {7, 58, Sunrise},
                                       {8, 0, Morning},
                                       {17, 58, Morning},
                                       {18, 0, Evening},
                                       {20, 0, Night}}) {
        SCOPED_TRACE(hour);
        ArriveAt(hour, minute);
        EXPECT_EQ(Cycle().DayPhase(), phase);
    }
    // These hold for the last case, at night.
    EXPECT_NEAR(Light(), 0.68f, 0.01f);
    EXPECT_LT(RenderSettings::Current().fogColor.g, 0.4f);
}

TEST_F(Day, BlendsIntoTheNextPeriodAndDarknessFinishesTheBlendOnce) {
    ArriveAt(18, 0);
    // Drops whatever arriving has announced, so that only later changes are counted.
    heard.clear();
    ASSERT_TRUE(RunUntil([] { return Light() < 0.84f; }, 45));  // half way from evening to night
    // The phase does not change until the blend is over, although the light is already half way.
    EXPECT_EQ(Cycle().DayPhase(), Evening);

    Cycle().ChangeToDarkness(true);
    RunSeconds(80);  // longer than a night
    EXPECT_NEAR(Light(), 0.47f, 0.01f);
    Cycle().ChangeToDarkness(false);
    RunSeconds(1);
    EXPECT_NEAR(Light(), 0.68f, 0.01f);
    // Night is announced once, though its blend was cut short, and no sunrise follows in the 80
    // seconds of darkness: that time does not count towards the night.
    EXPECT_EQ(heard, Phases{Night});

    // Now the night runs its course and the next phase comes.
    RunSeconds(76);
    EXPECT_EQ(heard, (Phases{Night, Sunrise}));
}

// Between blends the sky reads one period's picture for both of its own, so that the driver need hold only that one.
TEST_F(Day, TheSkyReadsTheNextPeriodsPictureOnlyWhileItBlendsIntoIt) {
    const auto pictures = [] {
        const Handle<GameObject> sky = GameObject::Find("Atmosphere/Water/Sea/Sky");
        const Ref<Material> material = sky->GetComponent<Renderer>()->OwnMaterials().at(0);
        return material->MainTexture()->Name() + " " + material->GetTexture("_NextTex")->Name();
    };
    ArriveAt(18, 0);
    EXPECT_EQ(pictures(), "SkyEvening SkyEvening");
    ASSERT_TRUE(RunUntil([] { return Light() < 0.84f; }, 45));
    EXPECT_EQ(pictures(), "SkyEvening SkyNight");
    ASSERT_TRUE(RunUntil([] { return Cycle().IsNight(); }, 90));
    // Gives the sky a few frames to take over the new picture after the phase has changed.
    RunFrames(3);
    EXPECT_EQ(pictures(), "SkyNight SkyNight");
}

TEST_F(Day, AnAreaEnteredInMidBlendKeepsItsOwnLook) {
    ArriveAt(18, 0);
    ASSERT_TRUE(RunUntil([] { return Light() < 0.84f; }, 45));
    heard.clear();
    Enter(Area::Arctic);
    RunSeconds(6);
    // The light is the Arctic's own; the unfinished blend towards night must not go on pulling it
    // down.
    EXPECT_NEAR(Light(), 0.94f, 0.01f);
    Enter(Area::Titanic);
    RunSeconds(70);
    // Two entries give two phases. Neither the abandoned blend nor the 70 seconds in the second
    // area add another.
    EXPECT_EQ(heard, (Phases{Morning, Night}));
}

TEST_F(Day, ThePlainCycleCanBeSentToAnyPhase) {
    ArriveAt(12, 0);
    const Tree tree(R"(
children: {Fog: {extends: World/Fog}, Sea: {extends: Sea/Sea}}
NightDatEffect:
  m_permanent: true
  m_fogController: Fog
  m_sea: Sea
  m_environments:
    - m_skyPlaneName: Nowhere
      m_dayPeriods:
        - {m_dayState: Sunrise, m_backgound: Sea/SkyNight}
        - {m_dayState: Morning, m_backgound: Sea/SkyNight, m_duration: 1}
        - {m_dayState: Evening, m_backgound: Sea/SkyNight}
        - {m_dayState: Night, m_backgound: Sea/SkyNight})");
    RunSeconds(7);
    EXPECT_EQ(tree.Get<NightDatEffect>()->DayPhase(), Morning);
    tree.Get<NightDatEffect>()->ChangeStateDay(Night);
    RunSeconds(4.5);
    // A phase asked for by hand is blended into as well, and counts only once the blend ends,
    // between 4.5 and 5.5 seconds later.
    EXPECT_FALSE(tree.Get<NightDatEffect>()->IsNight());
    RunSeconds(1);
    EXPECT_TRUE(tree.Get<NightDatEffect>()->IsNight());
}

TEST_F(Day, ARayGoesOutInTheDepthsAndComesBackOnScreen) {
    const Tree ray("MeshRenderer: {}\nGodRay: {}");
    RunFrames(3);
    PutSharkAt({260, -60, 0});
    RunFrames(3);
    EXPECT_FALSE(ray.Get<MeshRenderer>()->IsActiveAndEnabled());
    PutSharkAt({260, -5, 0});
    RunFrames(3);
    EXPECT_TRUE(ray.Get<MeshRenderer>()->IsActiveAndEnabled());
    // The ray was created at the origin, so it has been moved to the neighbourhood of the shark
    // before being shown again.
    EXPECT_NEAR(ray.root->GetTransform()->Position().x, 260, 16);
}

TEST(CausticRays, TurnsEachPatchRoundItsCentre) {
    const Tree rays(
        "MeshRenderer: {}\nCausticRays: {_RayCount: 2, _LowerWorldX: 10, _UpperWorldX: 10, _SizeX: 1, _SizeY: 2, _BaseAlpha: 0.5}");
    RunFrames();
    const MeshData& mesh = rays.Get<MeshRenderer>()->SharedMesh()->Geometry();
    ASSERT_EQ(mesh.indices.size(), 12u);
    // Each patch has four corners, so vertex 4 is the first corner of the second patch.
    EXPECT_TRUE(Near(Vector2(mesh.positions[4]), {10.364f, 2.206f}));
    // Half becomes 128 of 255 in a byte, about 0.502, hence the tolerance of one step.
    EXPECT_NEAR(Color(mesh.colors[7]).b, 0.5f, 1.0f / 255);  // as the driver is given it, in a byte
}

TEST(Distortion, WrapsItsOffsets) {
    const Tree camera(
        "PostProcess_Distortion: {m_material: {shader: Screen/Distortion}, m_offsetTex: Sea/Clouds, m_multiplier: 2}");
    float highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // The highest value over all frames is kept: an offset that did not wrap would climb past
        // the half it has to stay under.
        highest = std::max(highest, camera.Get<PostProcess_Distortion>()->OnRenderImage()->GetFloat("_OffSetA"));
    }
    EXPECT_NEAR(highest, 0.49f, 0.01f);
}
