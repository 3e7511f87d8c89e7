/*
 * Builds the story's triggers from JSON, steps through them one at a time and carries the messages
 * the story's parts send each other. Every GetGameEvents overload ends in the dictionary, where
 * triggers lie under their sku until ActivateGameEvent picks one as current or, while another is
 * current, as next. UpdateGameEvents runs the current trigger's actions once its conditions hold,
 * then moves the next one up. The end sku empties all of this for good and saves the game. The
 * message bus beside it keeps weak listener handles by event name and has no part in choosing
 * triggers.
 */
#include "liveops/gameevents/GameTriggersManager.h"

#include <unordered_set>

#include "app/boot/Rozu.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "liveops/gameevents/GameCondition.h"
#include "liveops/gameevents/GameTrigger.h"
#include "liveops/gameevents/IMessageListener.h"

namespace {

/// Stands for an action whose class the game does not have.
class UnknownGameAction : public IGameAction {
public:
    void DoGameAction() override {}
    void GetParameters(const ValueList& /*parameters*/) override {}
};

// The key joins kind and name, so a condition and an action of the same unknown name are logged
// separately, each once while the program runs.
void LogUnknownClassOnce(std::string_view kind, const std::string& name) {
    static std::unordered_set<std::string> logged;
    if (logged.insert(std::string(kind) + ":" + name).second)
        ZQ::LiveEvents.Log(Concat("Game triggers: no ", kind, " class '", name, "'; it does nothing"));
}

template <class T>
Ref<T> CreateByName(std::string_view kind, const Value& name) {
    const std::string className = name.IsString() ? name.AsString() : std::string();
    if (Ref<T> made = Tarvo::TarvoUtilities::GetInstance(className).As<T>()) return made;
    LogUnknownClassOnce(kind, className);
    return nullptr;
}

// An absent key and a value of another type both give null, so callers treat a malformed list as
// no list. The pointer leads into the given object and must not outlive it.
const ValueList* ListAt(const Value& object, std::string_view key) {
    const Value* found = object.Find(key);
    return found && found->IsList() ? &found->AsList() : nullptr;
}

Ref<GameTrigger> TriggerFromJson(const Value& object) {
    const Ref<GameTrigger> trigger = New<GameTrigger>();
    if (const ValueList* conditions = ListAt(object, "conditions")) {
        for (const Value& entry : *conditions) {
            Ref<GameCondition> condition = CreateByName<GameCondition>("condition", entry["conditionName"]);
            if (!condition) condition = New<GameCondition>();  // never holds
            if (const ValueList* parameters = ListAt(entry, "parameters")) condition->SetParameters(*parameters);
            trigger->AddCondition(condition);
        }
    }
    if (const ValueList* actions = ListAt(object, "actions")) {
        for (const Value& entry : *actions) {
            Ref<IGameAction> action = CreateByName<IGameAction>("action", entry["actionName"]);
            if (!action) action = New<UnknownGameAction>();
            if (const ValueList* parameters = ListAt(entry, "parameters")) action->GetParameters(*parameters);
            // The action learns its trigger after its parameters, so GetParameters cannot count on
            // the trigger being set.
            action->SetGameEvent(trigger);
            trigger->AddAction(action);
        }
    }
    const Value& sku = object["sku"];
    trigger->m_sku = sku.IsString() ? sku.AsString() : std::string();
    return trigger;
}

}  // namespace

// A missing file is passed over silently and unreadable text is logged; either way the triggers
// loaded before stay as they are.
void GameTriggersManager::GetGameEvents(std::string_view fileName) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(fileName);
    if (!file) return;
    const std::optional<Value> json = Json::TryParse(file->text);
    if (!json) {
        ZQ::LiveEvents.Log(Concat("Game triggers: '", fileName, "' is no JSON"));
        return;
    }
    if (const ValueList* triggers = ListAt(*json, "GameTriggers")) GetGameEvents(*triggers);
}

void GameTriggersManager::GetGameEvents(const ValueList& triggers) {
    // A later trigger with the same sku replaces the earlier one in the dictionary, but a trigger
    // already current or next is held by its own reference and stays in its slot.
    for (const Ref<GameTrigger>& trigger : FromJson(triggers))
        m_gameEventsDictionary.insert_or_assign(trigger->m_sku, trigger);
}

