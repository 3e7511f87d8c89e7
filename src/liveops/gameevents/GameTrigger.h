#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

class GameCondition;
class IGameAction;

/// One step of a game event's story: it waits until all its conditions hold, then runs its actions.
class GameTrigger : public Object {
public:
    virtual void Setup() {}

    void AddCondition(Ref<GameCondition> condition);
    void AddAction(Ref<IGameAction> action);
    /// True without conditions; otherwise asked in order, stopping at the first that does not hold.
    bool ConditionsCompleted() const;
    void DoActions();
    void CheckConditions();
    /// Lets the listening conditions stop listening, and drops both lists.
    void Destroy();

    std::string m_sku;
    std::optional<std::vector<Ref<GameCondition>>> m_gameConditions;
    std::optional<std::vector<Ref<IGameAction>>> m_gameActions;
};

/// What a trigger does once its conditions hold. The actions are made by their class name from the trigger file.
class IGameAction : public Object {
public:
    virtual void DoGameAction() = 0;
    /// Takes the parameters of the file, by position.
    virtual void GetParameters(const ValueList& parameters) = 0;

    /// The trigger that owns the action.
    const Handle<GameTrigger>& GameEvent() const { return m_gameEvent; }
    void SetGameEvent(Handle<GameTrigger> trigger) { m_gameEvent = std::move(trigger); }

private:
    Handle<GameTrigger> m_gameEvent;
};

/// A trigger file's parameter read through its text form: a number, a text holding it and a boolean all do. An absent
/// or unreadable parameter gives the default.
namespace GameTriggerParameters {
std::optional<std::string> Text(const ValueList& parameters, size_t index);
int Int(const ValueList& parameters, size_t index, int fallback = 0);
float Float(const ValueList& parameters, size_t index, float fallback = 0);
bool Bool(const ValueList& parameters, size_t index, bool fallback = false);
std::string String(const ValueList& parameters, size_t index, std::string_view fallback = {});
}  // namespace GameTriggerParameters
