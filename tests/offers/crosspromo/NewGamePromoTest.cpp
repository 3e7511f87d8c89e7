/*
 * Tests the main menu button that advertises another game, from choosing a promotion to opening
 * its store page. SetPromo applies the conditions, such as country, session limit and game loop
 * count, and puts its choice in the static mPromo. The limits and allowed countries are static
 * maps keyed by promotion id, while the session count lives in Preferences and so outlasts a
 * button. The fixture sets the conditions that let a promotion be chosen, and each test then
 * spoils or varies one of them.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "offers/crosspromo/NewGamePromo.h"
#include "services/platform/CountryLocator.h"
#include "support/RemoteValues.h"
#include "support/Testing.h"

namespace {

using namespace engine;

/// A button for one promotion, made afresh as the menu would make it, with everything that lets it choose.
class NewGamePromoButton : public testing::Test {
protected:
    // Stored session counts are wiped so that each test counts from zero, and a loop count of 1
    // meets the condition that a first run has been made.
    NewGamePromoButton() {
        TarvoAnalytics::m_GameLoopCount = 1;
        NewGamePromo::mEnabled = true;
        Preferences::DeleteAll();
    }
    // The choice is static and would otherwise outlive the button and reach the next test.
    ~NewGamePromoButton() override { NewGamePromo::mPromo.reset(); }

    Handle<NewGamePromo> Made() {
        const Handle<GameObject> screen = GameObject::Create<RectTransform>("Screen");
        screen->AddComponent<Canvas>();
        const auto button = Instantiate(Resources::Load<NewGamePromo>("UIPrefabs/Menus/Main/NewGamePromoButton"),
                                        screen->GetTransform());
        // The requirement is lowered to low so that the device class does not decide the outcome.
        button->m_allPromos.front().minDeviceType = PlatformUtils::DeviceType::low;
        return button;
    }
    static int Sessions() { return NewGamePromo::GetPersistentInt("SiblingGame", "sessions"); }
};

TEST_F(NewGamePromoButton, PutsItselfAwayWhenEnabled) {
    const Handle<NewGamePromo> button = Made();
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(NewGamePromo::mPromo) << "so nothing is chosen";
}

TEST_F(NewGamePromoButton, AdmitsOnlyTheCountriesItNamesInAnyCase) {
    struct Case {
        const char* country;
        bool chosen;
    };
    // DE matches the lower-case de in the list. A country that is not listed is refused, and so is
    // an empty one, as when the country is unknown.
    for (const auto [country, chosen] : {Case{"DE", true}, {"es", false}, {"", false}}) {
        SCOPED_TRACE(country);
        CountryLocator::Instance()->mCountry = country;
        NewGamePromo::mCountriesAllowed["SiblingGame"] = "fr,de";
        const Handle<NewGamePromo> button = Made();
        button->SetPromo();
        EXPECT_EQ(NewGamePromo::mPromo.has_value(), chosen);
        EXPECT_EQ(button->IsButtonActive, chosen);
        button->RemovePromo();
    }
}

TEST_F(NewGamePromoButton, ShowsItsGameInAsManyButtonLivesAsAllowedAndThenStartsOver) {
    NewGamePromo::mMaxSessions["SiblingGame"] = 3;
    // Each pass makes a new button, and the stored count follows the number of lives: 1, 2, 3.
    for (int life = 1; life <= 3; ++life) {
        const Handle<NewGamePromo> button = Made();
        button->SetPromo();
        ASSERT_TRUE(NewGamePromo::mPromo);
        button->ShowButton();  // again in the same life: counted once
        EXPECT_EQ(Sessions(), life);
        button->RemovePromo();
        EXPECT_FALSE(button->IsButtonActive);
    }
    // With 3 of 3 sessions used, the fourth button gets no promotion, but the refusal sets the
    // count back to 0.
    const Handle<NewGamePromo> fourth = Made();
    fourth->SetPromo();
    EXPECT_FALSE(NewGamePromo::mPromo);
    EXPECT_EQ(Sessions(), 0);
}

TEST_F(NewGamePromoButton, ChoosesNothingBeforeTheFirstRunAndOpensTheStorePageWhenPressed) {
    TarvoAnalytics::m_GameLoopCount = 0;
    const Handle<NewGamePromo> button = Made();
    button->SetPromo();
    EXPECT_FALSE(NewGamePromo::mPromo);

    // The same button can choose later: a refused SetPromo does not stop the next call from
    // succeeding.
    TarvoAnalytics::m_GameLoopCount = 1;
    button->SetPromo();
    ASSERT_TRUE(NewGamePromo::mPromo);
    button->OnButtonPress();
    ASSERT_FALSE(Browser::Opened().empty());
    EXPECT_EQ(Browser::Opened().back(), "http://127.0.0.1/store/siblingdragon");
}

TEST_F(NewGamePromoButton, ReadsItsRemoteSwitchesWithTheCountrysOwnList) {
    // The country has to be known before the settings are read, because it selects the list. DE is
    // found inside the key FR,DE, whose list replaces the general one.
    CountryLocator::Instance()->mCountry = "DE";
    NewGamePromo::mEnabled = false;
    NewGamePromo::LoadRemoteConfiguration(RemoteValues(R"({
        "Biz": {"NewGameButton": {"Enabled": true}},
        "NewGamePromo": {"ActivePromosIds": "SiblingGame", "ActivePromosIdsByCountry": {"US": "Nope", "FR,DE": "Other, SiblingGame"},
                         "SiblingGame": {"MinDeviceType": "HIGH", "MaxSessions": 2}, "Other": {"MinDeviceType": "huge"}}})"));
    EXPECT_TRUE(NewGamePromo::mEnabled) << "the older switch stands in for an absent one";
    EXPECT_EQ(NewGamePromo::mActivePromosIds, "Other, SiblingGame");
    // Device classes are read in any case. The unknown word huge leaves no entry for Other, just
    // as an absent MaxInstallations leaves none.
    EXPECT_EQ(NewGamePromo::mMinDeviceType.at("SiblingGame"), PlatformUtils::DeviceType::high);
    EXPECT_FALSE(NewGamePromo::mMinDeviceType.contains("Other"));
    EXPECT_EQ(NewGamePromo::mMaxSessions.at("SiblingGame"), 2);
    EXPECT_FALSE(NewGamePromo::mMaxInstallations.contains("SiblingGame"));
}

}  // namespace
