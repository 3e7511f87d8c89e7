// The player's progress pages: the game's progress, the game server's login and the rules of the rate-me prompt.

#include <algorithm>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/GameProgress.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "run/state/GameStats.h"
#include "services/server/TarvoServer.h"
#include "ui/framework/GUIRoot.h"

namespace Gui = engine::ImmediateGui;
using engine::Rect;

namespace {

// Turns counters, flags and shark records into lines of text and draws them, without keeping
// anything between passes. The progress page places its labels by hand: it builds two lists of
// lines, reserves a block tall enough for the longer one and draws both lists side by side in it,
// once for the totals and once for the sharks. The server and rating pages use the automatic
// layout, and only the server page has buttons.
const char* ProgressTrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Needs Rozu's instance with its game statistics and shark statistics in place, as it reads them
// without a test.
void PlatformDebug::DrawGameProgress() {
    // The game under the panel keeps its touches while the progress shows.
    if (const Handle<GUIRoot> root = GUIRoot::Instance()) root->SetDebugInputBlocking(false);
    const float width = static_cast<float>(engine::Screen::Width());
    // The height of a row is the text plus the style's padding and margin. Labels placed by a
    // rectangle get no spacing from the layout, so rows would overlap if these were left out.
    const float line = mLabelStyle.LineHeight() + mLabelStyle.padding.Vertical() + mLabelStyle.margin.Vertical();
    // Draws one list downwards from the top of the block, moving by one row height for each text.
    // It reserves no space itself, so the caller must first ask the layout for a block that is
    // high enough.
    const auto column = [&](const Rect& block, float x, float columnWidth, const std::vector<std::string>& labels) {
        float y = block.y;
        for (const std::string& text : labels) {
            Gui::Label(Rect(block.x + x, y, columnWidth, line), text, mLabelStyle);
            y += line;
        }
    };
    // Writes whole numbers with group separators that do not depend on the device's language:
    // 1234567 becomes 1,234,567.
    const auto number = [](int64_t value) { return ToText(value, "N0", engine::Culture::Invariant()); };

    // The lines are gathered first and drawn later, because the height of the block depends on how
    // many there are.
    const std::vector<std::string> play{
        Concat("GamePlay LOOPs (Started): ", TarvoAnalytics::m_GameLoopCount),
        Concat("GamePlay LOOPs (Completed): ", TarvoAnalytics::m_GameLoopDone),
        Concat("GamePlay TIME spent: ", TarvoAnalytics::m_TimeSpentInGame, "s (",
               Util::TimeLeftToString(TarvoAnalytics::m_TimeSpentInGame), ")"),
        Concat("GamePlay HI-SCORE: ", number(Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore))),
    };
    const std::vector<std::string> standing{
        Concat("maxShark PROGRESSION: ", TarvoAnalytics::GetMaxSharkProgression()),
        Concat("CloudSave-Progress: ", TarvoAnalytics::CalculateGameProgress()),
        Concat("Player is: ", GameProgress::IAP_IsPayer() ? "(PAYER)" : "(NON-Payer)"),
    };
    // One block serves both columns, so it takes the larger count: four lines against three
    // reserve four rows.
    const Rect first =
        Gui::LayoutRect(line * static_cast<float>(std::max(play.size(), standing.size())), Gui::Style::None());
    column(first, 0, width / 2, play);
    column(first, width / 2, width / 2, standing);

