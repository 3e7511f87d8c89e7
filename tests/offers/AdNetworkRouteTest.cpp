/*
 * Sends advert requests first straight to an AdManager and then through the VideoAdsManager
 * engine, with dummy providers standing where a network would be. The manager tests cover pacing,
 * which weighs shark progression, sessions and time since the last interstitial, and the reason
 * that comes back with a refusal. The engine tests follow the start from waiting through STARTING
 * to running, since a request made before that is refused. Answers arrive through callbacks, so
 * the helpers run the game a little longer than a dummy advert lasts before they return what was
 * heard. The last tests load the pacing table and limits from remote configuration.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/platform/Preferences.h"
#include "foundation/build/BuildPlatform.h"
#include "offers/ads/AdManager.h"
#include "offers/ads/AdProviderDummy.h"
#include "offers/ads/VideoAdsManager.h"
#include "services/device/PlatformUtils.h"
#include "support/Game.h"
#include "support/RemoteValues.h"

namespace {

using Tarvo::Ads::AdManager;
using Tarvo::Ads::Providers::AdProvider;
using Tarvo::Ads::Providers::AdProviderDummy;

/// A network that has adverts of one kind only.
class OneKindProvider : public AdProviderDummy {
public:
    explicit OneKindProvider(AdType kind) : m_kind(kind) {}
    bool SupportsAdType(AdType adType) override { return adType == m_kind; }

private:
    AdType m_kind;
};

// What the callback of one request was told. The result stays empty if no answer came, and the
// location is null when the name was not known to the manager.
struct ShownAdvert {
    const AdLocation* location = nullptr;
    bool byProvider = false;
    std::optional<AdResult> result;
};

/// The player at the title, with the first shark grown so far that the progression is 6.
class AdPacing : public testing::Test {
protected:
    AdPacing() {
        game.GoToTitle();
        // A sizeLevel of 7 gives the progression of 6 against which the threshold tables below are
        // read: 3 is reached, 9 is not.
        SharkProgress& reef = SharkStats::OfRoot()->GetStats(SharkType::reef)->m_progress;
        reef.playLocked = false;
        reef.sizeLevel = 7;
        // Just these two places are registered; extraLive is left out, and the refusal test relies
        // on that.
        manager->AddAdLocation(AdLocationName::endGameAd, "", AdType::Interstitial);
        manager->AddAdLocation(AdLocationName::v4vcCoins, "1000", AdType::V4VC);
    }

    // The callback writes to a local variable, so the answer has to arrive before this returns.
    // Running slightly past kShowSeconds leaves room for a dummy advert to finish.
    ShownAdvert Show(AdLocationName name, bool forceShow = false) {
        ShownAdvert shown;
        manager->TryToShowAd(
            name,
            {kNoOwner, [&shown](const AdLocation* location, const Ref<AdProvider>& provider,
                                const AdResult& result) { shown = {location, static_cast<bool>(provider), result}; }},
            forceShow);
        RunSeconds(AdProviderDummy::kShowSeconds + 0.1);
        return shown;
    }

    Game game;
    // Declared after the game, so it is created once the game exists and released before the game
    // is torn down.
    Ref<AdManager> manager = New<AdManager>();
};

TEST_F(AdPacing, TheLastThresholdReachedInTheOrderAddedDecides) {
    ASSERT_EQ(TarvoAnalytics::GetMaxSharkProgression(), 6);
    // The first number is the sessions needed since the last advert, the second the seconds.
    const AdManager::AdSegmentation anyTime(0, 0);
    const AdManager::AdSegmentation fiveSessions(5, 0);
    const AdManager::AdSegmentation never(99, 0);
    struct Case {
        AdManager::Segmentations table;
        bool passes;
    };
    // With a progression of 6, an empty table and one whose sole threshold is 9 set no limit. In
    // the third table 3 is the last threshold reached, and its five sessions have not begun. In
    // the fourth, 0 comes after 3 and is reached as well, so its row decides and passes. Sorting
    // the table would break this.
    for (const auto& [table, passes] :
         {Case{{}, true}, Case{{{9, never}}, true}, Case{{{0, anyTime}, {3, fiveSessions}, {9, never}}, false},
          Case{{{3, fiveSessions}, {9, never}, {0, anyTime}}, true}}) {
        SCOPED_TRACE(table.size());
        manager->m_AdSegmentations.clear();
        manager->SetAdSegmentation(table);
        EXPECT_EQ(manager->MeetsAdSegmentation(), passes);
    }
    // The last case left three rows, and passing no table must not erase them, unlike an empty
    // one.
    manager->SetAdSegmentation(std::nullopt);
    EXPECT_EQ(manager->m_AdSegmentations.size(), 3U) << "none keeps the table";
}

TEST_F(AdPacing, SessionsCountWhenTheyBeginAndTimeSinceTheLastInterstitial) {
    manager->SetAdSegmentation(AdManager::Segmentations{{0, AdManager::AdSegmentation(2, 60)}});
    // A session is counted when the state changes from ended to begun. The second call finds it
    // already begun and adds nothing; ending it and beginning again makes two.
    manager->StartSession(true);
    manager->StartSession(true);
    EXPECT_EQ(manager->SessionSinceAdPlayed(), 1);
    manager->StartSession(false);
    manager->StartSession(true);
    EXPECT_EQ(manager->SessionSinceAdPlayed(), 2);
    EXPECT_FALSE(manager->MeetsAdSegmentation()) << "not a minute since the start";
    // Moves the last advert a minute back instead of waiting. Two sessions and sixty seconds are
    // then just enough, so both limits include their own value.
    manager->m_timeOfLastAd = DateTime::Now() - TimeSpan::FromSeconds(60);
    EXPECT_TRUE(manager->MeetsAdSegmentation());
}

TEST_F(AdPacing, EachRefusalReachesTheCallerWithItsReason) {
    // This place was not registered, so there is no location to hand back with the error.
    ShownAdvert shown = Show(AdLocationName::extraLive);
    EXPECT_EQ(shown.result->Message, "ShowAd: Invalid ad location passed extraLive");
    EXPECT_EQ(shown.result->Type, AdResultType::Error);
    EXPECT_FALSE(shown.location);

    // Here the place is known but no provider is attached, so the answer carries the location and
    // no provider.
    shown = Show(AdLocationName::endGameAd);
    EXPECT_EQ(shown.result->Message, "No providers returned CanShowAds with success.");
    EXPECT_EQ(shown.location, manager->GetAdLocation(AdLocationName::endGameAd));

    // This provider takes rewarded videos only. The interstitial now gets as far as the provider,
    // and the refusal comes with the provider set.
    manager->adsProvider = New<OneKindProvider>(AdType::V4VC);
    shown = Show(AdLocationName::endGameAd);
    EXPECT_EQ(shown.result->Message, "AdType not supported.");
    EXPECT_TRUE(shown.byProvider);
    EXPECT_FALSE(manager->IsAdReadyToShow(AdLocationName::endGameAd));
    EXPECT_TRUE(manager->IsAdReadyToShow(AdLocationName::v4vcCoins));
}

TEST_F(AdPacing, RewardedAndForcedAdvertsSkipThePacingAndOnlyAnInterstitialResetsIt) {
    manager->adsProvider = New<AdProviderDummy>();
    // One session is required and none has begun, so the interstitial is stopped before the
    // provider is asked.
    manager->SetAdSegmentation(AdManager::Segmentations{{0, AdManager::AdSegmentation(1, 0)}});
    ShownAdvert shown = Show(AdLocationName::endGameAd);
    EXPECT_EQ(shown.result->Type, AdResultType::Failure);
    EXPECT_EQ(shown.result->Message, "No AdTier found for player. Probably too early to show Ads.");
    EXPECT_FALSE(shown.byProvider);

    manager->StartSession(true);
    Time::SetScale(0);  // the provider counts real time
    shown = Show(AdLocationName::v4vcCoins);
    EXPECT_EQ(shown.result->Type, AdResultType::Success);
    EXPECT_EQ(shown.result->Message, "Success");
    EXPECT_EQ(manager->SessionSinceAdPlayed(), 1) << "a rewarded video leaves the pacing alone";
    // The interstitial sets the session count from 1 back to 0, which the rewarded video before it
    // did not.
    shown = Show(AdLocationName::endGameAd, /*forceShow=*/true);
    EXPECT_EQ(shown.result->Type, AdResultType::Success);
    EXPECT_EQ(manager->SessionSinceAdPlayed(), 0);
    // The time scale is global, so it has to be restored for the tests that follow. A failed
    // EXPECT does not leave the function, so this line is still reached after one.
    Time::SetScale(1);
}

