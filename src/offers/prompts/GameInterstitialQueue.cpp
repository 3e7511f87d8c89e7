/*
 * Keeps waiting prompts sorted by priority and shows them one at a time.
 * TryDisplayNextInterstitial walks the list until an entry has a registered routine and passes its
 * validator, if it has one. From then on m_processingQueue refuses further shows until the routine
 * runs its callback, which reports the view, removes the entry and frees the queue. Routines must
 * therefore be registered before their prompts can show, and must always answer. Save and Load
 * carry over persistent entries and the views of persistent prompts.
 */
#include "offers/prompts/GameInterstitialQueue.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Text.h"
#include "foundation/logging/ZQ.h"
#include "save/PersistenceUtils.h"

namespace {

using GameInterstitial = GameInterstitialQueue::GameInterstitial;

bool IsListedID(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The ID is left out because the constructor rebuilds it from type and context. Data is written
// only when there is some, and LoadedPrompt accepts its absence.
Value SavedPrompt(const GameInterstitial& interstitial) {
    const Value saved = Value::NewMap();
    saved.Set("TypeID", interstitial.TypeID);
    saved.Set("ContextID", interstitial.ContextID);
    saved.Set("Priority", interstitial.Priority);
    if (interstitial.Data) saved.Set("Data", *interstitial.Data);
    saved.Set("OnlyDisplayOnce", interstitial.OnlyDisplayOnce);
    return saved;
}

/// A stored prompt is persistent, since only persistent ones are stored.
GameInterstitial LoadedPrompt(const Value& saved) {
    saved.AsMap();
    std::optional<Value> data;
    if (const Value* stored = saved.Find("Data")) data = *stored;
    // OnlyOneInQueue is not stored and comes back as false. Doubles are still caught, since
    // AddInterstitialToQueue tests the flag of the new entry, not of those waiting.
    return GameInterstitial(saved.At("TypeID").ToString(), saved.At("ContextID").ToString(),
                            saved.At("Priority").ToInt(), saved.At("OnlyDisplayOnce").ToBool(),
                            /*persistent=*/true, /*onlyOneInQueue=*/false, std::move(data));
}

}  // namespace

// ID is built from the members because the parameters have been moved from by then. Members are
// initialised in the order of their declaration, so TypeID and ContextID must stay declared before
// ID.
GameInterstitial::GameInterstitial(std::string typeID, std::string contextID, int priority, bool onlyDisplayOnce,
                                   bool persistent, bool onlyOneInQueue, std::optional<Value> data)
    : TypeID(std::move(typeID)),
      ContextID(std::move(contextID)),
      ID(TypeID + "_" + ContextID),
      Priority(priority),
      Data(std::move(data)),
      OnlyDisplayOnce(onlyDisplayOnce),
      Persistent(persistent),
      OnlyOneInQueue(onlyOneInQueue) {}

// A negative result means this prompt goes first. Priority 2000 comes before 100, and equal
// priorities are ordered by ID without regard to case.
int GameInterstitial::CompareTo(const GameInterstitial& other) const {
    if (Priority != other.Priority) return Priority > other.Priority ? -1 : 1;
    return Text::ToLower(ID).compare(Text::ToLower(other.ID));
}

std::string GameInterstitial::ToString() const {
    return Format("{0}\n(Prio:{1}, OnlyDisplayOnce:{2}, Persistent:{3})", ID, Priority, OnlyDisplayOnce, Persistent);
}

void GameInterstitialQueue::RegisterDisplayInterstitialDelegate(
    const std::string& interstitialId, DisplayInterstitialDelegate displayInterstitialDelegate,
    ValidateInterstitialDelegate validateInterstitialDelegate) {
    // The first registration wins; to replace a routine, unregister it first. The key is matched
    // against a prompt's TypeID, not its full ID, so one routine serves all contexts of a type.
    if (m_displayInterstitialDelegates.contains(interstitialId) ||
        m_validateInterstitialDelegates.contains(interstitialId))
        return;
    if (validateInterstitialDelegate)
        m_validateInterstitialDelegates.emplace(interstitialId, std::move(validateInterstitialDelegate));
    m_displayInterstitialDelegates.emplace(interstitialId, std::move(displayInterstitialDelegate));
}

void GameInterstitialQueue::UnregisterDisplayInterstitialDelegate(const std::string& interstitialId) {
    m_displayInterstitialDelegates.erase(interstitialId);
    m_validateInterstitialDelegates.erase(interstitialId);
}

bool GameInterstitialQueue::IsQueued(const std::string& id) const {
    return std::ranges::any_of(m_interstitialQueue, [&id](const GameInterstitial& queued) { return queued.ID == id; });
}

// Views of persistent prompts are saved, while the others are forgotten at the next Load.
bool GameInterstitialQueue::WasViewed(const std::string& id) const {
    return IsListedID(m_persistentViewedInterstitialIDs, id) || IsListedID(m_nonPersistentViewedInterstitialIDs, id);
}

// OnlyOneInQueue looks only at what is waiting, while OnlyDisplayOnce also turns down prompts
// already seen. An entry with neither flag can wait several times over.
void GameInterstitialQueue::AddInterstitialToQueue(GameInterstitial interstitial) {
    if (interstitial.OnlyOneInQueue && IsQueued(interstitial.ID)) return;
    if (interstitial.OnlyDisplayOnce && (WasViewed(interstitial.ID) || IsQueued(interstitial.ID))) return;
    m_interstitialQueue.push_back(std::move(interstitial));
    Sort();
}

// The stable sort keeps prompts that compare equal in the order in which they were added.
void GameInterstitialQueue::Sort() {
    std::ranges::stable_sort(m_interstitialQueue,
                             [](const GameInterstitial& a, const GameInterstitial& b) { return a.CompareTo(b) < 0; });
}

// True means that a routine was started, not that the player has answered. When nothing can be
// shown, completeCallback runs before the return; when a prompt is already being handled, it does
// not run at all.
bool GameInterstitialQueue::TryDisplayNextInterstitial(bool force, Action<> completeCallback) {
    if (m_processingQueue) return false;
    // Set before any routine starts, because a routine may answer at once. Set afterwards, it
    // would undo the release made in the callback and block the queue for good.
    m_processingQueue = true;
    // A copy: the queue may change while a prompt is shown.
    const std::vector<GameInterstitial> waiting = m_interstitialQueue;
    for (const GameInterstitial& interstitial : waiting) {
        const std::string id = interstitial.ID;
        const Action<std::string> dismissed{this, [this, id, completeCallback](const std::string&) {
                                                // Searched again by ID, since the live queue may
                                                // have changed while the prompt was up. An entry
                                                // that is already gone is no error.
                                                const auto shown =
                                                    std::ranges::find(m_interstitialQueue, id, &GameInterstitial::ID);
                                                if (shown != m_interstitialQueue.end())
                                                    m_interstitialQueue.erase(shown);
                                                // Released before completeCallback, so that callback
                                                // can ask for the next prompt straight away.
                                                m_processingQueue = false;
                                                completeCallback();
                                            }};
        // Prompts passed over here stay in the queue and are tried again next time.
        if (TryDisplayInterstitial(interstitial, force, dismissed)) return true;
    }
    m_processingQueue = false;
    completeCallback();
    return false;
}

bool GameInterstitialQueue::TryDisplayInterstitial(const GameInterstitial& interstitial, bool /*force*/,
                                                   Action<std::string> dismissCallback) {
    const auto display = m_displayInterstitialDelegates.find(interstitial.TypeID);
    if (display == m_displayInterstitialDelegates.end()) {
        ZQ::GameInterstitial.Error(
            Concat("No DisplayInterstitialDelegate found for interstitialId: ", interstitial.ID));
        return false;
    }
    const auto validate = m_validateInterstitialDelegates.find(interstitial.TypeID);
    // A type without a validator counts as valid.
    if (validate != m_validateInterstitialDelegates.end() && !validate->second()) return false;
    // The prompt and its token are set before the routine runs: an immediate answer clears them
    // again, and setting them later would leave a finished prompt marked as current.
    m_currentInterstitial = interstitial;
    m_currentInterstitialCancelToken = New<CancelToken>();
    // The callback can run long after the caller's list is gone, so it keeps its own copy.
    const GameInterstitial shown = interstitial;
    const DisplayInterstitialDelegate routine = display->second;  // registrations may change while it runs
    routine(shown, m_currentInterstitialCancelToken,
            {this, [this, shown, dismissCallback](const std::string& result) {
                 m_currentInterstitial.reset();
                 m_currentInterstitialCancelToken = nullptr;
                 // Only display-once prompts need to be remembered, as WasViewed is asked for no
                 // others.
                 if (shown.OnlyDisplayOnce) {
                     (shown.Persistent ? m_persistentViewedInterstitialIDs : m_nonPersistentViewedInterstitialIDs)
                         .push_back(shown.ID);
                 }
                 TarvoAnalytics::ReportViewedInterstitial(shown.TypeID, shown.ContextID, result);
                 dismissCallback(result);
             }});
    return true;
}

// Marks the token that the routine was given; with no prompt showing it does nothing. The queue
// stays busy until the routine runs its callback.
void GameInterstitialQueue::CancelCurrentInterstitial() {
    if (!m_currentInterstitial || !m_currentInterstitialCancelToken) return;
    m_currentInterstitialCancelToken->Cancelled = true;
    AddInterstitialToQueue(*m_currentInterstitial);
}

Value GameInterstitialQueue::Save() const {
    std::vector<GameInterstitial> persistent;
    std::ranges::copy_if(m_interstitialQueue, std::back_inserter(persistent), &GameInterstitial::Persistent);
    const Value saved = Value::NewMap();
    saved.Set("Interstitials", PersistenceUtils::SerializeList(persistent, &SavedPrompt));
    saved.Set("ViewedInterstitialIDs",
              PersistenceUtils::SerializeList(m_persistentViewedInterstitialIDs,
                                              [](const std::string& id) { return Value(id); }));
    return saved;
}

// A missing key leaves the matching list as it was. A stored list replaces the whole queue,
// including entries that were not persistent.
void GameInterstitialQueue::Load(const Value& data) {
    if (const Value* stored = data.Find("Interstitials")) {
        // Needs no sort: each add sorts the queue, and Save keeps that order when it picks out the
        // persistent entries.
        m_interstitialQueue = PersistenceUtils::DeserializeList(*stored, &LoadedPrompt);
    }
    if (const Value* stored = data.Find("ViewedInterstitialIDs"))
        m_persistentViewedInterstitialIDs =
            PersistenceUtils::DeserializeList(*stored, [](const Value& id) { return id.AsString(); });
    m_nonPersistentViewedInterstitialIDs.clear();
}
