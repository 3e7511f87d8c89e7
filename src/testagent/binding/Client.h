#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "testagent/binding/AssertionDetails.h"
#include "testagent/binding/ProbexEvent.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

class Address;
class AgentParameters;

/// Starts and stops the native test core.
class Engine {
public:
    /// False when the core did not start. `skipNetInitForNx` skips the network set-up that only one console needs.
    static bool Initialize(bool skipNetInitForNx);
    static void Shutdown();
    /// Ends the agent, and the game, with that exit code.
    static void Terminate(std::int32_t exitCode);
};

/// A service that a farm client can carry; the base of the three services.
class ClientService : public SwigProxy {
    PROBEX_PLAIN_PROXY(ClientService)
};

/// The core's connection to the test farm.
class Client : public SwigProxy {
    PROBEX_PLAIN_PROXY(Client)

public:
    Client();

    /// False when the farm could not be reached. A failure is no error.
    bool Connect(const Address& address);
    void Disconnect();
    void RegisterConnectedService(const ClientService& service);
    void UnregisterConnectedService(const ClientService& service);
};

/// Runs the farm's tests and reports their outcome through four process-wide callbacks.
class ServiceTestAgent : public ClientService {
public:
    using ProbexServiceSuccessCallback = pbxcoresharpPINVOKE::ServiceSuccessCallback;
    using ProbexServiceDescriptorRecievedCallback = pbxcoresharpPINVOKE::ServiceDescriptorCallback;
    using ProbexServiceIssueCallback = pbxcoresharpPINVOKE::ServiceIssueCallback;
    using ProbexServiceAgentCloseCallback = pbxcoresharpPINVOKE::ServiceCloseCallback;

    ServiceTestAgent(EntryPoints::Handle cPtr, bool cMemoryOwn);
    /// `runTestOnForegroundUpdate` true runs the tests inside `ForegroundUpdate`, on its thread.
    ServiceTestAgent(const AgentParameters& parameters, bool runTestOnForegroundUpdate);
    ~ServiceTestAgent() override { ServiceTestAgent::Dispose(false); }
    using ClientService::Dispose;
    void Dispose(bool disposing) override;
    static EntryPoints::Handle getCPtr(const ServiceTestAgent* proxy) { return proxy ? proxy->swigCPtr : nullptr; }

    void ForegroundUpdate();
    /// Whether the agent's work is over.
    bool HasCompleted();

    /// Hands the core the four handlers below.
    static void RegisterCallbacks();
    static void RegisterCallbacks(ProbexServiceSuccessCallback onSuccess,
                                  ProbexServiceDescriptorRecievedCallback onDescriptorRecieved,
                                  ProbexServiceIssueCallback onIssueCallback,
                                  ProbexServiceAgentCloseCallback onAgentCloseCallback);

    static void OnSuccess();
    static void OnDescriptor();
    static void OnIssue(EntryPoints::Text message, EntryPoints::Text test, std::int32_t issueType);
    static void OnClose();

    static inline ProbexEvent<> OnTestSuccess;
    static inline ProbexEvent<> OnTestDescriptorRecieved;
    static inline ProbexEvent<const std::string&, const std::string&, IssueInformation::TestIssueType> OnTestIssue;
    /// It offers no subscription, so it stays empty.
    static inline const ProbexEvent<> OnAgentClose;

    static inline ProbexServiceSuccessCallback successClb = nullptr;
    static inline ProbexServiceDescriptorRecievedCallback descClb = nullptr;
    static inline ProbexServiceIssueCallback issueClb = nullptr;
    static inline ProbexServiceAgentCloseCallback closeClb = nullptr;

private:
    EntryPoints::Handle swigCPtr;
};

/// Runs the script statements of the farm's tests.
class ServiceScript : public ClientService {
public:
    ServiceScript(EntryPoints::Handle cPtr, bool cMemoryOwn);
    explicit ServiceScript(const ServiceTestAgent& agent);
    ~ServiceScript() override { ServiceScript::Dispose(false); }
    using ClientService::Dispose;
    void Dispose(bool disposing) override;
    static EntryPoints::Handle getCPtr(const ServiceScript* proxy) { return proxy ? proxy->swigCPtr : nullptr; }

    void RegisterBuiltInStatements();
    void RegisterBuiltInExpressionParsers();

private:
    EntryPoints::Handle swigCPtr;
};

/// Hands what the agent collected, its log among it, to the farm.
class ServiceArtefactSource : public ClientService {
public:
    ServiceArtefactSource(EntryPoints::Handle cPtr, bool cMemoryOwn);
    ServiceArtefactSource();
    ~ServiceArtefactSource() override { ServiceArtefactSource::Dispose(false); }
    using ClientService::Dispose;
    void Dispose(bool disposing) override;
    static EntryPoints::Handle getCPtr(const ServiceArtefactSource* proxy) { return proxy ? proxy->swigCPtr : nullptr; }

    void Flush();

private:
    EntryPoints::Handle swigCPtr;
};

}  // namespace Probex
