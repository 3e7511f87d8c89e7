/*
 * Runs the duel HUD's clock frame by frame and checks the time it reports, the label's colour and
 * the large countdown. The fixture swaps in its own label and formatter, so each value the clock
 * writes lands in `written`. Tests steer by `secondsRounded`, the whole seconds gone; at the
 * points checked it and `written` add up to 180.
 */
#include "app/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVUIHud.h"
#include "support/Catalogue.h"

namespace {

/// The duel HUD on its own, writing the seconds left into `written`.
class DuelClockTest : public CatalogueTest {
protected:
    DuelClockTest() {
        clockLabel = GameObject::Create("Clock")->AddComponent<Label>();
        const Handle<GameObject> object = Instantiate(Resources::Load<GameObject>(QRVUIHud::kTemplatePath));
        hud = object->GetComponent<QRVUIHud>();
        hud->timeLabel = clockLabel;
        hud->timeFormat = {clockLabel, [this](float seconds) { written = seconds; }};
        RunFrames(1);
    }
    /// Until so many whole seconds have been counted.
    void CountTo(int seconds) {
        // A fatal assertion leaves only this helper: after a time-out the calling test goes on
        // with its own checks.
        ASSERT_TRUE(RunUntil([this, seconds] { return hud->secondsRounded >= seconds; }, 200));
    }
    std::string CoolDownText() const { return hud->m_TextLeftTime->GetText(); }

    Handle<Label> clockLabel;
    Handle<QRVUIHud> hud;
    // Not a time the clock shows, so a formatter that was never called can't pass for one that
    // was.
    float written = -1;
};

}  // namespace

TEST_F(DuelClockTest, TheClockCountsDownTurningRedForTheLastThirtyWithTheLastTwelveCountedLarge) {
    CountTo(1);
    EXPECT_EQ(written, 179);
    EXPECT_FALSE(hud->m_CoolDownObj->ActiveSelf());
    CountTo(149);
    EXPECT_NE(clockLabel->GetColor(), (Color{1, 0, 0, 1}));
    CountTo(150);
    EXPECT_EQ(written, 30);
    EXPECT_EQ(clockLabel->GetColor(), (Color{1, 0, 0, 1}));

    Localization& texts = *Localization::instance();
    struct Case {
        int counted;
        std::string text;
    };
    // With 180 seconds in all, 168 leaves 12 and 169 leaves 11, both under the start text; 170
    // shows 10, 178 shows 2, and 179 shows the end text in place of 1. The counts must rise,
    // because one HUD runs through the whole table.
    for (const auto& [counted, text] : {Case{168, texts.Get("QRV_PVP_COOLDOWN_START")},
                                        {169, texts.Get("QRV_PVP_COOLDOWN_START")},
                                        {170, "10"},
                                        {178, "2"},
                                        {179, texts.Get("QRV_PVP_COOLDOWN_END")}}) {
        SCOPED_TRACE(counted);
        CountTo(counted);
        EXPECT_EQ(hud->secondsRounded, counted);
        EXPECT_TRUE(hud->m_CoolDownObj->ActiveSelf());
        EXPECT_EQ(CoolDownText(), text);
    }
}

TEST_F(DuelClockTest, AStalledFrameIsCaughtUpOneSecondAFrame) {
    CountTo(10);
    // Three seconds pass at once, yet the count goes 11, 12, 13 over three frames, so no second is
    // skipped. The last value written is 180 - 13 = 167.
    Clock::Advance(3);
    RunFrames(1);
    EXPECT_EQ(hud->secondsRounded, 11);
    RunFrames(1);
    EXPECT_EQ(hud->secondsRounded, 12);
    RunFrames(1);
    EXPECT_EQ(hud->secondsRounded, 13);
    EXPECT_EQ(written, 167);
}
