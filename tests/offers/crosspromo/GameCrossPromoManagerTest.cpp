/*
 * Exercises the promotions that reward a shop item for playing a sibling game: when they exist,
 * how they are saved and when a reminder popup may appear. A manager holds its promotions in
 * mCrossPromos, and remote settings fill in their limits and cooldown. CanDisplayReminder then
 * weighs the next reminder time and the number already shown, and
 * TryDisplayCrossPromoReminderPopup opens the popup and moves both on. The first three tests build
 * managers of their own, while the last uses the game's shared instance because it needs a shop
 * and popups.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/popups/Popup_BuyItem.h"
#include "support/Game.h"
#include "support/RemoteValues.h"
#include "ui/framework/PopupManager.h"

namespace {

TEST(CrossPromotion, APcOrAConsoleHasNoPromotion) {
    for (const bool console : {false, true}) {
        // The device flags are set before the manager is built, so it starts out on the device
        // under test.
        PlatformUtils::Instance().IsAndroidPC = !console;
        PlatformUtils::Instance().IsConsole = console;
        GameCrossPromoManager manager;
        // Recognising an item's name does not depend on the device: this one is known even though
        // its promotion is inactive here. The lower-case name below is not recognised.
        EXPECT_TRUE(GameCrossPromoManager::IsGivenShopItemUsedForCrossPromo("Baby Motorbike"));
        EXPECT_FALSE(GameCrossPromoManager::IsGivenShopItemUsedForCrossPromo("baby dragon"));
        EXPECT_FALSE(manager.IsCrossPromoActive("Baby Dragon"));
        EXPECT_FALSE(manager.IsCrossPromoActive("Baby Motorbike"));
        EXPECT_FALSE(manager.TryAwardCrossPromo("Baby Dragon"));
        EXPECT_EQ(manager.Save(), Value::NewMap());
    }
}

TEST(CrossPromotion, SavingKeepsTheAwardTheRemindersAndTheNextReminderToTheTick) {
    PlatformUtils::Instance().IsAndroidPC = false;
    GameCrossPromoManager saving;
    ASSERT_EQ(saving.mCrossPromos.size(), 1u);
    CrossPromo& promo = *saving.mCrossPromos.front();
    EXPECT_EQ(saving.Save()["SiblingDragon.UserHasBeenAwarded"], Value()) << "written once awarded";
    promo.mUserHasBeenAwarded = true;
    promo.mNumPopupRemindersShown = 3;
    // The final 7 guards against rounding. File time counts the same 100 ns ticks from 1601, so
    // 638000000000000007 - 504911232000000000 = 133088768000000007. A double has steps of 16 at
    // that size and would lose the 7, and the value is saved as a string.
    promo.mPopupAvailableDateTimeUtc = DateTime::FromTicks(638'000'000'000'000'007, DateTimeKind::Utc);
    const Value saved = saving.Save();
    EXPECT_EQ(saved["SiblingDragon.PopupAvailableFileTimeUtc"], Value("133088768000000007"));

    GameCrossPromoManager loaded;
    const DateTime created = loaded.mCrossPromos.front()->mPopupAvailableDateTimeUtc;
    loaded.Load(Value::NewMap());
    EXPECT_EQ(loaded.mCrossPromos.front()->mPopupAvailableDateTimeUtc, created) << "an absent key changes nothing";
    loaded.Load(saved);
    const CrossPromo& back = *loaded.mCrossPromos.front();
    EXPECT_TRUE(back.mUserHasBeenAwarded);
    EXPECT_EQ(back.mNumPopupRemindersShown, 3);
    EXPECT_EQ(back.mPopupAvailableDateTimeUtc.Ticks(), 638'000'000'000'000'007);
}

TEST(CrossPromotion, TheRemoteSwitchesSetTheCooldownAndTheFirstReminderWaitsAQuarterOfAnHour) {
    PlatformUtils::Instance().IsAndroidPC = false;
    struct Case {
        const char* hours;
        double cooldown;
    };
    RemoteConfigManager& config = RemoteValues("{}");
    // Zero is a valid cooldown and means none, a negative value gives 24 hours, and a positive one
    // is taken as it is.
    for (const auto [hours, cooldown] : {Case{"0", 0}, {"-3", 24}, {"5", 5}}) {
        SCOPED_TRACE(hours);
        GameCrossPromoManager manager;
        // The hours are spliced in as bare text, so they reach the parser as a JSON number.
        config.OverrideWithLiveEventsRemoteConfigs({NestedDictionary(Json::Parse(Concat(
            R"({"SM": {"SiblingDragon": {"Enabled": true, "MaxPopupReminders": 2, "FrequencyOfRemindersHours": )",
            hours, "}}}")))});
        manager.LoadRemoteConfiguration(config);
        CrossPromo& promo = *manager.mCrossPromos.front();
        EXPECT_TRUE(manager.IsCrossPromoActive("Baby Dragon"));
        EXPECT_EQ(promo.mMaxPopupReminders, 2);
        EXPECT_DOUBLE_EQ(promo.mReminderPopupCooldown.TotalHours(), cooldown);
        // The promotion is active, yet its first reminder time still lies ahead. This holds for
        // the cooldown of 0 too, so the first wait does not come from the cooldown.
        EXPECT_FALSE(promo.CanDisplayReminder());
        promo.mPopupAvailableDateTimeUtc = DateTime::UtcNow() - TimeSpan::FromSeconds(1);
        EXPECT_TRUE(promo.CanDisplayReminder());
        // Two shown out of two allowed blocks a reminder even though its time has passed.
        promo.mNumPopupRemindersShown = 2;
        EXPECT_FALSE(promo.CanDisplayReminder());
    }
}

TEST(CrossPromotion, AReminderIsOneBuyPopupACallAndNeverForAnItemTheShopLacks) {
    Game game({.device = standins::DeviceKind::Phone});
    game.GoToMainMenu();
    game.AnswerPopups();
    GameCrossPromoManager& manager = *GameCrossPromoManager::Instance();
    ASSERT_EQ(manager.mCrossPromos.size(), 1u);
    // Held by value, so the promotion stays reachable when push_back below makes the vector move
    // its elements.
    const Ref<CrossPromo> promo = manager.mCrossPromos.front();
    promo->enabled = true;
    promo->mPopupAvailableDateTimeUtc = DateTime::UtcNow() - TimeSpan::FromSeconds(1);
    // An item the shop lacks logs an error and opens nothing, and the failed attempt does not use
    // up a reminder.
    ExpectError("The shop has no Baby Dragon");
    EXPECT_FALSE(manager.TryDisplayCrossPromoReminderPopup());
    EXPECT_EQ(promo->mNumPopupRemindersShown, 0);

    promo->shopItemToReward = "Baby Reef";
    const auto second = New<CrossPromo>();
    second->enabled = true;
    second->shopItemToReward = "Baby Hammer";
    // Both promotions are now due at the same moment, so only the limit of one a call can hold the
    // second back.
    second->mPopupAvailableDateTimeUtc = promo->mPopupAvailableDateTimeUtc;
    manager.mCrossPromos.push_back(second);
    ASSERT_TRUE(manager.TryDisplayCrossPromoReminderPopup());
    EXPECT_TRUE(PopupManager::Instance()->GetCurrentPopup<Popup_BuyItem>());
    EXPECT_EQ(promo->mNumPopupRemindersShown, 1);
    EXPECT_EQ(second->mNumPopupRemindersShown, 0) << "one reminder a call";
    // Showing a reminder sets the next one a day ahead. The tolerance of 0.01 hours allows 36
    // seconds for the test's own running time.
    EXPECT_NEAR((promo->mPopupAvailableDateTimeUtc - DateTime::UtcNow()).TotalHours(), 24, 0.01);
    EXPECT_FALSE(promo->CanDisplayReminder());
}

}  // namespace
