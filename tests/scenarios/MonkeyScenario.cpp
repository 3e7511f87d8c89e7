#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Bridge.h"
#include "main/QuitQuestion.h"
#include "shop/currency/ECurrencyType.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Monkey.h"
#include "support/ProgressLines.h"
#include "support/Soak.h"

namespace {

constexpr int kShortFormInputs = 1000;
constexpr int kMostInputsInASession = 3000;
constexpr int kMostHoursAway = 40;
constexpr int kSessionsForADevelopmentBuild = 8;
constexpr size_t kInputsShownOnFailure = 30;
constexpr int kLevelTheInvadersComeAt = 12;

std::filesystem::path Journal() { return TestFolder() / "journal"; }

/// Now and then the monkey is made rich, or nearly poor, so that it gets to buy things and to be refused. The richest
/// also own the sharks that open the duels, the event modes and the shark home, as a player who has bought them does,
/// and have grown a reef shark as far as the invaders come.
void ChangeFortune(RandomGenerator& dice) {
    struct Fortune {
        int coins, gems;
        bool ownsTheBiggerSharks;
    };
    constexpr Fortune kFortunes[] = {{0, 0, false}, {400, 3, false}, {6000, 60, false}, {900'000, 4000, true}};
    const auto [coins, gems, ownsTheBiggerSharks] = kFortunes[dice.Range(0, int{std::size(kFortunes)})];
    SharkStats::OfRoot()->SetCurrency(coins, ECurrencyType::Coins);
    SharkStats::OfRoot()->SetCurrency(gems, ECurrencyType::Gems);
    if (!ownsTheBiggerSharks) return;
    for (SharkType shark : {SharkType::mako, SharkType::hammerhead}) {
        SharkProgress& progress = SharkStats::OfRoot()->GetStats(shark)->m_progress;
        progress.buyLocked = progress.playLocked = false;
    }
    SharkProgress& grown = SharkStats::OfRoot()->GetStats(SharkType::reef)->m_progress;
    grown.sizeLevel = std::max(grown.sizeLevel, kLevelTheInvadersComeAt);
}

void ExpectNoDebt() {
    if (!Rozu::_Instance || !Rozu::_Instance->_SharkStats) return;
    EXPECT_GE(SharkStats::OfRoot()->Currency, 0);
    EXPECT_GE(SharkStats::OfRoot()->PremiumCurrency, 0);
}

/// The back key on a menu asks the operator to quit. Were the monkey always asked, few sessions would last.
void DeclineToQuit() { Bridge::CurrentActivity().DefineAnswer("QuitGame", {}); }

bool MayGoOn() { return !Application::IsQuitRequested() && !testing::Test::HasFailure(); }

/// Most sessions end with a proof that the monkey can still play a run and come back; some are then killed.
void PlayASession(std::uint64_t seed, int mostInputs) {
    RandomGenerator dice(seed);
    const auto device = dice.Range(0, 4) == 0 ? standins::DeviceKind::Phone : standins::DeviceKind::Pc;
    const bool developmentBuild = dice.Range(0, kSessionsForADevelopmentBuild) == 0;  // with its developer panel
    Game game({.device = device, .seed = seed, .development = developmentBuild, .tools = developmentBuild});
    // The payment sheet comes up as it does for a player, or the payments are declined unseen.
    standins::Payments::SetDefault(dice.Range(0, 3) == 0 ? standins::Payment::Decline : standins::Payment::Sheet);
    Clock::SetUtcTicks(Clock::UtcTicks() + dice.Range(0, kMostHoursAway) * 3600 * Clock::kTicksPerSecond);
    dice.Range(0, 8) == 0 ? startup::AskBeforeQuitting() : DeclineToQuit();
    Monkey monkey(dice(), Journal());

    bool fortuneIsDue = dice.Range(0, 2) == 0;
    for (int left = dice.Range(1, mostInputs); left > 0 && MayGoOn(); --left) {
        monkey.Act();
        ExpectNoDebt();
        const bool inMenus = Rozu::_FlowManager && Rozu::_FlowManager->State == Game::State::InFrontEnd;
        if (inMenus && std::exchange(fortuneIsDue, false)) ChangeFortune(dice);
    }

    // A developer's windows lie over the game on purpose, and a developer closes them knowingly.
    if (dice.Range(0, 3) != 0 && MayGoOn() && !developmentBuild)
        EXPECT_TRUE(monkey.FindsItsWayRound()) << "A screen cannot be left";
    ExpectNoDebt();
    if (testing::Test::HasFailure()) game.Screenshot("monkey");
    if (dice.Range(0, 3) == 0) Game::Kill();
}

}  // namespace

TEST(MonkeyScenario, RandomInputBringsNoErrorNoDebtAndNoTrap) {
    AllowTheFirstChargeQueue();
    AllowTheDrawnGems();
    // What the game logs at error level by design: a purchase of the regional studio's packs, which the analytics do
    // not know; a regional pack bought or declined; a second roll of a random pack, whose first stands.
    AllowError("Unknown ILocalStoreProduct purchased, not reporting analytics events: ");
    AllowError("UIManager 购买成功");
    AllowError("UIView 购买完成##");
    AllowError("购买失败");
    AllowError("存在了 ?? ");
    // Two ways into the store at once: the later one finds the store busy and says so, as it is meant to.
    AllowError("it is already BUSY by: ");
    AllowError("Already have a process running: ");
    const size_t wanted = Soak::Option("GULPY_MONKEY_INPUTS", kShortFormInputs);
    const int mostInputs = std::min<int>(wanted, kMostInputsInASession);
    RandomGenerator seeds(Soak::Option("GULPY_MONKEY_SEED", 1));
    std::vector<std::string> inputs;
    int sessions = 0;
    for (; inputs.size() < wanted && !HasFailure(); ++sessions) {
        Game::Session([&, seed = seeds()] { PlayASession(seed, mostInputs); });
        inputs = Soak::LinesOf(Journal());
    }

    std::printf("%zu inputs in %d sessions\n", inputs.size(), sessions);
    const std::map<std::string, int> screens = Monkey::ScreensIn(inputs);
    std::printf("%zu screens met:\n", screens.size());
    for (const auto& [screen, count] : screens) std::printf("%6d %s\n", count, screen.c_str());
    const size_t shown = Soak::Option("GULPY_MONKEY_SHOW", HasFailure() ? kInputsShownOnFailure : 0);
    for (size_t i = inputs.size() - std::min(shown, inputs.size()); i < inputs.size(); ++i)
        std::puts(inputs[i].c_str());
}
