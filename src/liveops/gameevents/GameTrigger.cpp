/*
 * Holds a story step's conditions and actions and reads the parameters of the trigger file.
 * CheckConditions asks the conditions and, when they all hold, runs the actions in the order they
 * were added. Nothing here records that a trigger has fired, so a further check can run the
 * actions again. The parameter readers share Text and differ in what they accept as a value.
 */
#include "liveops/gameevents/GameTrigger.h"

#include <charconv>

#include "engine/core/Text.h"
#include "liveops/gameevents/GameCondition.h"

void GameTrigger::AddCondition(Ref<GameCondition> condition) {
    if (!m_gameConditions) m_gameConditions.emplace();
    m_gameConditions->push_back(std::move(condition));
}

void GameTrigger::AddAction(Ref<IGameAction> action) {
    if (!m_gameActions) m_gameActions.emplace();
    m_gameActions->push_back(std::move(action));
}

bool GameTrigger::ConditionsCompleted() const {
    if (!m_gameConditions) return true;
    return std::ranges::all_of(*m_gameConditions,
                               [](const Ref<GameCondition>& c) { return c->IsConditionCompleted(); });
}

void GameTrigger::DoActions() {
    if (!m_gameActions) return;
    // An action may choose the next trigger, which destroys this one only at the end of the step.
    const std::vector<Ref<IGameAction>> actions = *m_gameActions;
    // The copy keeps the loop valid when an action adds to the trigger's list or clears it; an
    // added action waits for the next call.
    for (const Ref<IGameAction>& action : actions) action->DoGameAction();
}

void GameTrigger::CheckConditions() {
    if (ConditionsCompleted()) DoActions();
}

void GameTrigger::Destroy() {
    if (m_gameConditions) {
        for (const Ref<GameCondition>& condition : *m_gameConditions) condition->Destroy();
    }
    m_gameConditions.reset();
    m_gameActions.reset();
}

namespace GameTriggerParameters {

std::optional<std::string> Text(const ValueList& parameters, size_t index) {
    if (index >= parameters.size()) return std::nullopt;
    const Value& parameter = parameters[index];
    if (parameter.IsNull() || parameter.IsList() || parameter.IsMap()) return std::nullopt;
    return parameter.ToString();
}

int Int(const ValueList& parameters, size_t index, int fallback) {
    const std::optional<std::string> text = Text(parameters, index);
    if (!text) return fallback;
    int number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // The whole text has to be read: "7" gives 7, while "7.5" and "7x" give the fallback.
    return error == std::errc() && end == text->data() + text->size() ? number : fallback;
}

float Float(const ValueList& parameters, size_t index, float fallback) {
    const std::optional<std::string> text = Text(parameters, index);
    if (!text) return fallback;
    float number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // from_chars also accepts "inf" and "nan", which the finite check turns into the fallback.
    return error == std::errc() && end == text->data() + text->size() && std::isfinite(number) ? number : fallback;
}

bool Bool(const ValueList& parameters, size_t index, bool fallback) {
    const std::optional<std::string> text = Text(parameters, index);
    if (!text) return fallback;
    // Only the two words count, in either case of letters; 1 and 0 give the fallback.
    if (Text::EqualsIgnoreCase(*text, "true")) return true;
    if (Text::EqualsIgnoreCase(*text, "false")) return false;
    return fallback;
}

std::string String(const ValueList& parameters, size_t index, std::string_view fallback) {
    // An empty text is present and comes back empty, not as the fallback.
    return Text(parameters, index).value_or(std::string(fallback));
}

}  // namespace GameTriggerParameters
