/*
 * Checks the news interstitials from feed item to popup: parsing, the conditions that decide
 * whether a record may show, picture download and cache, view and tap counts, and clean-up. A
 * record's state is worked out again whenever its zone is asked for one that is ready, so most
 * tests change a record, a preference or the clock and then ask again. Counts and picture hashes
 * are preferences named by the sku and a suffix. Those keys and the picture files outlive the
 * records, which is what the clean-up deals with.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/config/NestedDictionary.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "offers/news/NewsInterstitialManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/popups/Popup_NewsOffer.h"
#include "support/Catalogue.h"
#include "support/LoopbackServer.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using Zones = NewsInterstitialManager::Zones;
using State = NewsInterstitial::AvailabilityState;

int32_t Now() { return static_cast<int32_t>(DateTime::UtcNow().ToUnixSeconds()); }

// The picture is 4 wide while the ready-made texture in Add is 2, so a width of 4 later proves
// that this one was loaded. Saving needs a path, hence the detour through a file.
std::string PngBytes() {
    Bitmap bitmap(4, 2);
    const std::filesystem::path file = TestFolder() / "picture.png";
    bitmap.SavePng(file);
    return Files::Read(file);
}

/// The manager on a new player's catalogue, with records put in by hand as the feed would.
class NewsInterstitials : public CatalogueTest {
protected:
    NewsInterstitialManager& news = *NewsInterstitialManager::Instance();

    /// A record of the zone that may show now, its picture ready.
    Ref<NewsInterstitial> Add(std::string sku, std::string zone = "gameplay_to_menu", int priority = 1) {
        const auto record = New<NewsInterstitial>();
        // Copied here, not moved, because the same string is moved into the list at the end.
        record->sku = sku;
        record->zone = std::move(zone);
        record->priority = priority;
        record->startTimeStamp = Now() - 60;
        record->endTimeStamp = Now() + 3600;
        record->texture = New<Texture>(Bitmap(2, 2));
        // With both flags set the record counts as having its picture, so no download starts when
        // it is looked at.
        record->imageDownloadStarted = record->imageDownloadSuccess = true;
        news.m_currentNews.emplace_back(std::move(sku), record);
        return record;
    }

    // Gives the sku of the ready record, or an empty string for none. It is more than a read:
    // asking updates the states of the records and can start a picture download.
    std::string Ready(std::string_view zone = "gameplay_to_menu") {
        const Ref<NewsInterstitial> ready = news.GetNewsInterstitialReady(zone, false);
        return ready ? ready->sku : "";
    }
};

TEST_F(NewsInterstitials, TheFirstOfTheHighestPriorityInItsZoneIsReadyAndPriorityMinusOneNever) {
    EXPECT_EQ(Ready(), "");
    Add("never", "gameplay_to_menu", -1);
    EXPECT_EQ(Ready(), "");
    // This record and the next have priority 9 and would beat "first" if the zone were ignored or
    // compared without regard to case.
    Add("elsewhere", "start_session", 9);
    Add("Gameplay", "Gameplay_to_menu", 9);  // zone names are matched exactly
    Add("first", "gameplay_to_menu", 2);
    Add("second", "gameplay_to_menu", 2);
    Add("lower", "gameplay_to_menu", 1);
    EXPECT_EQ(Ready(), "first");
    EXPECT_EQ(Ready("start_session"), "elsewhere");
    // "any" is a zone name like the others and matches no record; it is no wildcard.
    EXPECT_EQ(Ready("any"), "");
}

TEST_F(NewsInterstitials, AViewHoldsARecordBackForItsFrequencyAndALimitEndsIt) {
    const auto spaced = Add("spaced");
    spaced->frequency = 600;
    news.OnInterstitialShown("spaced");
    EXPECT_EQ(spaced->numberOfViews, 1);
    EXPECT_EQ(Preferences::GetInt("spacedNumViews"), 1);
    EXPECT_EQ(Preferences::GetInt("spacedTimeSinceShown"), Now());
    EXPECT_EQ(Ready(), "");
    // The view was at second 0 and the frequency is 600: at 599 the record is still held back, and
    // one second later, at exactly 600, it is ready again.
    Clock::SetUtcTicks(Clock::UtcTicks() + 599 * TimeSpan::kTicksPerSecond);
    EXPECT_EQ(Ready(), "");
    Clock::SetUtcTicks(Clock::UtcTicks() + TimeSpan::kTicksPerSecond);
    EXPECT_EQ(Ready(), "spaced");

    // No frequency, no spacing; a view limit of 2 ends it on the second view, a limit of 0 never.
    spaced->frequency = 0;
    spaced->maxViews = 2;
    EXPECT_EQ(Ready(), "spaced");
    news.OnInterstitialShown("spaced");
    EXPECT_EQ(spaced->availableState, State::Expired);
    EXPECT_EQ(Ready(), "");
    // Add sets no view limit, so this record has the default, and five views do not end it.
    const auto endless = Add("endless");
    for (int view = 0; view < 5; ++view) news.OnInterstitialShown("endless");
    EXPECT_EQ(Ready(), "endless");
    EXPECT_EQ(endless->availableState, State::Active);
}

TEST_F(NewsInterstitials, AnActiveRecordIsLookedAtAgainSoItNeverOutlivesItsTapLimitOrItsEnd) {
    const auto tapped = Add("tapped");
    tapped->maxViewsClicked = 1;
    EXPECT_EQ(Ready(), "tapped");
    EXPECT_EQ(tapped->availableState, State::Active);
    news.OnInterstitialClicked("tapped");  // counts the tap without looking at the state
    EXPECT_EQ(Preferences::GetInt("tappedNumViewsClicked"), 1);
    EXPECT_EQ(tapped->availableState, State::Active);
    EXPECT_EQ(Ready(), "");
    EXPECT_EQ(tapped->availableState, State::Expired);

    const auto ending = Add("ending");
    EXPECT_EQ(Ready(), "ending");
    // Planted by hand to show that expiring removes the view count and the picture hash of the
    // sku.
    Preferences::SetInt("endingNumViews", 3);
    Preferences::SetInt("endingURLhash", 7);
    // Add lets a record end after 3600 seconds, so 3601 is just past it.
    Clock::SetUtcTicks(Clock::UtcTicks() + 3601 * TimeSpan::kTicksPerSecond);
    EXPECT_EQ(Ready(), "");
    EXPECT_EQ(ending->availableState, State::Expired);
    EXPECT_FALSE(Preferences::HasKey("endingNumViews"));
    EXPECT_FALSE(Preferences::HasKey("endingURLhash"));
    // Both records have expired, yet their names stay in the list; the clean-up goes by this list
    // to find what may be removed.
    EXPECT_EQ(Preferences::GetString("ActiveNews"), "tapped,ending");
}

TEST_F(NewsInterstitials, EachSegmentConditionKeepsARecordPending) {
    struct Case {
        const char* name;
        std::function<void(NewsInterstitial&)> set;
    };
    // Each entry changes one field of a record that was active a moment before, so the pending
    // state can have no other cause. A name that is no shark counts as not owned and holds the
    // record back in the same way.
    const std::vector<Case> cases = {
        {"paying", [](NewsInterstitial& n) { n.payingUser = NewsInterstitial::PayingUserState::Paid; }},
        {"owned", [](NewsInterstitial& n) { n.sharksOwned = {"hammerhead"}; }},
        {"not a shark", [](NewsInterstitial& n) { n.sharksOwned = {"no such shark"}; }},
        {"app time", [](NewsInterstitial& n) { n.appTime = 60; }},
        {"spend", [](NewsInterstitial& n) { n.totalSpend = 1; }},
        {"sessions", [](NewsInterstitial& n) { n.minSessionNumber = 2; }},
        {"runs", [](NewsInterstitial& n) { n.minGameLoops = 1; }},
        {"not yet", [](NewsInterstitial& n) { n.startTimeStamp = Now() + 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = New<NewsInterstitial>();
        record->sku = c.name;
        record->endTimeStamp = Now() + 100;
        record->imageDownloadStarted = record->imageDownloadSuccess = true;
        EXPECT_EQ(news.GetAvailabilityState(*record, false), State::Active);
        c.set(*record);
        EXPECT_EQ(news.GetAvailabilityState(*record, false), State::Pending);
    }
    // The opposite conditions, not paid and not owned, hold for a new player, so the record starts
    // active. Buying the hammerhead then turns the active record back to pending: active is not
    // final.
    const auto record = New<NewsInterstitial>();
    record->endTimeStamp = Now() + 100;
    record->imageDownloadStarted = record->imageDownloadSuccess = true;
    record->payingUser = NewsInterstitial::PayingUserState::NotPaid;
    record->sharksNotOwned = {"hammerhead"};
    EXPECT_EQ(news.GetAvailabilityState(*record, false), State::Active);
    Own(SharkType::hammerhead);
    EXPECT_EQ(news.GetAvailabilityState(*record, false), State::Pending);
}

TEST_F(NewsInterstitials, ThePageAddressGetsItsParametersWithTheRightJoinerUnescaped) {
    NewsInterstitial record;
    record.webPageURL = "https://example.test/page";
    EXPECT_EQ(record.GetWebPageURL(), "https://example.test/page");
    // Parameters are appended in their order. The first joiner is "?" for an address without a
    // query and "&" for one that has it, as the second address shows. The profile placeholder
    // becomes "unknown" as long as no id is set, and the space in "a b" stays a space.
    record.urlParams = Json::Parse(R"({"who": "<OvrixProfileID>", "n": 3, "q": "a b"})");
    EXPECT_EQ(record.GetWebPageURL(), "https://example.test/page?who=unknown&n=3&q=a b");
    OvrixManager::SetOvrixProfileID("p-42");
    record.webPageURL = "https://example.test/page?x=1";
    EXPECT_EQ(record.GetWebPageURL(), "https://example.test/page?x=1&who=p-42&n=3&q=a b");
}

TEST_F(NewsInterstitials, TheCacheFileNameEncodesEverythingButLettersDigitsDashAndUnderscore) {
    struct Case {
        const char* sku;
        const char* name;
    };
    // Other bytes become a percent sign and two capital hex digits, byte by byte in UTF-8, so the
    // one character of the last case turns into three groups. The dot and both slashes are encoded
    // too, which keeps a sku such as "../../x" a plain name inside the data folder.
    for (auto [sku, name] : {Case{"Summer_Sale-2", "newsImgSummer_Sale-2"},
                             {"a b", "newsImga%20b"},
                             {"../../x", "newsImg%2E%2E%2F%2E%2E%2Fx"},
                             {"c:\\d", "newsImgc%3A%5Cd"},
                             {"鲨", "newsImg%E9%B2%A8"}}) {
        SCOPED_TRACE(sku);
        const std::filesystem::path path = NewsInterstitialManager::GetCachedImagePathWithFilename(sku);
        EXPECT_EQ(path.filename(), name);
        EXPECT_EQ(path.parent_path(), Paths::Data());
    }
}

TEST_F(NewsInterstitials, TheCleanUpDeletesOnlyFilesOfForgottenRecordsInsideTheDataFolder) {
    // Before the names were encoded, this sku named a file two folders up from the data folder.
    const std::filesystem::path outside = Paths::Data().parent_path() / "victim";
    Files::Write(outside, "keep me");
    const std::string hostile = "/../../victim";
    // The clean-up derives the file name from the sku in the same way, so this is the file it has
    // to delete, while the one outside must stay.
    const std::filesystem::path encoded = NewsInterstitialManager::GetCachedImagePathWithFilename(hostile);
    Files::Write(encoded, "old picture");
    const std::filesystem::path kept = NewsInterstitialManager::GetCachedImagePathWithFilename("kept");
    Files::Write(kept, "current picture");
    Add("kept");
    // Both skus are listed, but only "kept" has a record. The other is therefore forgotten, and
    // loses its picture, its view count and its place in the list.
    Preferences::SetString("ActiveNews", hostile + ",kept");
    Preferences::SetInt(hostile + "NumViews", 2);
    Preferences::SetInt(hostile + "NumViewsClicked", 1);
    Preferences::SetInt("keptNumViews", 2);

    news.ClearUpOldData();
    EXPECT_TRUE(Files::Exists(outside));
    EXPECT_FALSE(Files::Exists(encoded));
    EXPECT_TRUE(Files::Exists(kept));
    EXPECT_FALSE(Preferences::HasKey(hostile + "NumViews"));
    EXPECT_TRUE(Preferences::HasKey(hostile + "NumViewsClicked"));  // taps are never forgotten
    EXPECT_EQ(Preferences::GetInt("keptNumViews"), 2);
    EXPECT_EQ(Preferences::GetString("ActiveNews"), "kept");
}

TEST_F(NewsInterstitials, AFeedItemBecomesRecordsWithItsDatesDurationAndSegments) {
    // A count from an earlier start of the game; the record read below has to take it over as its
    // number of views.
    Preferences::SetInt("oldNumViews", 4);
    const NestedDictionary item(Json::Parse(R"({
        "publicationDate": "2020-01-01 10:00", "expirationDate": "2099-01-01 00:00",
        "obj": {
            "Interstitials": [
                {"Sku": "old", "AndroidPCReady": true, "Priority": 3, "Duration": "2d",
                 "Interstitial": {"DefaultImageURL": "http://127.0.0.1:1/a.png", "TargetURL": "https://example.test",
                                  "TargetURLParams": {"k": "v"}},
                 "Display": {"Zone": "gameplay_to_menu", "MaxViews": 5, "MaxViewsClicked": 2, "Frequency": 30},
                 "Segmentation": {"PayingUser": false, "AppTime": 2, "SharksOwned": ["hammerhead"],
                                  "MinGameLoops": 3}},
                {"Sku": "noPicture", "AndroidPCReady": true, "Display": {"Zone": "gameplay_to_menu"}},
                {"Sku": "noZone", "AndroidPCReady": true, "Interstitial": {"DefaultImageURL": "http://127.0.0.1:1/b.png"}},
                {"Sku": "notForThisPC", "Interstitial": {"DefaultImageURL": "x"}, "Display": {"Zone": "start_session"}},
                {"InterstitialKey": "tooNew", "AndroidPCReady": true, "JSONVersion": 11,
                 "Interstitial": {"DefaultImageURL": "x"}, "Display": {"Zone": "start_session"}}
            ],
            "Interstitial": {"InterstitialKey": "single", "Criteria": {}, "Interstitial": {"DefaultImageURL": "y"},
                             "Display": {"Zone": "start_session"}}
        }})"));
    ASSERT_TRUE(PlatformUtils::Instance().IsAndroidPC);  // an entry without criteria must say it is ready for it
    news.ParseJson(item);
    // Of the six entries only "old" and "single" remain. The others lack a picture address, lack a
    // zone, do not say they are ready for this platform, or carry version 11. "single" needs no
    // ready mark because it has criteria, and its key serves as the sku.
    ASSERT_EQ(news.m_currentNews.size(), 2u);
    const NewsInterstitial& old = *news.m_currentNews[0].second;
    EXPECT_EQ(old.sku, "old");
    EXPECT_EQ(old.startTimeStamp, DateTime(2020, 1, 1, 10, 0).ToUnixSeconds());
    // Two days from the first reading on this device, which is kept for the next start.
    const int32_t firstSeen = Preferences::GetInt("old.StartedAt");
    EXPECT_NE(firstSeen, 0);
    // The duration wins over the item's expiration date in 2099: 2 days are 172800 seconds from
    // the stored first reading.
    EXPECT_EQ(old.endTimeStamp, firstSeen + 2 * 86400);
    EXPECT_EQ(old.priority, 3);
    EXPECT_EQ(old.webPageURL, "https://example.test");
    EXPECT_EQ(old.GetWebPageURL(), "https://example.test?k=v");
    EXPECT_EQ(old.maxViews, 5);
    EXPECT_EQ(old.maxViewsClicked, 2);
    // The feed gives minutes and the record keeps seconds: 30 becomes 1800, and the app time of 2
    // becomes 120 below.
    EXPECT_EQ(old.frequency, 1800);
    EXPECT_EQ(old.payingUser, NewsInterstitial::PayingUserState::NotPaid);
    EXPECT_EQ(old.appTime, 120);
    EXPECT_EQ(old.sharksOwned, std::vector<std::string>{"hammerhead"});
    EXPECT_EQ(old.minGameLoops, 3);
    EXPECT_EQ(old.numberOfViews, 4);
    EXPECT_EQ(old.availableState, State::Pending);  // no runs, no hammerhead
    EXPECT_EQ(news.m_currentNews[1].first, "single");
    // The entry names no priority, and 1 is the default.
    EXPECT_EQ(news.m_currentNews[1].second->priority, 1);

    // A known sku is not read again, and an item without a publication date gives nothing.
    news.ParseJson(item);
    news.ParseJson(NestedDictionary(Json::Parse(R"({"publicationDate": "", "obj": {"Interstitial": {"Sku": "z",
        "Interstitial": {"DefaultImageURL": "z"}, "Display": {"Zone": "start_session"}}}})")));
    EXPECT_EQ(news.m_currentNews.size(), 2u);
}

TEST_F(NewsInterstitials, AnExpirationThatDoesNotParseExpiresTheItemAtOnceAndABadEntryEndsItsItem) {
    ExpectError("Something is wrong with the json, couldn't parse it: ");
    // "PayingUser" has to be a truth value, so "Sometimes" makes the second entry fail. Reading
    // stops there: "gone" was added before it and stays, while neither "bad" nor "after" gets in.
    news.ParseJson(NestedDictionary(Json::Parse(R"({"publicationDate": "2020-01-01 10:00",
        "expirationDate": "whenever", "obj": {"Interstitials": [
            {"Sku": "gone", "AndroidPCReady": true, "Interstitial": {"DefaultImageURL": "a"}, "Display": {"Zone": "start_session"}},
            {"Sku": "bad", "AndroidPCReady": true, "Interstitial": {"DefaultImageURL": "b"}, "Display": {"Zone": "start_session"},
             "Segmentation": {"PayingUser": "Sometimes"}},
            {"Sku": "after", "AndroidPCReady": true, "Interstitial": {"DefaultImageURL": "c"}, "Display": {"Zone": "start_session"}}]}})")));
    ASSERT_EQ(news.m_currentNews.size(), 1u);
    EXPECT_EQ(news.m_currentNews[0].second->availableState, State::Expired);
}

TEST_F(NewsInterstitials, APictureComesFromTheCacheWhenItsAddressIsUnchangedElseFromTheNetOnce) {
    const std::string png = PngBytes();
    LoopbackServer server;
    int requests = 0;
    server.Get("/pic.png", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content(png, "image/png");
    });
    server.Get("/missing.png", [&](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    server.Start();

    const auto record = Add("pic");
    // Takes back the ready picture that Add provides, so that the record has to fetch its own.
    record->texture = nullptr;
    record->imageDownloadStarted = record->imageDownloadSuccess = false;
    record->popupImageURL = server.Url("/pic.png");
    // Asking is what starts the download; the record is not ready until the picture has arrived.
    EXPECT_EQ(Ready(), "");  // the download has begun
    ASSERT_TRUE(RunUntil([&] { return record->imageDownloadSuccess; }));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(record->texture->Width(), 4);
    EXPECT_EQ(Files::Read(NewsInterstitialManager::GetCachedImagePathWithFilename("pic")), png);
    // The hash of the address is stored beside the file. As long as it matches, the cached file
    // can stand for the address; a changed address would need a new download.
    EXPECT_EQ(Preferences::GetInt("picURLhash"), NewsInterstitialManager::HashOfURL(record->popupImageURL));
    EXPECT_EQ(Ready(), "pic");

    // A new process reads the cached file without asking again.
    const auto again = New<NewsInterstitial>();
    again->sku = "pic";
    again->popupImageURL = record->popupImageURL;
    again->endTimeStamp = Now() + 100;
    // Active at the first look, with no loop run in between: the picture was read from the file
    // during the call itself.
    EXPECT_EQ(news.GetAvailabilityState(*again, false), State::Active);
    EXPECT_EQ(requests, 1);

    // A failed download leaves it pending for good.
    const auto missing = Add("missing");
    missing->texture = nullptr;
    missing->imageDownloadStarted = missing->imageDownloadSuccess = false;
    missing->popupImageURL = server.Url("/missing.png");
    // Moved to the other zone, because "pic" would otherwise be the one that answers.
    missing->zone = "start_session";
    EXPECT_EQ(Ready("start_session"), "");
    ASSERT_TRUE(RunUntil([&] { return missing->imageDownloadFailed; }));
    EXPECT_EQ(Ready("start_session"), "");
    EXPECT_EQ(missing->availableState, State::Pending);
}

TEST_F(NewsInterstitials, TheResultsScreenOnlyMovesTheLoopMarkEveryTenRuns) {
    // Nine runs since the mark at 0 are too few; the tenth moves the mark to 10. No feed request
    // starts in either case.
    TarvoAnalytics::m_GameLoopCount = 9;
    news.OnResultsScreenShown();
    EXPECT_EQ(news.m_lastGameLoopChecked, 0);
    TarvoAnalytics::m_GameLoopCount = 10;
    news.OnResultsScreenShown();
    EXPECT_EQ(news.m_lastGameLoopChecked, 10);
    EXPECT_FALSE(news.mRequestInProgress);
}

/// The popup on the UI root.
class NewsInterstitialPopup : public NewsInterstitials {
protected:
    NewsInterstitialPopup() {
        // Popups need the UI root to be shown on, which the plain catalogue fixture does not
        // place.
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    // Empty when no popup is open or the current one is of another kind.
    Handle<Popup_NewsInterstitial> Shown() {
        return PopupManager::Instance()->GetCurrentPopup<Popup_NewsInterstitial>();
    }
};

TEST_F(NewsInterstitialPopup, WithNothingReadyNeitherZoneOpensAPopup) {
    // Nothing was shown, so this failed attempt must not use up the one showing that the session
    // zone has.
    EXPECT_FALSE(news.TryDisplayPopup(Zones::start_session, false));
    EXPECT_FALSE(news.TryDisplayPopup(Zones::gameplay_to_menu, false));
    RunFrames(2);
    EXPECT_FALSE(Shown());
}

TEST_F(NewsInterstitialPopup, ATapOpensThePageAndCountsItAndTheSessionZoneShowsOncePerProcess) {
    const auto record = Add("welcome", "start_session");
    record->webPageURL = "https://example.test/welcome";
    record->urlParams = Json::Parse(R"({"from": "game"})");
    ASSERT_TRUE(news.TryDisplayPopup(Zones::start_session, false));
    RunFrames(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->m_bgImage->GetTexture(), record->texture);
    EXPECT_EQ(record->numberOfViews, 1);
    Shown()->OnImageClicked();
    // The popup does not vanish with the tap; the second gives it time to close before the checks.
    RunSeconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(record->numberOfViewsClicked, 1);
    ASSERT_FALSE(Browser::Opened().empty());
    EXPECT_EQ(Browser::Opened().back(), "https://example.test/welcome?from=game");
    EXPECT_TRUE(news.mStartSessionZoneShown);
    // The record has no view limit or spacing and would still be ready, so the refusal comes from
    // the mark for the session zone alone.
    EXPECT_FALSE(news.TryDisplayPopup(Zones::start_session, false));

    // The close button counts no tap and opens nothing; a record without a page opens nothing when tapped.
    const auto after = Add("after", "gameplay_to_menu");
    ASSERT_TRUE(news.TryDisplayPopup(Zones::gameplay_to_menu, false));
    RunFrames(2);
    // Closing leaves the record unused as far as taps go, but the view has already been counted.
    Shown()->OnImageCloseClicked();
    RunSeconds(1);
    EXPECT_EQ(after->numberOfViewsClicked, 0);
    // The list of opened pages still holds the welcome page, so the check compares sizes instead
    // of expecting it empty.
    const size_t opened = Browser::Opened().size();
    // This zone has no once-per-process mark, so the same record can be shown a second time.
    ASSERT_TRUE(news.TryDisplayPopup(Zones::gameplay_to_menu, false));
    RunFrames(2);
    Shown()->OnImageClicked();
    RunSeconds(1);
    EXPECT_EQ(after->numberOfViewsClicked, 1);
    EXPECT_EQ(Browser::Opened().size(), opened);
}

}  // namespace
