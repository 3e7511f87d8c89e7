// The pages of the timed events: the live events, the collectables, the battle pass and the gacha's cheat reward.

#include <cmath>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/utilities/MyUtils.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/collectables/Collectable.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/liveevents/LiveEventsManager.h"

namespace Gui = engine::ImmediateGui;
using engine::Color;

namespace {

// Draws each control and handles its press in the same statement: a button call returns true in
// the pass where it is pressed, and the code behind it then acts at once on the live manager.
// Captions are built before their button is drawn, so a change made by a press shows in the next
// pass. The four draw methods don't call each other; each fetches its own manager and reads its
// data again. The gacha choice and the fake users switch live in members of the panel, which carry
// them from one pass to the next.
constexpr Color kGachaUnselected{1, 1, 1, 1};
// The channels are fractions of one, so byte values are divided by 255: 235 becomes about 0.92 and
// 4 about 0.016, which gives a yellow.
constexpr Color kGachaSelected{1, 235.0f / 255, 4.0f / 255, 1};

}  // namespace

void PlatformDebug::DrawLiveEvents() {
    Tarvo::LiveEventsManager* manager = Tarvo::LiveEventsManager::Instance();
    Gui::Label(Concat("Current State: ", EnumName(manager->GetState())), mButtonStyle);
    if (Gui::Button(Concat("Add FAKE users in Leaderboard : ", mLiveEventsLeaderboardFakeUsers ? "YES" : "NO"),
                    mButtonStyle)) {
        mLiveEventsLeaderboardFakeUsers = !mLiveEventsLeaderboardFakeUsers;
    }
    if (Gui::Button("Download LiveEvents", mButtonStyle)) manager->RequestLiveEvents();
    if (Gui::Button("Populate LiveEvents", mButtonStyle)) manager->PopulateWithCachedOrDownloadedLiveEvents();
    if (Gui::Button("Post SCORE", mButtonStyle)) manager->PostAllDirtyScores([](bool) {}, true);
    if (Gui::Button("Request Leaderboards", mButtonStyle)) manager->OpenLeaderboardsPopup(true, nullptr);
    if (Gui::Button("Request Rewards", mButtonStyle)) manager->CheckForLiveEventRewardPopup();
    manager->OnGUI();
}