class AdEngine : public testing::Test {
protected:
    AdEngine() {
        game.GoToTitle();
        ads.Initialize();
    }
    // The switch belongs to a singleton. Restoring it in the destructor also covers a test that
    // stops early at an ASSERT.
    ~AdEngine() override { PlatformDebug::Instance()->m_adsAreEnabled = true; }

    // Returns an empty optional if no answer came within the length of a dummy advert. The final
    // false means the advert is not forced.
    std::optional<AdResult> ShowTarvo(AdLocationName name) {
        std::optional<AdResult> heard;
        ads.ShowAdTarvo(name, {kNoOwner, [&heard](const AdResult& result) { heard = result; }}, false);
        RunSeconds(AdProviderDummy::kShowSeconds + 0.1);
        return heard;
    }

    Game game;
    VideoAdsManager& ads = *VideoAdsManager::Instance();
};

TEST_F(AdEngine, RunsThreeSecondsAfterTheFirstRemoteConfiguration) {
    ASSERT_TRUE(Rozu::_FlowManager->mFirstRemoteConfigurationLoaded);
    EXPECT_EQ(ShowTarvo(AdLocationName::v4vcCoins)->Message, "ads engine must be in state 'RUNNING'");
    ads.StartEngineTarvo();
    // The remote configuration is already there, so two frames are enough to reach STARTING. The
    // three seconds are then checked from both sides: not running after 2.8, running after 3.2.
    RunFrames(2);
    EXPECT_EQ(ads.EngineState(), VideoAdsManager::EState::STARTING);
    RunSeconds(2.8);
    EXPECT_FALSE(ads.IsEngineRunning());
    RunSeconds(0.4);
    EXPECT_TRUE(ads.IsEngineRunning());
    EXPECT_FALSE(ads.CanShowAdNowTarvo(AdLocationName::v4vcCoins)) << "no network is attached";
}

