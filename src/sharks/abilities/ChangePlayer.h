#pragma once

#include "foundation/Prelude.h"

class GameCondition;

namespace engine {
class TextAsset;
class Value;
}  // namespace engine

namespace Tarvo {
class Player;
}

/// During a dated promotion, turns the player's shark into another for a while whenever the promotion's conditions
/// hold, and then back, with a rest in between. The promotion comes from remote configuration, or else from a
/// document of its own.
class ChangePlayer : public Component {
public:
    CLASS_ENUM(State, Idle, Transformed, CoolDown);
    using Conditions = std::optional<std::vector<Ref<GameCondition>>>;

    /// Makes the player's own shark the run's player again, as a run that is quit must end with it.
    void GameEnded();
    /// The conditions under a dotted prefix of remote configuration, which ends with a point; nothing when there is
    /// no first one. Throws for a name that names no condition.
    static Conditions ReadCondition(std::string_view path);
    /// The same, from the members "condition1", "condition2", ... of a document's object.
    static Conditions ReadCondition(const Value& conditions);

    Conditions m_transformConditions;
    Conditions m_cancelCondition;
    State m_state = State::Idle;
    Ref<TextAsset> m_defaultConfig;
    Handle<GameObject> m_newPlayerPrefab;
    Handle<Tarvo::Player> m_originalPlayer;
    Handle<Tarvo::Player> m_currentPlayer;
    float m_timer = 0;           // seconds in the current state
    float m_coolDownTimer = 20;  // seconds
    float m_transformTimer = 10;

private:
    void Start() override;
    void LateUpdate() override;

    void ReadRemoteConfiguration();
    void ReadDocument(const Value& promotion);
    /// False, with the component off and an error logged, when the shark's name gives no template.
    bool LoadPrefab(const std::string& name);
    void SwitchOff(std::string_view error);
    static bool Hold(const Conditions& conditions);
    void Transform();
    void TransformBack();

    REGISTERED(ChangePlayer, Component);
};
