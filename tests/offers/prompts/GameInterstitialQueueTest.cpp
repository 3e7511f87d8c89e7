/*
 * Exercises the prompt queue on its own, without the game or real popups. The fixture registers
 * display routines that record a prompt's ID and data and keep its dismiss callback, so a prompt
 * counts as on screen until the test calls that callback. Tests add prompts, ask for the next one
 * and watch the queue's contents, its processing state and the caller's completion callback. The
 * last test carries the queue through its saved form.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "offers/prompts/GameInterstitialQueue.h"
#include "support/Testing.h"

namespace {

using Prompt = GameInterstitialQueue::GameInterstitial;

/// A queue whose prompts show by writing their id down, and go when the test says so.
class PromptQueue : public testing::Test {
protected:
    PromptQueue() {
        for (const char* kind : {"a", "b", "A", "Once", "Kept"}) {
            queue.RegisterDisplayInterstitialDelegate(
                kind, [this](const Prompt& prompt, const Ref<GameInterstitialQueue::CancelToken>&,
                             Action<std::string> dismiss) {
                    shown.push_back(prompt.ID);
                    data = prompt.Data;
                    // Kept rather than called, which holds the prompt open. The parameter hides
                    // the member of the same name, hence the explicit this.
                    this->dismiss = std::move(dismiss);
                });
        }
    }

    /// Shows the next prompt and lets it go at once; the id shown, or empty.
    std::string ShowNext() {
        const size_t before = shown.size();
        bool completed = false;
        queue.TryDisplayNextInterstitial(false, {kNoOwner, [&completed] { completed = true; }});
        if (shown.size() == before) return {};
        EXPECT_FALSE(completed) << "the prompt is still on screen";
        // The callback is moved out before it runs, so the member is already empty and a finished
        // prompt cannot be dismissed twice. It must run before this method returns, because the
        // completion lambda refers to a local.
        std::exchange(dismiss, {})("Closed");
        EXPECT_TRUE(completed);
        return shown.back();
    }

    GameInterstitialQueue queue;
    std::vector<std::string> shown;
    std::optional<Value> data;
    Action<std::string> dismiss;
};

TEST_F(PromptQueue, TheHighestPriorityGoesFirstThenTheIdInAnyLetterCase) {
    // Added out of order on purpose. 2000 goes first and -1 last; the two at 100 are settled by
    // ID, so A_y precedes b_x although b_x was added earlier. The final empty string shows the
    // queue has run out.
    queue.AddInterstitialToQueue(Prompt("a", "low", -1));
    queue.AddInterstitialToQueue(Prompt("b", "x", 100));
    queue.AddInterstitialToQueue(Prompt("A", "y", 100));
    queue.AddInterstitialToQueue(Prompt("a", "high", 2000));
    for (const char* id : {"a_high", "A_y", "b_x", "a_low", ""}) EXPECT_EQ(ShowNext(), id);
}

TEST_F(PromptQueue, FlagsDecideWhetherAPromptJoinsAgain) {
    queue.AddInterstitialToQueue(Prompt("a", "one", 0, false, false, /*onlyOneInQueue=*/true));
    queue.AddInterstitialToQueue(Prompt("a", "one", 0, false, false, /*onlyOneInQueue=*/true));
    queue.AddInterstitialToQueue(Prompt("b", "twice"));
    queue.AddInterstitialToQueue(Prompt("b", "twice"));
    EXPECT_EQ(queue.Queue().size(), 3U);

    queue.AddInterstitialToQueue(Prompt("Once", "x", 10, /*onlyDisplayOnce=*/true));
    // Priority 10 brings it ahead of the three prompts already waiting, so those three are what
    // remains.
    EXPECT_EQ(ShowNext(), "Once_x");
    queue.AddInterstitialToQueue(Prompt("Once", "x", 10, /*onlyDisplayOnce=*/true));
    EXPECT_EQ(queue.Queue().size(), 3U) << "seen in this session";
    // Loading an empty map clears the record of what was seen in the session but leaves the three
    // waiting prompts, so the new one makes four.
    queue.Load(Value::NewMap());
    queue.AddInterstitialToQueue(Prompt("Once", "x", 10, /*onlyDisplayOnce=*/true));
    EXPECT_EQ(queue.Queue().size(), 4U) << "a loaded save forgets what was not persistent";
}