TEST_F(AdEngine, StartsAfterFifteenSecondsWithoutARemoteConfiguration) {
    // The boot has already set this flag, so it is cleared by hand to make the engine wait. It
    // still waits at 14.5 seconds, is starting at 15.5, and runs by 18.5, as 15 and 3 make 18.
    Rozu::_FlowManager->mFirstRemoteConfigurationLoaded = false;
    ads.StartEngineTarvo();
    RunSeconds(14.5);
    EXPECT_EQ(ads.EngineState(), VideoAdsManager::EState::WAITTING_TO_START);
    RunSeconds(1);
    EXPECT_EQ(ads.EngineState(), VideoAdsManager::EState::STARTING);
    RunSeconds(3);
    EXPECT_TRUE(ads.IsEngineRunning());
}

TEST_F(AdEngine, AWatchedAdvertIsReportedCountedAndGivesTheSoundBack) {
    ads.StartEngineTarvo();
    RunSeconds(3.5);
    ASSERT_TRUE(ads.IsEngineRunning());
    EXPECT_EQ(ShowTarvo(AdLocationName::endGameAd)->Message, "No providers returned CanShowAds with success.");
    ads.Manager()->adsProvider = New<AdProviderDummy>();
    EXPECT_TRUE(ads.CanShowAdNowTarvo(AdLocationName::endGameAd));
    SoundPlayer& sound = *Rozu::_Instance->_SoundPlayer;
    sound.SetIsSoundMuted(false);
    // Read inside the callback, because the sound is still muted when the answer is delivered and
    // is given back after it. The optional tells a callback that did not run from one that found
    // the sound on.
    std::optional<bool> mutedWhilePlaying;
    ads.ShowAdTarvo(AdLocationName::endGameAd,
                    {kNoOwner, [&](const AdResult&) { mutedWhilePlaying = sound.IsSoundMuted(); }}, false);
    RunSeconds(AdProviderDummy::kShowSeconds + 0.1);
    EXPECT_EQ(mutedWhilePlaying, true);
    EXPECT_FALSE(sound.IsSoundMuted());
    // The refused request above was not counted, only the advert that was shown.
    EXPECT_EQ(Preferences::GetInt("NbVideoWatched", 0), 1);
    EXPECT_EQ(ShowTarvo(AdLocationName::v4vcCoins)->Type, AdResultType::Success);
    EXPECT_EQ(Preferences::GetInt("NbVideoWatched", 0), 1) << "only the end-of-run advert counts";
}