void GameTriggersManager::GetGameEvents(const std::vector<ValueMap>& triggers) {
    ValueList list;
    for (const ValueMap& trigger : triggers) list.push_back(Value(trigger));
    GetGameEvents(list);
}

std::vector<Ref<GameTrigger>> GameTriggersManager::FromJson(const ValueList& triggers) {
    std::vector<Ref<GameTrigger>> result;
    for (const Value& object : triggers) result.push_back(TriggerFromJson(object));
    return result;
}

void GameTriggersManager::ActivateGameEvent(std::string_view sku) {
    if (sku == ID_END_OF_TRIGGERS) {
        // The conditions are not destroyed: they stop listening as they go, since the bus holds them weakly.
        m_gameEventsDictionary.clear();
        m_currentGameTrigger = nullptr;
        m_nextGameTrigger = nullptr;
        mTriggersEnded = true;
        Rozu::SaveGame();
        return;
    }
    const auto found = m_gameEventsDictionary.find(sku);
    if (found == m_gameEventsDictionary.end()) return;
    // A running trigger is not replaced on the spot; the new one waits for UpdateGameEvents. The
    // waiting slot holds one trigger: with A current, activating B and then C before the next
    // update leaves C waiting.
    if (m_currentGameTrigger) {
        m_nextGameTrigger = found->second;
    } else {
        m_currentGameTrigger = found->second;
    }
}

std::optional<std::string> GameTriggersManager::GetCurrentGameTriggerSku() const {
    if (m_currentGameTrigger) return m_currentGameTrigger->m_sku;
    if (mTriggersEnded) return std::string(ID_END_OF_TRIGGERS);
    return std::nullopt;
}

void GameTriggersManager::UpdateGameEvents() {
    if (mTriggersEnded) return;
    // The local reference keeps the trigger alive through DoActions, even if an action activates
    // the end sku and the manager lets go of it.
    if (const Ref<GameTrigger> current = m_currentGameTrigger; current && current->ConditionsCompleted())
        current->DoActions();
    // Checked after the actions, so a trigger they activate takes over in this same update. If
    // they ended the story instead, the slot is empty and nothing more happens.
    if (!m_nextGameTrigger) return;
    if (m_currentGameTrigger) {
        m_gameEventsDictionary.erase(m_currentGameTrigger->m_sku);
        m_currentGameTrigger->Destroy();
    }
    m_currentGameTrigger = std::exchange(m_nextGameTrigger, nullptr);
}

void GameTriggersManager::AddListener(std::string_view eventName, Handle<IMessageListener> listener) {
    auto found = m_messageListeners.find(eventName);
    if (found == m_messageListeners.end())
        found = m_messageListeners.emplace(std::string(eventName), std::vector<Handle<IMessageListener>>()).first;
    // Listeners that died without removing themselves are dropped here, when someone else joins
    // the same event. A listener added twice is kept twice, and RemoveListener takes out one entry
    // a call.
    std::erase_if(found->second, [](const Handle<IMessageListener>& held) { return !held; });
    found->second.push_back(std::move(listener));
}

void GameTriggersManager::RemoveListener(std::string_view eventName, Handle<IMessageListener> listener) {
    const auto found = m_messageListeners.find(eventName);
    if (found == m_messageListeners.end()) return;
    std::vector<Handle<IMessageListener>>& listeners = found->second;
    if (const auto at = std::ranges::find(listeners, listener); at != listeners.end()) listeners.erase(at);
    if (listeners.empty()) m_messageListeners.erase(found);
}

void GameTriggersManager::BroadCast(std::string_view eventName, const std::vector<Argument>& data) {
    const auto first = m_messageListeners.find(eventName);
    if (first == m_messageListeners.end()) return;
    // Going from the end to the start means that a listener removing itself shifts only entries
    // already visited. With three listeners, if the one at index 2 leaves, indexes 1 and 0 still
    // name the same two.
    for (size_t index = first->second.size(); index-- > 0;) {
        // A listener may remove itself or others; the list is looked up again each time.
        const auto found = m_messageListeners.find(eventName);
        if (found == m_messageListeners.end()) return;
        if (index >= found->second.size()) continue;
        const Handle<IMessageListener> listener = found->second[index];
        if (listener) listener->OnBroadcastMessage(eventName, data);
    }
}
