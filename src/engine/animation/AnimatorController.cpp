/*
 * Turns the content of a controller into tables that refer to each other by index, so that
 * playback never looks up names for its transitions. The registered fields keep the raw data, and
 * `OnFieldsRead` rebuilds everything from it. Parameters come first, then the names of all states,
 * then the state bodies and the rules for any state, because conditions and transitions resolve
 * names against the lists filled before them.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Register.h"

namespace engine {
namespace {

using Comparison = AnimatorController::Comparison;

constexpr std::pair<std::string_view, Comparison> kComparisons[] = {
    {"==", Comparison::Equal}, {"!=", Comparison::NotEqual}, {"<", Comparison::Less}, {">", Comparison::Greater}};

/// The index of the state or parameter of this name.
template <class Named>
int IndexOf(const std::vector<Named>& all, std::string_view name, std::string_view kind, const Data& where) {
    std::vector<std::string_view> names;
    for (const Named& each : all) names.push_back(each.name);
    const auto found = std::ranges::find(names, name);
    // Relies on `FailUnknown` not returning; otherwise the index would be one past the end.
    if (found == names.end()) where.FailUnknown(kind, name, names);
    return static_cast<int>(found - names.begin());
}

const TypeInfo* ReadBehaviour(const Data& name) {
    // Collects the names passed over; by the time the failure lists them, the whole registry has
    // been seen.
    std::vector<std::string_view> known;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (!type->IsA(AnimatorStateBehaviour::StaticType())) continue;
        if (type->name == name.Text()) return type;
        known.push_back(type->name);
    }
    name.FailUnknown("state behaviour", name.Text(), known);
}

}  // namespace

REGISTER(AnimatorStateBehaviour) {}

REGISTER(AnimatorController) {
    FIELD_AS(m_parameterData, "parameters");
    FIELD_AS(m_stateData, "states");
    FIELD_AS(m_anyStateData, "fromAnyState");
}

void AnimatorController::OnFieldsRead() {
    // Cleared first, so reading the fields again does not append to the old lists.
    parameters.clear();
    states.clear();
    fromAnyState.clear();
    for (const auto& [name, kind] : m_parameterData.Members()) {
        parameters.push_back({name, Animator::StringToHash(name), Read<ParameterKind>(kind)});
    }
    // The first pass only enters names, so a transition may lead to a state further down. With
    // states `idle` and `run`, a transition of `idle` to `run` already resolves to 1 in the second
    // pass, during which `states` must not grow.
    for (const Data::Member& member : m_stateData.Members()) {
        State& state = states.emplace_back();
        state.name = member.key;
        state.hash = Animator::StringToHash(member.key);
    }
    // An animator starts at index 0 without checking that it exists.
    if (states.empty()) throw ContentError("an animator controller needs a state");
    for (State& state : states) ReadState(m_stateData[state.name], state);
    for (const Data& transition : m_anyStateData.Items()) fromAnyState.push_back(ReadTransition(transition));
}

void AnimatorController::ReadState(const Data& data, State& state) const {
    data.AllowOnly({"clip", "modelClip", "speed", "transitions", "next", "fade", "behaviours"});
    if (data["clip"]) state.clip = Read<Ref<AnimationClip>>(data["clip"]);
    // Kept as data, because the model is known only to the animator, which reports a missing clip
    // through it.
    state.modelClip = data["modelClip"];
    state.speed = ReadOr(data["speed"], 1.0f);
    for (const Data& transition : data["transitions"].Items()) state.transitions.push_back(ReadTransition(transition));
    // `next` is short for a transition at exit time 1 without conditions. It comes after the
    // listed transitions, so those win when both are due. The state's own `fade` serves only this
    // one.
    if (data["next"]) state.transitions.push_back({StateIndex(data["next"]), {}, 1.0f, ReadOr(data["fade"], 0.0f)});
    for (const Data& name : data["behaviours"].Items()) state.behaviours.push_back(ReadBehaviour(name));
}

AnimatorController::Transition AnimatorController::ReadTransition(const Data& data) const {
    data.AllowOnly({"to", "when", "exitTime", "fade"});
    Transition transition{
        StateIndex(data.Required("to")), {}, Read<std::optional<float>>(data["exitTime"]), ReadOr(data["fade"], 0.0f)};
    const Data& when = data["when"];
    // `when` may be a single condition or a list of them, all of which must hold.
    for (const Data& condition : when.IsScalar() ? std::vector{when} : when.Items()) {
        transition.conditions.push_back(ReadCondition(condition));
    }
    // With neither, the transition would be due at every check.
    if (transition.conditions.empty() && !transition.exitTime) data.Fail("a transition needs 'when' or 'exitTime'");
    return transition;
}

// Splits on white space: `Grounded` becomes value != 0, `not Grounded` becomes value == 0, and
// `Speed > 0.1` becomes Greater with 0.1. The spaces matter, since `Speed>0.1` is one word and is
// looked up as a parameter of that name.
AnimatorController::Condition AnimatorController::ReadCondition(const Data& data) const {
    std::istringstream text(data.Text());
    const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    const auto parameter = [&](const std::string& name) { return IndexOf(parameters, name, "parameter", data); };
    if (words.size() == 1) return {parameter(words[0]), Comparison::NotEqual, 0};
    if (words.size() == 2 && words[0] == "not") return {parameter(words[1]), Comparison::Equal, 0};
    for (const auto& [sign, comparison] : kComparisons) {
        if (words.size() != 3 || words[1] != sign) continue;
        return {parameter(words[0]), comparison, Data::MakeScalar(words[2], Data::Style::Plain, data).Float()};
    }
    data.Fail("a condition is 'Name', 'not Name', or 'Name == 1' with one of == != < >");
}

// Valid only once the first pass of `OnFieldsRead` has entered every state name.
int AnimatorController::StateIndex(const Data& name) const { return IndexOf(states, name.Text(), "state", name); }

}  // namespace engine
