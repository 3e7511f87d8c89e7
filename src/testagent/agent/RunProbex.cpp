#include "testagent/agent/RunProbex.h"

#include <exception>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/build/DeveloperTools.h"
#include "testagent/agent/LogCallbackHelper.h"
#include "testagent/binding/AgentParameters.h"
#include "testagent/binding/Router.h"
#include "testagent/visualiser/ProbexVisualiser.h"

namespace Probex {
namespace {

constexpr const char* kVisualiserTemplate = "Debug/ProbexVisualiser";
constexpr const char* kJavaHelperClass = "com.morvane.probex.vantor.JavaHelper";
constexpr const char* kJavaCallbackInterface = "com.morvane.probex.vantor.JavaToCSharpCallback";

bool HasArgumentNamed(const std::vector<std::string>& arguments, const char* wanted) {
    for (const std::string& argument : arguments) {
        if (argument == wanted) return true;
    }
    return false;
}

}  // namespace

namespace Utilities {

JavaToCSharpCallback::JavaToCSharpCallback(RunProbex* runner)
    : runner(runner), m_proxy(engine::JavaObject::Make(kJavaCallbackInterface)) {
    m_proxy.Define("updateAgent", [this](const engine::JavaArguments&) {
        updateAgent();
        return engine::JavaValue();
    });
}

// The Java side calls only from its own thread, so the update says so and is refused while that is switched off.
void JavaToCSharpCallback::updateAgent() { RunProbex::AgentUpdate(true); }

}  // namespace Utilities

engine::Handle<engine::GameObject> RunProbex::Place() {
    if (!Tarvo::BuildPlatform::HasDeveloperTools()) return nullptr;
    const auto root = engine::GameObject::Create("Probex");
    root->SetActive(false);
    root->AddComponent<ProbexVisualiser>()->visualiser =
        engine::Resources::Load<engine::GameObject>(kVisualiserTemplate);
    root->AddComponent<RunProbex>();
    root->SetActive(true);
    return root;
}

void RunProbex::OnEnable() {
    if (m_started) return;
    m_started = true;
    StartAgent();
}

void RunProbex::Update() { AgentUpdate(false); }

void RunProbex::OnApplicationPause(bool paused) { PauseStep(paused); }

void RunProbex::OnDestroy() {
    if (probexEnabled) Shutdown(0);
}

void RunProbex::StartAgent() {
    // Only a development build carries the agent: a shipped one never lets a farm drive it.
    if (!Tarvo::BuildPlatform::IsDevelopment()) return;
    if (probexEnabled) return;

    try {
        CSharpUtils::GetPlatform();
    } catch (const std::exception& error) {
        engine::Log::Info(std::string("PROBEX platform not supported: ") + error.what());
        engine::Log::Info("PROBEX_ExitCode " + std::to_string(7));
        return;
    }

    engine::Log::Info("PROBEX start");
    engine::Log::Info("Probex - setting device to NeverSleep");
    engine::Screen::SetNeverSleeps(true);

    if (customAgent) {
        Agent = customAgent;
    } else {
        ownAgent = std::make_unique<DefaultAgent>();
        Agent = ownAgent.get();
    }
    engine::Log::Info("PROBEX agent instance created.");

    Utilities::CommandLineHelper defaultHelper;
    CommandLineHelperBase& helper = customCommandLineHelper ? *customCommandLineHelper : defaultHelper;
    const auto commands = Agent->GetCommandList();
    const std::vector<std::string> arguments = helper.GetProbexArguments(*commands);
    if (!HasArgumentNamed(arguments, agentParametersCommand)) {
        engine::Log::Info(engine::Format("PROBEX_ExitCode {0}", 3));
        return;
    }
    engine::Log::Info("PROBEX confirming platform compatibility.");

    LogAppenderBase* appender = customLogger;
    if (!appender) {
        ownLogger = std::make_unique<DefaultLogAppender>();
        appender = ownLogger.get();
    }
    Agent->SetLogAppender(appender);
    engine::Log::Info("PROBEX logger instance created.");

    Utilities::LogCallbackHelper::RegisterLogCallback(&LogCallback);
    engine::Log::Info("PROBEX log callback registered.");

    const std::int32_t code = Agent->Run(arguments);
    if (code != 0) {
        Shutdown(code);
        return;
    }
    probexEnabled = true;
    backgroundExecutionDisabled = HasArgumentNamed(arguments, disableBackgroundExecutionCommand);
}

void RunProbex::AgentUpdate(bool calledFromBackgroundThread) {
    if (calledFromBackgroundThread && !backgroundThreadRunning) {
        engine::Log::Info(
            "Attempt was made to call agent update from the background thread when it was toggled off. Skipping.");
        return;
    }
    if (probexEnabled && !Agent->Update()) Shutdown(0);
}

void RunProbex::Shutdown(std::int32_t exitReason) {
    probexEnabled = false;
    Agent->Shutdown();
    Utilities::LogCallbackHelper::DeregisterLogCallback(&LogCallback);
    Agent->Terminate(exitReason);
}

void RunProbex::PauseStep(bool pauseStatus) {
    engine::Log::Info(engine::Format("PROBEX Application paused = {0}", pauseStatus ? "True" : "False"));
    if (backgroundExecutionDisabled) return;
    if (!pauseStatus && !backgroundThreadRunning) return;
    auto callback = std::make_unique<Utilities::JavaToCSharpCallback>(this);
    engine::Bridge::FindClass(kJavaHelperClass).Call("ToggleBackground", callback->Proxy());
    javaCallback = std::move(callback);
    backgroundThreadRunning = pauseStatus;
}

void RunProbex::AddListener(const std::string& listener, bool expected) {
    registeredLogHandlerValues.Add(listener, expected);
}

void RunProbex::RemoveListener(const std::string& listener) {
    if (auto found = registeredLogHandlerValues.find(listener); found != registeredLogHandlerValues.end()) {
        registeredLogHandlerValues.erase(found);
    }
}

bool RunProbex::CheckForListener(const std::string& listener) {
    if (engine::Text::IsBlank(listener)) {
        for (const auto& [text, expected] : registeredLogHandlerValues) {
            if (expected) return true;
        }
        return false;
    }
    const auto found = registeredLogHandlerValues.find(listener);
    return found != registeredLogHandlerValues.end() && found->second;
}

void RunProbex::LogCallback(const std::string& message, const std::string&, engine::Log::LogType) {
    std::vector<std::string> heard;
    for (const auto& [text, expected] : registeredLogHandlerValues) {
        if (message.find(text) != std::string::npos) heard.push_back(text);
    }
    for (const std::string& text : heard) {
        const auto found = registeredLogHandlerValues.find(text);
        if (found == registeredLogHandlerValues.end()) continue;
        if (found->second) {
            registeredLogHandlerValues.erase(found);
        } else {
            Test::Fail("Log Listener Fail: '" + text + "' was heard", "", "asserted");
        }
    }
}

REGISTER_AS(RunProbex, "Probex.RunProbex") {}

}  // namespace Probex
