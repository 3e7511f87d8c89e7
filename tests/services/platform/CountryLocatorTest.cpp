/*
 * Checks how CountryLocator learns the player's country from the Morvane-Zone header of a profile
 * request and what it tells its callers. ProfileService runs a loopback server and points the
 * setting publisher.profileUrl at it, and Answers collects the callbacks in the order they arrive.
 * Replies are handled while RunUntil runs, so a test waits there before it checks. The country is
 * also kept under a preferences key, which the tests read back or fill beforehand.
 */
#include "services/platform/CountryLocator.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

using httplib::Request;
using httplib::Response;

namespace {

/// A profile service whose next answers are set by the test.
struct ProfileService {
    // The handler reads status and zone at each request, so a test can change the next answer
    // without restarting the server.
    ProfileService() {
        server.Get("/profile/", [this](const Request& request, Response& reply) {
            ++requests;
            EXPECT_EQ(request.get_param_value("epoch"), "1");
            reply.status = status;
            // An empty optional leaves the header out, while an empty string sends it without a
            // value; the locator logs a different error for the two.
            if (zone) reply.set_header("Morvane-Zone", *zone);
            reply.set_content("{}", "application/json");
        });
        server.Start();
        Setting::Override("publisher.profileUrl", server.Url("/profile/?epoch=1"));
    }

    LoopbackServer server;
    int requests = 0;
    int status = 200;
    std::optional<std::string> zone = "cn";
};

struct Answers {
    CountryLocator::Found Collect() {
        return {kNoOwner, [this](bool success, std::string country) { got.emplace_back(success, country); }};
    }
    std::vector<std::pair<bool, std::string>> got;
};

}  // namespace

TEST(CountryLocator, OneLookupAnswersEveryoneWaitingInOrderAndKeepsTheCountryInCapitals) {
    ProfileService service;
    Answers answers;
    CountryLocator::Instance()->FindCountry(false, answers.Collect());
    // This call comes while the first lookup is still under way, so it joins that one: two
    // answers, one request.
    CountryLocator::Instance()->FindCountry(
        true, {kNoOwner, [&](bool, std::string) { answers.got.emplace_back(false, "second"); }});
    ASSERT_TRUE(RunUntil([&] { return answers.got.size() == 2; }));
    EXPECT_EQ(answers.got[0], std::pair(true, std::string("CN")));
    EXPECT_EQ(answers.got[1].second, "second");
    EXPECT_EQ(service.requests, 1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("CountryLocator.country"), "CN");

    // A kept country is answered inside the call, without a request; hence there is no RunUntil
    // before the check.
    CountryLocator::Instance()->FindCountry(false, answers.Collect());
    EXPECT_EQ(answers.got.back(), std::pair(true, std::string("CN")));
    EXPECT_EQ(service.requests, 1);
}

TEST(CountryLocator, AFailedLookupAnswersTheKeptCountryAndTheNextOneRuns) {
    Preferences::SetString("CountryLocator.country", "DE");
    ProfileService service;
    Answers answers;
    struct Case {
        int status;
        std::optional<std::string> zone;
        const char* error;
    };
    const Case cases[] = {
        {500, "cn", nullptr},
        {200, std::nullopt, "doesn't contains response-header: 'Morvane-Zone'"},
        {200, "", "contains an 'empty' value in response-header: 'Morvane-Zone'"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.status);
        if (failure.error) ExpectError(failure.error);
        service.status = failure.status;
        service.zone = failure.zone;
        // With true the lookup runs although DE is already kept, so the three cases make three
        // requests.
        CountryLocator::Instance()->FindCountry(true, answers.Collect());
        ASSERT_TRUE(RunUntil([&] { return !answers.got.empty(); }));
        EXPECT_EQ(answers.got.back(), std::pair(false, std::string("DE")));
        // Emptied so that the next RunUntil waits for a new answer instead of passing at once on
        // this one.
        answers.got.clear();
    }
    EXPECT_EQ(service.requests, 3);
    EXPECT_EQ(CountryLocator::Instance()->GetCountry(), "DE");
}

TEST(CountryLocator, ALookupAskedForInAnAnswerIsRunAndAnswered) {
    ProfileService service;
    service.status = 500;
    Answers answers;
    // The second lookup is asked for while the first is still giving out its answers. It must
    // start a request of its own rather than join the finished one: the first gets 500, the second
    // 200 and CN.
    CountryLocator::Instance()->FindCountry(true, {kNoOwner, [&](bool, std::string) {
                                                       service.status = 200;
                                                       CountryLocator::Instance()->FindCountry(true, answers.Collect());
                                                   }});
    ASSERT_TRUE(RunUntil([&] { return !answers.got.empty(); }));
    EXPECT_EQ(answers.got[0], std::pair(true, std::string("CN")));
    EXPECT_EQ(service.requests, 2);
}
