/*
 * Checks when the tracking prompt is shown and that the caller's callback runs whether it is shown
 * or not. Each test replaces manager.att with a system that is still undecided, so the decision
 * rests on the zone and on the age gate's answers. Prompts records what reaches the analytics
 * senders. The manager and the age gate are shared instances, so a test sets the state it depends
 * on before it asks.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/consent/AppTrackingTransparencyManager.h"
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/core/Format.h"
#include "support/Testing.h"

namespace {

using Status = Morvane::AppTrackingTransparencyStatus;
using Word = std::string_view;

/// A system that has not been asked yet, and says yes when it is.
struct UndecidedSystem : Morvane::AppTrackingTransparency {
    Status GetStatus() const override { return Status::NotDetermined; }
    // Answers within the call itself, so the whole flow is over when CheckForAdsTracking returns
    // and the tests need not wait.
    void RequestAuthorization() const override { RequestFinished()(Status::Authorized); }
};

struct Prompts : TarvoAnalyticsEventSender {
    void ReportATTPopup(Word source, Word value, Word, Word) override { lines.push_back(Concat(source, " ", value)); }
    void ReportMarketingID() override { lines.emplace_back("marketing id"); }
    std::vector<std::string> lines;
};

}  // namespace

TEST(TrackingPermission, AnUndecidedPlayerIsAskedOnceAfterTheAgeGate) {
    const Ref<Prompts> prompts = New<Prompts>();
    TarvoAnalytics::m_analyticsSenders.push_back(prompts);
    AppTrackingTransparencyManager& manager = *AppTrackingTransparencyManager::Instance();
    manager.att = std::make_shared<UndecidedSystem>();
    int settled = 0;
    manager.CheckForAdsTracking(AppTrackingTransparencyManager::EZone::AfterVideoAd, std::nullopt,
                                {kNoOwner, [&settled] { ++settled; }});
    EXPECT_EQ(settled, 1);  // not this flow's moment
    EXPECT_TRUE(prompts->lines.empty());

    // In the right zone one call sends three reports in order: the prompt with the undecided
    // status, its result, and the marketing id. The callback runs once more, which takes settled
    // to 2.
    manager.CheckForAdsTracking(AppTrackingTransparencyManager::EZone::AfterAgeGate, std::nullopt,
                                {kNoOwner, [&settled] { ++settled; }});
    EXPECT_EQ(settled, 2);
    EXPECT_EQ(prompts->lines,
              (std::vector<std::string>{"shown ATTrackingManager.AuthorizationStatus.notDetermined",
                                        "result ATTrackingManager.AuthorizationStatus.authorized", "marketing id"}));
}

TEST(TrackingPermission, AChildOrARefusalOfMarketingIsNotAsked) {
    const Ref<Prompts> prompts = New<Prompts>();
    TarvoAnalytics::m_analyticsSenders.push_back(prompts);
    AppTrackingTransparencyManager& manager = *AppTrackingTransparencyManager::Instance();
    manager.att = std::make_shared<UndecidedSystem>();
    AgeGateManager& ageGate = *AgeGateManager::Instance();
    // Two separate reasons must each suffice: first an age of 12, then an age of 30 with the
    // marketing tick cleared.
    for (const bool child : {true, false}) {
        if (child) {
            ageGate.OnAgeSet(12);
        } else {
            ageGate.OnAgeSet(30);
            ageGate.MarketingTickState = false;
        }
        bool settled = false;
        manager.CheckForAdsTracking(AppTrackingTransparencyManager::EZone::AfterAgeGate, std::nullopt,
                                    {kNoOwner, [&settled] { settled = true; }});
        // The callback has to run without a prompt too, or a caller that waits for it would not go
        // on.
        EXPECT_TRUE(settled);
    }
    EXPECT_TRUE(prompts->lines.empty());
}
