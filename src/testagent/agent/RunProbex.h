#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/LogMessages.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/Bridge.h"
#include "engine/scene/Component.h"
#include "testagent/agent/AgentBase.h"
#include "testagent/agent/CommandLineHelper.h"
#include "testagent/agent/LogAppender.h"

namespace Probex {

class RunProbex;

namespace Utilities {

/// What the test library's Java side calls, from a thread of its own, to update the agent while the app sleeps.
class JavaToCSharpCallback {
public:
    explicit JavaToCSharpCallback(RunProbex* runner);

    void updateAgent();
    /// The object that goes across to the Java side.
    const engine::JavaObject& Proxy() const { return m_proxy; }

    RunProbex* runner;

private:
    engine::JavaObject m_proxy;
};

}  // namespace Utilities

/// The scene component that starts the test agent when a development build is launched with agent parameters,
/// updates it once a frame and stops it. It also keeps the process's log listeners: texts that a test waits to hear in
/// the engine's log, or must never hear.
class RunProbex : public engine::Component {
public:
    static constexpr const char* agentParametersCommand = "--agent-params";
    static constexpr const char* disableBackgroundExecutionCommand = "--disable-background-execution";

    /// Places the test kit's root object, with this component and the overlay, in the scene that is loaded; only a
    /// development build that brings its tools has it.
    static engine::Handle<engine::GameObject> Place();

    /// One update of the agent; from the Java side's thread only while background updating is on.
    static void AgentUpdate(bool calledFromBackgroundThread);
    /// Stops the agent and ends the game with the code.
    static void Shutdown(std::int32_t exitReason);
    static bool ProbexEnabled() { return probexEnabled; }

    /// Adds a listener; `expected` true waits for the text, false fails the running test each time it is heard. A
    /// text that is already listened for is refused with the table's duplicate-key error.
    static void AddListener(const std::string& listener, bool expected);
    static void RemoveListener(const std::string& listener);
    /// Whether an expected listener for that text still waits; for a blank text, whether any does.
    static bool CheckForListener(const std::string& listener);
    /// Checks one message of the engine's log against the listeners.
    static void LogCallback(const std::string& message, const std::string& stackTrace, engine::Log::LogType type);

    /// The start sequence; a second component while an agent runs starts nothing.
    void StartAgent();
    /// The pause step, for the app going to sleep (true) or waking.
    void PauseStep(bool pauseStatus);

    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    /// Set in the scene, or by whoever places the component, before it becomes active.
    AgentBase* customAgent = nullptr;
    LogAppenderBase* customLogger = nullptr;
    CommandLineHelperBase* customCommandLineHelper = nullptr;
    bool backgroundExecutionDisabled = false;

    static inline AgentBase* Agent = nullptr;
    static inline bool backgroundThreadRunning = false;
    /// Listener text to whether it is expected (true) or forbidden (false), in the order they were added.
    static inline engine::OrderedMap<std::string, bool> registeredLogHandlerValues;

private:
    static inline bool probexEnabled = false;
    // What the start sequence made for itself; it outlives the component, as the agent may.
    static inline std::unique_ptr<AgentBase> ownAgent;
    static inline std::unique_ptr<LogAppenderBase> ownLogger;
    static inline std::unique_ptr<Utilities::JavaToCSharpCallback> javaCallback;
    bool m_started = false;

    REGISTERED(RunProbex, Component);
};

}  // namespace Probex
