#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/resources/Data.h"

namespace engine {

class Animator;

/// Code that runs when an animator enters or leaves a state. A state lists registered subclasses under `behaviours`.
class AnimatorStateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    REGISTERED(AnimatorStateBehaviour, Object);
};

/// The states of an animator and the rules for passing between them. See docs/content/animation.md.
class AnimatorController : public Asset {
public:
    CLASS_ENUM(ParameterKind, Trigger, Bool, Int, Float);
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Parameter {
        std::string name;
        int hash = 0;
        ParameterKind kind = ParameterKind::Trigger;
    };

    struct Condition {
        int parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // the normalised time that the state must have reached
        float fade = 0;                 // seconds
    };

    struct State {
        std::string name;
        int hash = 0;
        Ref<AnimationClip> clip;
        Data modelClip;  // or the name of a clip of the object's model
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<const TypeInfo*> behaviours;
    };

    std::vector<Parameter> parameters;
    /// The animator starts in the first.
    std::vector<State> states;
    /// Tried before the current state's own.
    std::vector<Transition> fromAnyState;

private:
    void OnFieldsRead() override;
    void ReadState(const Data& data, State& state) const;
    Transition ReadTransition(const Data& data) const;
    Condition ReadCondition(const Data& data) const;
    int StateIndex(const Data& name) const;

    Data m_parameterData;
    Data m_stateData;
    Data m_anyStateData;

    REGISTERED(AnimatorController, Asset);
};

}  // namespace engine
