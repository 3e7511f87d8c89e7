#include "app/config/NestedDictionary.h"
#include "engine/core/Json.h"
#include "engine/platform/Setting.h"
#include "offers/news/MorvaneNewsManager.h"
#include "services/server/HTTPRequest.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

namespace Servers = standins::Servers;

const Setting kTestedServicesUrl{"publisher.servicesUrl", ""};

// The callback writes to this function's locals by reference, so it has to run before they go out
// of scope.
Ref<HTTPResponse> Fetch(const std::string& path) {
    Ref<HTTPResponse> answer;
    bool answered = false;
    HTTPRequest::GET(kTestedServicesUrl.Text() + path, {}, 5, {kNoOwner, [&](Ref<HTTPResponse> response) {
                                                                   answer = std::move(response);
                                                                   answered = true;
                                                               }});
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return answer;
}

std::optional<MorvaneNewsManager::Entries> AskForOffers() {
    std::optional<MorvaneNewsManager::Entries> entries;
    bool answered = false;
    MorvaneNewsManager::Instance()->RequestNewsOffers({kNoOwner, [&](std::optional<MorvaneNewsManager::Entries> got) {
                                                           entries = std::move(got);
                                                           answered = true;
                                                       }});
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return entries;
}

TEST(PublisherServices, RecommendNoChurnAndKnowNoPictureUntilATestFeedsOne) {
    standins::StartServers();
    const Ref<HTTPResponse> churn = Fetch("/v1/profiles/abc/recommendations?spaceId=s&projectId=zqe_recommender");
    // Both sides are parsed, so spacing in the body does not matter.
    EXPECT_EQ(Json::Parse(*churn->GetDataAsText()), Json::Parse(R"({"recommendations":{"churn":[]}})"));
    EXPECT_EQ(Fetch("/pictures/banner.png")->GetResponseCode(), 404);
    // The path that just gave 404 now gives the fed bytes. The escape ends at 89 because P is no
    // hex digit.
    Servers::Answer("pictures", "\x89PNG picture", 1);
    EXPECT_EQ(*Fetch("/pictures/banner.png")->GetData(), "\x89PNG picture");
    EXPECT_EQ(Servers::CountOf("recommendations"), 1);
}

TEST(PublisherServices, ServeAnEmptyNewsFeedInBothFormsAndTheEntriesThatATestFeeds) {
    standins::StartServers();
    MorvaneNewsManager& news = *MorvaneNewsManager::Instance();
    news.EnableNews(/*useOldServer=*/true);
    const std::optional<MorvaneNewsManager::Entries> old = AskForOffers();
    // A feed without items is still an answer: the optional must be filled even though its list is
    // empty.
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->empty()) << "a channel without items";

    news.EnableNews(/*useOldServer=*/false);
    Servers::Answer("news", R"({"news":[{"type":"offers","Sku":"fed"}]})", 1);
    const std::optional<MorvaneNewsManager::Entries> fed = AskForOffers();
    ASSERT_TRUE(fed);
    ASSERT_EQ(fed->size(), 1u);
    EXPECT_EQ(fed->front().GetString("Sku"), "fed");
    // Offers were requested twice, but the request made with the old server chosen is not counted
    // under this name.
    EXPECT_EQ(Servers::CountOf("news"), 1);
}

}  // namespace