// Draws nothing until both the Rozu instance and its collectables manager exist. One time is taken
// for the whole pass, so the countdowns of all collectables and items are measured against the
// same moment.
void PlatformDebug::DrawCollectables() {
    if (!Rozu::_Instance || !Rozu::_Instance->_CollectablesManager) return;
    CollectablesManager& manager = *Rozu::_Instance->_CollectablesManager;
    const DateTime now = DateTime::Now();
    // Truncation is toward zero on both sides, so a start 0.4 seconds away counts as 0 and already
    // reads as running.
    const auto wholeSeconds = [](TimeSpan span) { return static_cast<int>(std::trunc(span.TotalSeconds())); };
    for (const Ref<Collectable>& collectable : manager.AllCollectables()) {
        // An empty name in the record marks a collectable without an active event; it gets one
        // line and neither the items nor the buttons below.
        const Collectable::DebugStruct record = collectable->GetDebugData();
        if (record.collectable.empty()) {
            Gui::Label("No Collectables active!");
            continue;
        }
        Gui::Label(Concat("CollectableName: ", collectable->m_name));
        // The sign picks the wording and the absolute value gives the length. A start 90 seconds
        // ahead yields -90, which reads "Will Start at" with 90 seconds; a start 90 seconds ago
        // reads "Running since" with the same length.
        const int sinceStart = wholeSeconds(now - record.startTime);
        Gui::Label(Concat(sinceStart < 0 ? "Will Start at: " : "Running since: ", record.startTime.ToString("d"), " ",
                          MyUtils::secondsToReadable(std::abs(sinceStart))));
        // Subtracted the other way round from the start above, so here a negative value means the
        // expiry has passed.
        const int untilExpiry = wholeSeconds(record.expireTime - now);
        Gui::Label(Concat(untilExpiry < 0 ? "Expired since: " : "Running until: ", record.expireTime.ToString("d"), " ",
                          MyUtils::secondsToReadable(std::abs(untilExpiry))));
        Gui::Label(
            Concat("Total Duration: ", MyUtils::secondsToReadable(wholeSeconds(record.expireTime - record.startTime))));
        Gui::Label(Concat("Interval steps: ", MyUtils::secondsToReadable(record.intervalSeconds)));
        for (size_t index = 0; index < collectable->m_itemsList.size(); ++index) {
            const Collectable::Item& item = collectable->m_itemsList[index];
            std::string status;
            // Collected is tested first, then ready; the time is worked out only for an item that
            // is neither.
            if (manager.IsCollectableItemCollected(collectable->m_name, item.sku)) {
                status = "COLLECTED!";
            } else if (manager.IsCollectableItemReadyToBeSpawned(collectable->m_name, item.sku)) {
                status = "ready TO BE collected!";
            } else {
                // Item n opens n intervals after the start. With an interval of 3600 seconds and a
                // start 1800 seconds ago, item 1 gives -1800 + 3600 = 1800 seconds to wait, while
                // item 0 gives -1800: its time has come, so it is held back by something other
                // than the clock.
                const int wait =
                    wholeSeconds(record.startTime - now) + static_cast<int>(index) * record.intervalSeconds;
                status = wait < 0 ? std::string("ready BUT waitting previous collect!")
                                  : Concat("ready AT ", MyUtils::secondsToReadable(wait));
            }
            Gui::Label(Concat("#", index + 1, ": ", item.sku, ": ", status));
        }
        // The button call stands first in the condition so that the button is drawn even when
        // nothing is left to collect. The count of collected items doubles as the index of the
        // next one: with five items, 0 to 4 are accepted and 5 makes the press do nothing.
        if (Gui::Button("Collect next item") && record.itemsCollected >= 0 &&
            record.itemsCollected < static_cast<int>(collectable->m_itemsList.size())) {
            manager.OnCollectableCollected(collectable->m_itemsList[static_cast<size_t>(record.itemsCollected)].type);
        }
        Gui::SameLine();
        // Neither reset passes the collectable of this row; the flag alone tells the two calls
        // apart.
        if (Gui::Button("RESET current")) manager.ResetAllCollectables(true);
        Gui::SameLine();
        if (Gui::Button("RESET ALL")) manager.ResetAllCollectables(false);
    }
}