TEST_F(PromptQueue, OnePromptAtATimeAndTheCallerHearsWhenItGoes) {
    int completions = 0;
    const Action<> count{kNoOwner, [&completions] { ++completions; }};
    // With an empty queue the result is false, yet the callback still runs, so a caller waiting on
    // it is not left hanging.
    EXPECT_FALSE(queue.TryDisplayNextInterstitial(false, count));
    EXPECT_EQ(completions, 1) << "nothing to show";

    queue.AddInterstitialToQueue(Prompt("a", "first"));
    queue.AddInterstitialToQueue(Prompt("b", "second"));
    EXPECT_TRUE(queue.TryDisplayNextInterstitial(false, count));
    // Refused because a_first is still open. Unlike the empty case, this attempt does not run its
    // callback, so the count stays at 1 until the dismissal.
    EXPECT_FALSE(queue.TryDisplayNextInterstitial(false, count));
    EXPECT_TRUE(queue.IsProcessing());
    EXPECT_EQ(completions, 1);
    std::exchange(dismiss, {})("Closed");
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(queue.IsProcessing());
    // Dismissing one prompt does not open the next; b_second waits for another display call.
    EXPECT_EQ(queue.Queue().size(), 1U);
}

TEST_F(PromptQueue, AKindWithoutARoutineOrRefusedByItsValidatorIsSkippedAndStays) {
    ExpectError("No DisplayInterstitialDelegate found for interstitialId: unknown_x");
    bool allowed = false;
    queue.RegisterDisplayInterstitialDelegate(
        "checked",
        [this](const Prompt& prompt, const Ref<GameInterstitialQueue::CancelToken>&, Action<std::string> done) {
            shown.push_back(prompt.ID), done("Closed");
        },
        [&allowed] { return allowed; });
    queue.AddInterstitialToQueue(Prompt("unknown", "x", 50));
    queue.AddInterstitialToQueue(Prompt("checked", "y", 40));
    queue.AddInterstitialToQueue(Prompt("a", "z", 30));
    // Priorities 50 and 40 are passed over, one for lack of a routine and one refused by its
    // validator, and 30 is shown.
    EXPECT_EQ(ShowNext(), "a_z");
    allowed = true;
    EXPECT_TRUE(queue.TryDisplayNextInterstitial(false, {}));
    EXPECT_EQ(shown.back(), "checked_y") << "it went at once";
    EXPECT_FALSE(queue.IsProcessing());
    ASSERT_EQ(queue.Queue().size(), 1U);
    EXPECT_EQ(queue.Queue().front().ID, "unknown_x");
}

TEST_F(PromptQueue, TheSaveKeepsPersistentPromptsWithTheirDataAndWhatWasSeen) {
    const Value extra = Json::Parse(R"({"sharkType": "ice"})");
    queue.AddInterstitialToQueue(
        Prompt("Kept", "later", 5, /*onlyDisplayOnce=*/false, /*persistent=*/true, false, extra));
    queue.AddInterstitialToQueue(Prompt("Once", "seen", 9, /*onlyDisplayOnce=*/true, /*persistent=*/true));
    queue.AddInterstitialToQueue(Prompt("a", "session", 1));
    EXPECT_EQ(ShowNext(), "Once_seen");
    const Value saved = queue.Save();
    // The shown prompt survives as a viewed ID, the waiting persistent one as a full record, and
    // the session prompt not at all. Entries are keyed by their index as text, beside a Count.
    EXPECT_EQ(saved, Json::Parse(R"({
        "Interstitials": {"Count": 1, "0": {"TypeID": "Kept", "ContextID": "later", "Priority": 5,
                                            "Data": {"sharkType": "ice"}, "OnlyDisplayOnce": false}},
        "ViewedInterstitialIDs": {"Count": 1, "0": "Once_seen"}})"));

    GameInterstitialQueue restored;
    restored.Load(Json::Parse(Json::Write(saved)));
    ASSERT_EQ(restored.Queue().size(), 1U);
    // The record has no field for this flag; a prompt that comes from a save is persistent by that
    // very fact.
    EXPECT_TRUE(restored.Queue().front().Persistent);
    EXPECT_EQ(restored.PersistentViewedIDs(), std::vector<std::string>{"Once_seen"});
    restored.AddInterstitialToQueue(Prompt("Once", "seen", 9, true, true));
    EXPECT_EQ(restored.Queue().size(), 1U) << "seen for good";
    EXPECT_EQ(restored.Queue().front().ToString(), "Kept_later\n(Prio:5, OnlyDisplayOnce:False, Persistent:True)");

    queue.Load(saved);
    EXPECT_EQ(ShowNext(), "Kept_later");
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["sharkType"].AsString(), "ice");
    // Count promises two entries, but there is a single empty one; such a save raises an
    // exception.
    EXPECT_THROW(queue.Load(Json::Parse(R"({"Interstitials": {"Count": 2, "0": {}}})")), std::exception);
}

}  // namespace
