/*
 * Drives the news client against a local HTTP server and checks what its requesters are handed.
 * The client has two sources: a JSON service whose single reply is sorted by type into caches, and
 * an older XML feed with one path for each kind, fetched anew on every request. A failure is told
 * differently by the two, as an empty list by the first and as no list at all by the second. Tests
 * set the status and body, send requests through Ask, and run the loop until the answers arrive.
 */
#include "app/config/NestedDictionary.h"
#include "engine/core/Json.h"
#include "engine/platform/Setting.h"
#include "offers/news/MorvaneNewsManager.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace {

using Entries = MorvaneNewsManager::Entries;

/// The feed client against a server of this machine that answers every path with what the test sets.
class NewsFeed : public testing::Test {
protected:
    NewsFeed() {
        // Status and body are read when a request arrives, so a test can change them between
        // requests without registering a new handler.
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            paths.push_back(request.path);
            response.status = status;
            response.set_content(body, "text/plain");
        });
        server.Start();
        // Both sources point at the same server, so the recorded path is what tells which of them
        // was asked.
        Setting::Override("publisher.servicesUrl", server.Url(""));
        Setting::Override("publisher.oldNewsUrl", server.Url(""));
    }

    /// What a request hands its callback, once it has.
    struct Answer {
        bool answered = false;
        std::optional<Entries> entries;
    };
    std::shared_ptr<Answer> Ask(void (MorvaneNewsManager::*request)(MorvaneNewsManager::NewsReceiver)) {
        // Shared with the callback because the answer may arrive long after Ask has returned.
        auto answer = std::make_shared<Answer>();
        (feed.*request)({kNoOwner, [answer](std::optional<Entries> entries) {
                             // Catches a requester that is answered twice.
                             EXPECT_FALSE(answer->answered);
                             answer->answered = true;
                             // Without a value the request has failed; an empty list is an answer
                             // with nothing in it.
                             answer->entries = std::move(entries);
                         }});
        return answer;
    }

    MorvaneNewsManager& feed = *MorvaneNewsManager::Instance();
    LoopbackServer server;
    std::vector<std::string> paths;
    int status = 200;
    std::string body;
};

TEST_F(NewsFeed, WhileOffEveryRequestIsAnsweredAtOnceWithNothingAndNothingIsSent) {
    // EnableNews has not been called here, and that is the off state being tested.
    for (auto request : {&MorvaneNewsManager::RequestNewsOffers, &MorvaneNewsManager::RequestNewsDiscounts,
                         &MorvaneNewsManager::RequestNewsInterstitials}) {
        const auto answer = Ask(request);
        ASSERT_TRUE(answer->answered);
        ASSERT_TRUE(answer->entries);
        EXPECT_TRUE(answer->entries->empty());
    }
    // A request sent by mistake would need some time to reach the server, so the paths are checked
    // only after a second.
    RunSeconds(1);
    EXPECT_TRUE(paths.empty());
}

TEST_F(NewsFeed, TheNewServerIsAskedOnceAndItsKindsAreServedFromMemoryAfterwards) {
    feed.EnableNews(false);
    // The number 7 is not an object and "weather" is not a known kind; both are dropped without
    // harm to the rest, leaving two offers and one interstitial.
    body = R"({"news": [{"type": "offers", "Sku": "a"}, 7, {"type": "interstitials", "Sku": "b"},
                        {"type": "offers", "Sku": "c"}, {"type": "weather"}]})";
    const auto first = Ask(&MorvaneNewsManager::RequestNewsOffers);
    const auto waiting = Ask(&MorvaneNewsManager::RequestNewsInterstitials);  // waits for the request under way
    ASSERT_TRUE(RunUntil([&] { return first->answered && waiting->answered; }));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], "/v1/spaces/news");
    ASSERT_EQ(first->entries->size(), 2u);
    EXPECT_EQ((*first->entries)[1].GetString("Sku"), "c");
    ASSERT_EQ(waiting->entries->size(), 1u);
    EXPECT_FALSE(feed.mNewsRequestIsBeingDone);

    const auto cached = Ask(&MorvaneNewsManager::RequestNewsOffers);
    EXPECT_TRUE(cached->answered);
    EXPECT_EQ(cached->entries->size(), 2u);
    // A kind that came empty asks again, and the answer fills every cache once more.
    const auto discounts = Ask(&MorvaneNewsManager::RequestNewsDiscounts);
    // The reply holds no discounts, so their cache stays empty and cannot answer; the wait is for
    // a second download.
    ASSERT_TRUE(RunUntil([&] { return discounts->answered; }));
    EXPECT_EQ(paths.size(), 2u);
    // The second reply is added to the cache, not put in place of the first: two offers and two
    // more make 4.
    EXPECT_EQ(feed.mCachedNewsOffers.size(), 4u);
}

