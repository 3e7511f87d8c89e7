/*
 * Runs three props beside a lone shark in a live game and watches what they do to the dialog, the
 * sound and the shark's health. Timed behaviour is checked just before and just after its moment,
 * so a change to an interval in the game means moving these waits too. The shark is moved with
 * PutAt where swimming there would take too long or be inexact.
 */
#include "app/localization/Localization.h"
#include "creatures/triggers/ParrotTalk.h"
#include "creatures/triggers/RoboMotorSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "run/spawning/SpawnerManager.h"
#include "support/LoneShark.h"
#include "ui/framework/DialogView.h"

namespace {

using CompanionProps = LoneShark;

bool IsAParrotLine(const std::string& text) {
    // The sentences are numbered from 1 to 14, and which of them comes up is left open.
    for (int line = 1; line <= 14; ++line) {
        if (text == Localization::instance()->Get("TID_PARROT_PIRATE_SENTENCE_" + std::to_string(line))) return true;
    }
    return false;
}

TEST_F(CompanionProps, TheParrotSaysAPirateLineEveryTenSecondsButNotWhileTheSharkIsDead) {
    GameObject::Create("Parrot", Shark().GetTransform())->AddComponent<ParrotTalk>();
    // 9.8 and then 0.4 more seconds bracket the tenth second.
    RunSeconds(9.8f);
    EXPECT_FALSE(FindComponent<DialogView>());
    RunSeconds(0.4f);
    const auto dialog = FindComponent<DialogView>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(IsAParrotLine(dialog->m_text->GetText())) << dialog->m_text->GetText();
    EXPECT_EQ(dialog->m_title->GetText(), "海盗鹦鹉");
    game.Screenshot("parrot");
    RunSeconds(5.2f);
    EXPECT_FALSE(FindComponent<DialogView>());  // shut after five seconds

    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 2));
    // Longer than one whole interval, so a line would have come due in this time had the shark
    // been alive.
    RunSeconds(10.5f);
    EXPECT_FALSE(FindComponent<DialogView>());
}

TEST_F(CompanionProps, TheRoboMotorHumsUnderWaterOnlyAndRisesWithSpeed) {
    const Handle<GameObject> motor = GameObject::Create("Motor", Shark().GetTransform());
    const auto source = motor->AddComponent<AudioSource>();
    source->loop = true;
    const auto hum = motor->AddComponent<RoboMotorSound>();
    RunFrames(3);
    EXPECT_TRUE(source->IsPlaying());
    // Taken at rest as the base for the comparison at full speed below.
    const float restingPitch = source->pitch;
    EXPECT_LT(restingPitch, 0.5f);

    InjectInput::KeyDown(Key::D);
    InjectInput::KeyDown(Key::LeftShift);
    RunSeconds(1);
    EXPECT_GT(Magnitude(Shark().velocity()), 6);
    EXPECT_GT(source->pitch, restingPitch + 0.5f);
    InjectInput::KeyUp(Key::LeftShift);
    InjectInput::KeyUp(Key::D);
    EXPECT_LE(hum->m_actualPoint, 1);

    // Two units above the surface, where the hum has to stop; back in open water it must start
    // again by itself.
    PutAt({0, GameLogic::WaterHeight + 2, 0});
    RunFrames(2);
    EXPECT_FALSE(source->IsPlaying());
    PutAt(kOpenWater);
    RunFrames(2);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(CompanionProps, AGiftopussInkPoisonsTheSharkThatSwimsIntoIt) {
    const float health = Shark().healthPower();
    const auto ink = Instantiate(Resources::Load<GameObject>("Prefabs/Creatures/PF_GiftopusInk"),
                                 Placement{.position = Shark().position() + Vector3(3, 0, 0)});
    // Three units away the cloud must not reach the shark yet, which shows that contact and not
    // mere presence poisons it.
    RunFrames(5);
    EXPECT_EQ(Shark().m_poisonTime, 0);
    PutAt(ink->GetTransform()->Position());
    ASSERT_TRUE(RunUntil([] { return Shark().m_poisonTime > 0; }, 0.5));
    RunSeconds(1);
    EXPECT_LT(Shark().healthPower(), health - 3);
    EXPECT_TRUE(RunUntil([&] { return !ink; }, 4));  // gone once its cloud has faded
}

}  // namespace