TEST_F(AdEngine, DevicesWithoutAdvertsAndTheDebugSwitchRefuse) {
    ads.StartEngineTarvo();
    RunSeconds(3.5);
    ads.Manager()->adsProvider = New<AdProviderDummy>();
    PlatformUtils& platform = PlatformUtils::Instance();
    EXPECT_FALSE(ads.IsAvailableForThisPlatformTarvo()) << "an Android PC";
    platform.IsAndroidPC = false;
    EXPECT_TRUE(ads.IsAvailableForThisPlatformTarvo());
    // Android GO is refused unless the remote configuration allows it, and nothing has been loaded
    // here that does.
    platform.IsAndroidGO = true;
    EXPECT_FALSE(ads.IsAvailableForThisPlatformTarvo());
    platform.IsConsole = true;
    EXPECT_EQ(ShowTarvo(AdLocationName::v4vcCoins)->Message, "No ads on console devices");
    // IsAndroidGO is still set, yet the next request succeeds: showing an advert does not check
    // availability for the platform, so callers have to ask for that separately.
    platform.IsConsole = false;
    PlatformDebug::Instance()->m_adsAreEnabled = false;
    EXPECT_EQ(ShowTarvo(AdLocationName::v4vcCoins)->Type, AdResultType::Success) << "a shipped build has no panel";
    // The debug switch is obeyed in a Development build, whereas the same request just succeeded
    // with the switch off.
    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Development;
    EXPECT_EQ(ShowTarvo(AdLocationName::v4vcCoins)->Message, "ShowAd is DISABLED from Tarvo-Debug panel");
}

TEST(AdRemoteConfiguration, ReadsThePacingLimitsAndAndroidGoUntilTheEngineStarts) {
    RemoteConfigManager& config = RemoteValues(R"({"VideoAds": {
        "AdSegmentation": {"20": {"TimeBetweenTwoAds": 90}, "5": {"SessionsBetweenTwoAds": 3}},
        "AdLimits": {"Enabled": true, "MaxAdsByInterval": 2, "ResetMethod": "hours"},
        "AllowAndroidGO": true}})");
    VideoAdsManager& ads = *VideoAdsManager::Instance();
    ads.Initialize();
    ads.LoadRemoteConfigurationTarvo(config);
    EXPECT_TRUE(VideoAdsManager::m_adLimitEnabled);
    EXPECT_EQ(VideoAdsManager::m_maxAdsByInterval, 2);
    EXPECT_EQ(VideoAdsManager::m_resetMethod, VideoAdsManager::EResetMethod::HOURS);
    PlatformUtils::Instance().IsAndroidPC = false;
    PlatformUtils::Instance().IsAndroidGO = true;
    EXPECT_TRUE(ads.IsAvailableForThisPlatformTarvo());
    ads.StartEngineTarvo();
    // There is no Game here to load a first remote configuration, so the time allows for the full
    // wait of 15 seconds plus 3 to start.
    RunSeconds(19);
    ASSERT_TRUE(ads.IsEngineRunning());
    const AdManager::Segmentations& table = ads.Manager()->m_AdSegmentations;
    ASSERT_EQ(table.size(), 2U);
    // The order matters because the last threshold reached decides the pacing; sorted by number, 5
    // would come first.
    EXPECT_EQ(table.begin()->first, 20) << "in the document's order";
    EXPECT_EQ(table.at(20).TimeBetweenTwoAds, 90);
    // A limit that the configuration leaves out is read as 1, for sessions and for time alike.
    EXPECT_EQ(table.at(20).SessionsBetweenTwoAds, 1);
    EXPECT_EQ(table.at(5).SessionsBetweenTwoAds, 3);
    EXPECT_EQ(table.at(5).TimeBetweenTwoAds, 1);
    // Turning the permission off now has no effect, since the engine is running and the earlier
    // value is kept.
    config.OverrideVariable("VideoAds.AllowAndroidGO", false);
    ads.LoadRemoteConfigurationTarvo(config);
    EXPECT_TRUE(ads.IsAvailableForThisPlatformTarvo()) << "read only before the engine runs";
}

TEST(AdRemoteConfiguration, AProgressionThatIsNoNumberStopsTheReader) {
    RemoteConfigManager& config = RemoteValues(R"({"VideoAds": {"AdSegmentation": {"first": {}}}})");
    VideoAdsManager& ads = *VideoAdsManager::Instance();
    ads.Initialize();
    // The keys of AdSegmentation are progressions and have to parse as numbers. The error is not
    // swallowed by the loader but reaches its caller.
    EXPECT_THROW(ads.LoadRemoteConfigurationTarvo(config), FormatError);
}

}  // namespace