    const SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    std::vector<std::string> basic;
    // Basic sharks are listed without the ShowsSharkInDebug filter that the novelty sharks go
    // through below.
    for (const SharkType type : SharkStats::basicTypes()) {
        const SharkProgress& progress = sharks.GetStats(type)->m_progress;
        std::string state;
        // The order of the tests matters: a shark that can't be bought yet is "locked" whatever
        // its play lock says. One that may be bought but isn't owned is "un-locked", and only with
        // both locks off are its levels shown.
        if (progress.buyLocked) {
            state = Concat(colorRed, "locked", colorEnd);
        } else if (progress.playLocked) {
            state = Concat(colorYellow, "un-locked", colorEnd);
        } else {
            // The growth is a fraction, shown as a percentage cut to a whole number: 0.379 gives
            // 37%.
            state = Concat(colorGreen, "Level: ", colorEnd, progress.sizeLevel, " (",
                           static_cast<int>(progress.currentLevelGrowth * 100), "%) [bite:", progress.biteLevel,
                           " spd:", progress.speedLevel, " bost:", progress.boostLevel, "]");
        }
        basic.push_back(Concat(EnumName(type), ": ", state));
    }
    std::vector<std::string> novelty;
    for (const SharkType type : SharkStats::noveltyTypes()) {
        if (!ShowsSharkInDebug(type)) continue;
        // The whole record is kept, not just the progress, because the line also shows the score
        // that unlocks the shark.
        const Ref<SharkStats::Stats> stats = sharks.GetStats(type);
        const SharkProgress& progress = stats->m_progress;
        // Same order of locks as for the basic sharks, but an owned shark reads "bought", without
        // its levels.
        std::string state = progress.buyLocked    ? Concat(colorRed, "locked", colorEnd)
                            : progress.playLocked ? Concat(colorYellow, "un-locked", colorEnd)
                                                  : Concat(colorGreen, "bought", colorEnd);
        novelty.push_back(
            Concat(EnumName(type), ": ", state, " (score: ", number(stats->UnlockSpecialSharkAtScore()), ")"));
    }
    // Reserved after the first block, so it lies below it; its height again follows the longer
    // list.
    const Rect second =
        Gui::LayoutRect(line * static_cast<float>(std::max(basic.size(), novelty.size())), Gui::Style::None());
    column(second, 0, width * 0.55f, basic);
    column(second, width * 0.55f, width * 0.55f, novelty);
}

// The login state and the id are asked from the server object in each pass, so the page follows a
// login or logout without being told. The callback of the login can therefore stay empty.
void PlatformDebug::DrawGameServer() {
    TarvoServer* server = TarvoServer::Instance();
    Gui::Label(Concat("Is Logged: ", ProgressTrueOrFalse(server->IsLogged())), mButtonStyle);
    // Authenticating this way is disabled in this edition: the press fails, and the next pass draws the page again.
    if (Gui::Button("AUTH", mButtonStyle))
        server->Auth([](TarvoServer::ServerError, Ref<TarvoServer::CloudSaveCredentials>) {}, false);
    Gui::Label(Concat("Tarvo-ID: ", server->GetUserID()), mButtonStyle);
    // Ends the login at once, without asking; the two labels above were drawn before the press and
    // change in the next pass.
    if (Gui::Button("LOGOUT", mButtonStyle)) server->Logout();
}

// Only shows the limits and has no control to change them. They are static members, so the page
// works without an instance of the manager.
void PlatformDebug::DrawRateMeInfo() {
    using Rules = GameInterstitialManager;
    Gui::Label(Concat("RateMinSurvivalTimeOfLastGame: ", Rules::m_rateMinSurvivalTimeOfLastGame));
    Gui::Label(Concat("RateMinDaysPlayed: ", Rules::m_rateMinDaysPlayed));
    Gui::Label(Concat("RateMinGameLoops: ", Rules::m_rateMinGameLoops));
    Gui::Label(Concat("RateMinSharkProgression: ", Rules::m_rateMinSharkProgression));
    Gui::Label(Concat("RateOnlyAfterHighScore: ", ProgressTrueOrFalse(Rules::m_rateOnlyAfterHighScore)));
    Gui::Label(Concat("RateNotAtGrinding: ", ProgressTrueOrFalse(Rules::m_rateNotAtGrinding)));
    Gui::Label(Concat("DaysSinceLastUpdate: ", Rules::m_daysSinceLastUpdateThreshold));
    Gui::Label(Concat("GameLoopsSinceLastUpdate: ", Rules::m_gameLoopsSinceLastUpdateThreshold));
    Gui::Label(Concat("RateMinGameLoopsToReask: ", Rules::m_rateMinGameLoopsToReask));
}
