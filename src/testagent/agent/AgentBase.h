#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testagent/agent/LogAppender.h"
#include "testagent/binding/AgentParameters.h"
#include "testagent/binding/AssertionDetails.h"
#include "testagent/binding/Client.h"
#include "testagent/binding/CommandOption.h"
#include "testagent/binding/Router.h"

namespace Probex {

/// An agent: it takes the launch options, connects to the farm, runs its test and ends with an exit code.
class AgentBase {
public:
    using TestIssueType = IssueInformation::TestIssueType;

    virtual ~AgentBase() = default;

    virtual void OnTestSuccess() = 0;
    virtual void OnTestIssue(const std::string& message, const std::string& extendedMessage,
                             TestIssueType issueType) = 0;
    virtual void OnTestDescriptorReceived() = 0;
    virtual std::unique_ptr<CommandList> GetCommandList() = 0;
    /// 0 when the agent runs.
    virtual std::int32_t Run(const std::vector<std::string>& arguments) = 0;
    /// True while the farm's test goes on.
    virtual bool Update() = 0;
    virtual void Shutdown() = 0;
    virtual std::int32_t Terminate(std::int32_t reason) = 0;
    virtual void SetLogAppender(LogAppenderBase* appender) = 0;
    virtual LogAppenderBase* GetLogAppender() = 0;
    virtual std::string GetLogFile() = 0;
    virtual std::string GetLogDirectory() = 0;
    virtual std::string GetSaveDirectory() = 0;
    virtual std::string GetScreenshotDirectory() = 0;
};

/// The agent that the game runs: the farm's options, the core's engine, router and logger, the three services and
/// the game's statements.
class DefaultAgent : public AgentBase {
public:
    void OnTestSuccess() override;
    void OnTestIssue(const std::string& message, const std::string& extendedMessage, TestIssueType issueType) override;
    void OnTestDescriptorReceived() override;
    std::unique_ptr<CommandList> GetCommandList() override;
    std::int32_t Run(const std::vector<std::string>& arguments) override;
    bool Update() override;
    void Shutdown() override;
    std::int32_t Terminate(std::int32_t reason) override;
    void SetLogAppender(LogAppenderBase* appender) override;
    LogAppenderBase* GetLogAppender() override;
    std::string GetLogFile() override;
    std::string GetLogDirectory() override;
    std::string GetSaveDirectory() override;
    std::string GetScreenshotDirectory() override;

    /// The exit codes of the table in the farm's protocol; null arguments are an empty optional.
    virtual std::int32_t Initialize(const std::optional<std::vector<std::string>>& arguments);
    virtual void RegisterServices();
    virtual void RegisterTests();
    virtual void RegisterNUnitTests();
    virtual void RegisterScriptStatements();
    /// The option's folder, or the platform's place for `folderName`, made with its parents.
    virtual std::string CreateDirectories(const std::string& folderName, const std::string& command);

    static std::unique_ptr<ServiceArtefactSource>& ServiceArtefactSource();

    bool commandOptionsParsed = false;
    bool killEditor = false;
    bool exitCodeLogged = false;
    std::unique_ptr<Client> client;
    std::unique_ptr<ServiceTestAgent> serviceTestAgent;
    std::unique_ptr<ServiceScript> serviceScript;
    LogAppenderBase* logAppender = nullptr;
    std::unique_ptr<Router> router;

    static inline std::unique_ptr<AgentParameters> agentParams;
    static inline std::unique_ptr<CommandOption> commandOption;
    static inline std::string logFile;
    static inline std::string logDirectory;
    static inline std::string saveDirectory;
    static inline std::string screenshotDirectory;

private:
    /// The code that was logged, which the termination hands on, so a failed test never ends as passed.
    std::optional<std::int32_t> m_loggedExitCode;
    void LogExitCode(std::int32_t code);
    /// The text value of a parsed option, if it has one.
    static std::optional<std::string> OptionValue(const std::string& name);
};

}  // namespace Probex
