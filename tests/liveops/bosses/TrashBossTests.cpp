/*
 * Rams the trash boss with a shark steered by injected keys and checks when a ram counts: it takes
 * a boost and a shark that faces the boss. RamFromTheLeft plays one whole attempt, from taking
 * position to backing off, so that a test can repeat it. The results are read from the boss's
 * remaining hits, its size relative to the start, the hint on the screen and the score.
 */
#include "app/localization/Localization.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "liveops/bosses/AITrashBoss.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "support/LoneShark.h"
#include "ui/hud/TextPreset.h"

namespace {

class TrashBossFight : public LoneShark {
protected:
    static constexpr Vector3 kBossAt = kOpenWater + Vector3(6, 0, 0);

    void SetUp() override {
        LoneShark::SetUp();
        Shark().IsGodMode = true;
        boss = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_TrashBoss"), nullptr, kBossAt,
                                     kIdentity)
                   ->GetComponent<AITrashBoss>();
        RunFrames(2);
        // Held in place once it has started, so that a ram can be aimed from the boss's position.
        boss->m_disableMovement = true;
        firstSize = boss->GetTransform()->LocalScale().x;
    }

    /// Swims the shark at the boss from the left, boosting or not, until they touch, and backs it off again.
    void RamFromTheLeft(bool boosting) {
        const Vector3 at = boss->GetTransform()->Position();
        PutAt(at - Vector3(5, 0, 0));
        Shark().SetBoostPower(100);
        if (boosting) InjectInput::KeyDown(Key::LeftShift);
        InjectInput::KeyDown(Key::RightArrow);
        // The swim ends as soon as the boss is gone, a hit is counted or the hint shows, and
        // otherwise after 1.5 seconds. The boss is tested first, since a destroyed one has no hit
        // count to read.
        const int hits = boss->m_hitsToKillIt;
        (void)RunUntil([&] { return !boss || boss->m_hitsToKillIt != hits || ShowsTheBoostHint(); }, 1.5);
        InjectInput::KeyUp(Key::RightArrow);
        if (boosting) InjectInput::KeyUp(Key::LeftShift);
        if (boss) PutAt(at - Vector3(8, 0, 0));
    }

    static bool ShowsTheBoostHint() {
        // Compared with the localized text of the key, so the check does not depend on the
        // language in use.
        const std::string hint = Localization::instance()->Get("IG_TEXTPULSE_GGJBOSS_BOOST");
        for (const Handle<TextPreset>& preset : FindComponents<TextPreset>())
            if (preset->IsActive() && preset->m_label && preset->m_label->GetText() == hint) return true;
        return false;
    }

    float SizeNow() const { return boss->GetTransform()->LocalScale().x / firstSize; }

    Handle<AITrashBoss> boss;
    float firstSize = 1;
};

TEST_F(TrashBossFight, ARamWithoutBoostOnlyTellsTheSharkToBoost) {
    RamFromTheLeft(false);
    EXPECT_TRUE(ShowsTheBoostHint());
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->m_hitsToKillIt, 5);
    EXPECT_FLOAT_EQ(SizeNow(), 1);
}

TEST_F(TrashBossFight, FiveBoostedRamsShrinkItStepByStepAndBreakItUp) {
    const int64_t score = GameLogic::playerScore();
    // Each hit takes 0.14 of the first size: 1 - 0.14 = 0.86, down to 0.44 after four.
    for (const float size : {0.86f, 0.72f, 0.58f, 0.44f}) {
        SCOPED_TRACE(size);
        RamFromTheLeft(true);
        ASSERT_TRUE(boss);
        RunSeconds(0.6);  // the shrink takes 0.2 s, and the next hit counts after 0.5 s
        EXPECT_NEAR(SizeNow(), size, 0.005f);
    }
    RamFromTheLeft(true);
    RunFrames(2);
    EXPECT_FALSE(boss);
    EXPECT_GE(GameLogic::playerScore() - score, 2500);
}

TEST_F(TrashBossFight, OnlyASharkThatFacesItHurtsIt) {
    const Vector3 at = boss->GetTransform()->Position();
    PutAt(at + Vector3(2.2f, 0, 0));  // touching it on its right, heading right: away from it
    Shark().SetBoostPower(100);
    InjectInput::KeyDown(Key::LeftShift);
    RunFrames(6);
    EXPECT_EQ(boss->m_hitsToKillIt, 5);

    PutAt(at + Vector3(5, 0, 0));  // the same side, heading left at it
    // Half a turn about the vertical axis faces the shark to the left; the boost key is still down
    // from above.
    Shark().GetTransform()->SetRotation(Euler(0, 180, 0));
    InjectInput::KeyDown(Key::LeftArrow);
    EXPECT_TRUE(RunUntil([&] { return boss->m_hitsToKillIt == 4; }, 1.5));
    InjectInput::KeyUp(Key::LeftArrow);
    InjectInput::KeyUp(Key::LeftShift);
}

}  // namespace