TEST_F(NewsFeed, AFailedNewServerRequestStillAnswersEveryRequesterAndFreesTheClient) {
    AllowError("Error downloading NEWS Feed.");
    feed.EnableNews(false);
    // A missing page, text that is not JSON, a "news" that is no list, and an empty body all end
    // the same way for the requesters.
    for (auto [code, text] : {std::pair{404, std::string("{}")},
                              {200, std::string("not json")},
                              {200, std::string(R"({"news": {"type": "offers"}})")},
                              {200, std::string("")}}) {
        SCOPED_TRACE(text);
        status = code;
        body = text;
        const auto offers = Ask(&MorvaneNewsManager::RequestNewsOffers);
        const auto interstitials = Ask(&MorvaneNewsManager::RequestNewsInterstitials);
        ASSERT_TRUE(RunUntil([&] { return offers->answered && interstitials->answered; }));
        EXPECT_TRUE(offers->entries && offers->entries->empty());
        EXPECT_TRUE(interstitials->entries && interstitials->entries->empty());
        // If the flag stayed set, the requests of the next pass would wait for a download that is
        // already over.
        EXPECT_FALSE(feed.mNewsRequestIsBeingDone);
    }
}

TEST_F(NewsFeed, TheOldFeedGivesAnEntryForEachObjectWithItsItemsDates) {
    feed.EnableNews(true);
    AllowError("Json is incorrect cannot case to 'list' or 'dictionary'");
    ExpectError("Bad JSON");
    // The first item gives three entries and its "Note" none, being neither a list nor an object.
    // The second is not JSON and the third has no publication date, so both are dropped. The
    // fourth gives one, which makes 4.
    body = R"(<rss><channel>
        <item><pubDate>2024-03-01 08:30</pubDate><expirationDate>2024-04-01 00:00</expirationDate>
              <json>{"Offers": [{"Sku": "a"}, {"Sku": "b"}, {"Sku": "c"}], "Note": 3}</json></item>
        <item><pubDate>2024-03-02 08:30</pubDate><json>not json</json></item>
        <item><json>{"One": {"Sku": "no date"}}</json></item>
        <item><pubDate>2024-03-05 10:00</pubDate><json>{"One": {"Sku": "d"}}</json></item>
    </channel></rss>)";
    const auto offers = Ask(&MorvaneNewsManager::RequestNewsOffers);
    ASSERT_TRUE(RunUntil([&] { return offers->answered; }));
    EXPECT_EQ(paths, std::vector<std::string>{"/ingame/Gulpy/Mobile Android/en-GB/Promotion"});
    ASSERT_TRUE(offers->entries);
    ASSERT_EQ(offers->entries->size(), 4u);
    for (int index = 0; index < 3; ++index) {
        const NestedDictionary& entry = (*offers->entries)[index];
        EXPECT_EQ(entry.GetString("publicationDate"), "2024-03-01 08:30");
        EXPECT_EQ(entry.GetString("expirationDate"), "2024-04-01 00:00");
        // Whatever key the object had in the feed, "Offers" or "One", it is filed under
        // "obj.Offer", the name of the requested kind.
        EXPECT_EQ(entry.GetString("obj.Offer.Sku"), std::string(1, char('a' + index)));
    }
    // Without an expiration date of its own, the item takes over its publication date.
    EXPECT_EQ((*offers->entries)[3].GetString("expirationDate"), "2024-03-05 10:00");

    // The discounts have no old feed; every request fetches it again.
    const auto discounts = Ask(&MorvaneNewsManager::RequestNewsDiscounts);
    EXPECT_TRUE(discounts->answered && discounts->entries->empty());
    const auto interstitials = Ask(&MorvaneNewsManager::RequestNewsInterstitials);
    ASSERT_TRUE(RunUntil([&] { return interstitials->answered; }));
    EXPECT_EQ(paths.back(), "/ingame/Gulpy/Mobile Android/en-GB/Interstitial");
    // The same body now yields "obj.Interstitial": the kind comes from the request, not from the
    // content.
    EXPECT_EQ(interstitials->entries->at(0).GetString("obj.Interstitial.Sku"), "a");
}

TEST_F(NewsFeed, AnOldFeedWithoutItsChannelOrReplyAnswersNone) {
    feed.EnableNews(true);
    AllowError("Error loading news Feed.");
    ExpectError("ParseXML 'channel' is null.");
    ExpectError("ParseXML 'rssNode' is null.");
    // A root without a channel, a root that is not rss, and a missing page, in this order; each
    // leaves the requester without a list.
    for (auto [code, text] :
         {std::pair{200, std::string("<rss><item/></rss>")}, {200, std::string("<feed/>")}, {404, std::string("x")}}) {
        SCOPED_TRACE(text);
        status = code;
        body = text;
        const auto offers = Ask(&MorvaneNewsManager::RequestNewsOffers);
        ASSERT_TRUE(RunUntil([&] { return offers->answered; }));
        EXPECT_FALSE(offers->entries);
    }
}

}  // namespace
