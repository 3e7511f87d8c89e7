#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "testagent/statements/VantorScriptStatement.h"

/// The statements that any game's scripts can use: waiting for a log text, comparing two values, random numbers,
/// reading a field of a scene object and a forced crash.
namespace Probex::Statements::Logs {

/// Runs its body when the text is heard in the engine's log in time; skips it otherwise.
class WaitForExpectedLog : public ScriptStatementCompound {
public:
    void Initialize() override;
    void Run() override;
    /// A wait that ends unheard takes its listener away, so that a later wait for the same text can listen again.
    void Cleanup() override;

    std::string listener;
    float expectedEndTime = 0;

private:
    void StopListening();
    bool m_listening = false;
};

}  // namespace Probex::Statements::Logs

namespace Probex::Statements::Debug {

class ForceCrash : public VantorScriptStatement {
public:
    using VantorScriptStatement::VantorScriptStatement;

    void Run() override;
};

}  // namespace Probex::Statements::Debug

namespace Probex::Statements::General {

class FloatRndRange : public VantorScriptStatement {
public:
    using VantorScriptStatement::VantorScriptStatement;

    void Initialize() override;
    void Run() override;

    std::string _minRange;
    std::string _maxRange;
};

class IntRndRange : public VantorScriptStatement {
public:
    using VantorScriptStatement::VantorScriptStatement;

    void Initialize() override;
    void Run() override;

    std::int32_t minRange = 0;
    std::int32_t maxRange = 0;
};

/// Runs its body when the comparison holds; otherwise warns with the message and skips it.
class ExpectWarning : public ScriptStatementCompound {
public:
    void Initialize() override;
    void Run() override;
};

/// Spins its object about its parent and tints it with random see-through colours.
class RotateMe : public engine::Component {
public:
    void Update() override;

    REGISTERED(RotateMe, Component);
};

}  // namespace Probex::Statements::General

namespace Probex::Statements::ObjectManipulation {

class GetValue : public VantorScriptStatement {
public:
    using VantorScriptStatement::VantorScriptStatement;

    void Initialize() override;
    void Run() override;

    std::string _objectName;
    std::string _getVar;
    std::string _component;
};

}  // namespace Probex::Statements::ObjectManipulation

namespace Probex::Statements::Scene {

/// Loads a scene for a statement, frame by frame; it outlives the scene changes that it makes.
class LoadSceneStatementBehavior : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void SetValuesAndRun(const std::string& sceneName, bool additive);
    bool IsCompleted() const { return m_isCompleted; }

    std::string sceneName;
    bool additive = false;

private:
    void Check();
    bool m_isCompleted = false;
    bool m_running = false;
    engine::Task<engine::Handle<engine::Scene>> m_operation;

    REGISTERED(LoadSceneStatementBehavior, Component);
};

class UnloadSceneStatementBehavior : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void SetValuesAndRun(const std::string& sceneName);

    bool IsDone = false;
    bool IsFail = false;

private:
    void Check();
    bool m_running = false;
    engine::Task<> m_operation;

    REGISTERED(UnloadSceneStatementBehavior, Component);
};

}  // namespace Probex::Statements::Scene
