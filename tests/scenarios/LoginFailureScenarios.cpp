/*
 * Makes one server request at a time fail in each way that Failure lists, and checks where the
 * login ends: in the game, in a popup that retries or in one that quits. The parameter of
 * FailingRequest picks a row of kRequests, which holds the expected endings. The coins are saved
 * once, before the first failure, and StartWith runs in a session of its own for each, so a save
 * damaged by one of them shows in the sessions after it or in the last start.
 */
#include "engine/core/Text.h"
#include "support/Login.h"

namespace {

using namespace Login;
using standins::Failure;

enum class Ending { Game, Retry, Quit };

struct Request {
    const char* name;
    Ending ending;
    // Repeats ending unless a row gives a third value: cloudSave/3 quits on Nonsense, and on the
    // other failures ends in the game.
    Ending afterNonsense = ending;
};

constexpr Request kRequests[] = {
    {"servertime", Ending::Retry},
    {"restrictcheck", Ending::Retry},
    {"cloudSave/0", Ending::Quit},
    {"cloudSave/9", Ending::Quit},
    {"cloudSave/2", Ending::Quit},
    {"cloudSave/3", Ending::Game, Ending::Quit},
    {"cloudSave/4", Ending::Game, Ending::Quit},
    {"getaccrechargeinfo", Ending::Game},
    {"static/setting_config.txt", Ending::Game},
    {"activity/4", Ending::Game},
    {"activity/5", Ending::Game},
    {"onlog", Ending::Game},
    {"ontovilog", Ending::Game},
    {"Auth", Ending::Game},
    {"profile", Ending::Game},
    {"records", Ending::Game},
    {"register", Ending::Game},
};

constexpr int kCoins = 4321;
constexpr int kLongestTimeoutSeconds = 60;

void StartWith(const Request& request, Failure failure) {
    Game game;
    Servers::Fail(request.name, failure);
    RunSeconds(2);
    if (Rozu::InitialisationCompleted()) {
        game.GoToTitle();
        Rozu::SaveGame();
        RunSeconds(0.3);
    }
    // 61 seconds, so that a request left without an answer has run into its timeout too.
    SkipSeconds(kLongestTimeoutSeconds + 1);
    EXPECT_GT(Servers::CountOf(request.name), 0);

    const Ending ending = failure == Failure::Nonsense ? request.afterNonsense : request.ending;
    if (ending == Ending::Quit) return ExpectQuitBy("AcceptButton");
    if (ending == Ending::Retry) {
        EXPECT_FALSE(Rozu::InitialisationCompleted());
        Servers::Recover();
        SkipSeconds(kLongestTimeoutSeconds + 1);
        game.Tap("AcceptButton");
    }
    game.GoToTitle();
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    EXPECT_TRUE(UiInput::CanReach("BtnPlay"));
    EXPECT_EQ(Coins(), kCoins);
}

class FailingRequest : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(FailingRequest, EndsInTheGameOrAWorkingPopupAndLeavesTheSaveWhole) {
    const Request& request = kRequests[GetParam()];
    AllowError("[External]");
    AllowError("[CountryLocator]");  // a country answer without its zone
    PlayedBefore(kCoins);
    for (const Failure failure : EnumValues<Failure>()) {
        SCOPED_TRACE(EnumName(failure));
        std::filesystem::remove_all(ServersFolder());  // so that the account registers, and no copy can mend the save
        Game::Session([&] { StartWith(request, failure); });
    }

    std::filesystem::remove_all(ServersFolder());
    Game game;
    game.GoToTitle();
    EXPECT_EQ(Coins(), kCoins);
}

INSTANTIATE_TEST_SUITE_P(LoginScenario, FailingRequest, testing::Range<int>(0, std::size(kRequests)),
                         [](const auto& info) {
                             // Test names take only letters, digits and underscores, so
                             // cloudSave/0 becomes cloudSave_0.
                             return Text::Join("_", Text::SplitAny(kRequests[info.param].name, "/."));
                         });