// Without a current event the page stays empty. The edits below write straight into the event's
// fields, so they take effect without going through the manager.
void PlatformDebug::DrawBattlePass() {
    const Ref<BattlePassEvent> event = BattlePassManager::Instance()->GetCurrentEvent();
    if (!event) return;
    Gui::Label(Concat("Sku: ", event->m_sku));
    Gui::Label(Concat("StartDate: ", event->m_startDate.ToString()));
    Gui::Label(Concat("EndDate: ", event->m_endDate.ToString()));
    Gui::Label(Concat("Items to collect per inverval: ", event->m_tokensToCollectPerInterval));
    Gui::Label(Concat("Max storage: ", event->m_maxTokensStorage));
    Gui::Label(Concat("Current storage: ", event->GetCurrentTokensAvailable()));
    Gui::Label(Concat("Next Token in: ", event->GetTimeIntervalLeftToGetToken()));
    Gui::Label(Concat("Items Collected: ", event->m_totalTokensCollected, "/", event->m_tokensPerLevel));

    // The limit is tested after the button call, so the button stays visible with a full storage
    // and the press is simply ignored. Removing a token is guarded the same way at zero.
    if (Gui::Button("Add Token to Storage") && event->m_tokensAvailable < event->m_maxTokensStorage) {
        ++event->m_tokensAvailable;
    }
    Gui::SameLine();
    if (Gui::Button("Remove Toke From Storage") && event->m_tokensAvailable > 0) --event->m_tokensAvailable;
    Gui::SameLine();
    if (Gui::Button("Collect Token")) {
        // Collecting needs at least one token available; otherwise the press only logs an error
        // and leaves the event untouched.
        if (event->GetCurrentTokensAvailable() < 1) {
            engine::Log::Error("QC!! You don't have enough token. Add them to storage.");
        } else {
            event->CollectableCollected(false);
        }
    }
    Gui::SameLine();
    if (Gui::Button("Reset Collected Parts")) {
        // The storage is emptied and the time stamp for new tokens moves to now in the same press;
        // the total of collected tokens is not changed here.
        event->m_tokensAvailable = 0;
        event->m_newTokensSince = DateTime::Now();
    }
    Gui::SameLine();
    if (Gui::Button("Reset All")) {
        event->CheatResetAll();
        // The menu's sharks are already built, so each one present has its accessories attached
        // again after the reset. Both the carousel and a single menu shark may be absent, and are
        // then skipped.
        if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance()) {
            for (const SharkType type : SharkStats::basicTypes()) {
                if (const Handle<Menu_Shark> shark = carousel->GetMenuShark(type)) shark->AttachAccessories();
            }
        }
        // The purchase flags are cleared before the save, so the save comes after the last change
        // of the reset.
        event->m_premiumBattlePassBought = false;
        event->m_fastPassBought = false;
        Rozu::SaveGame();
    }

    // Makes eight buttons, from 10 to 80 tokens, on one line; the first one skips SameLine and so
    // begins that line.
    for (int tokens = 10; tokens <= 80; tokens += 10) {
        if (tokens > 10) Gui::SameLine();
        if (!Gui::Button(Concat("Collect ", tokens, " Tokens"))) continue;
        for (int step = 0; step < tokens; ++step) {
            // Each step puts in the token that it then collects, so the press works with an empty
            // storage and does not test the storage limit. "Collect 30 Tokens" runs this pair 30
            // times, and passes true where the single collect above passes false.
            ++event->m_tokensAvailable;
            event->CollectableCollected(true);
        }
    }

    // A copy of the skin's button style, so that the fixed width does not spread to other buttons.
    Gui::Style wide = Gui::GetSkin().button;
    wide.fixedWidth = 250;
    if (Gui::Button("Buy BP", wide)) BattlePassManager::Instance()->CheatBuyBattlePass(false);
    Gui::SameLine();
    if (Gui::Button("Buy Fast BP", wide)) BattlePassManager::Instance()->CheatBuyBattlePass(true);
}

void PlatformDebug::DrawGacha() {
    GachaManager* gacha = GachaManager::Instance();
    if (!gacha->Enabled) return;
    // The style is a member shared by the buttons, so its text colour is set before each one;
    // otherwise a button would take the colour of the one before it.
    mButtonStyle.textColor = m_gachaSelected == 0 ? kGachaSelected : kGachaUnselected;
    if (Gui::Button("None", mButtonStyle)) {
        m_cheatGachaReward = nullptr;
        m_gachaSelected = 0;
    }
    for (size_t index = 0; index < gacha->m_rewards.size(); ++index) {
        const Ref<GachaManager::Reward>& reward = gacha->m_rewards[index];
        // Positions start at 1 because 0 stands for "None": the reward at index 2 is remembered as
        // 3.
        const int position = static_cast<int>(index) + 1;
        mButtonStyle.textColor = m_gachaSelected == position ? kGachaSelected : kGachaUnselected;
        // Only these two rewards show an amount, as in "Coins X 500"; the others are named by
        // their sku alone.
        const bool counted = reward->m_sku == "Coins" || reward->m_sku == "Gems";
        Gui::SameLine();
        if (Gui::Button(counted ? Concat(reward->m_sku, " X ", reward->m_amount) : reward->m_sku, mButtonStyle)) {
            // Position and reward must change together: the position decides which button is
            // highlighted, the reward is what the cheat holds. "None" clears both.
            m_gachaSelected = position;
            m_cheatGachaReward = reward;
        }
    }
}
