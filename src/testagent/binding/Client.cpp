#include "testagent/binding/Client.h"

#include "engine/core/Errors.h"
#include "testagent/binding/AgentParameters.h"

namespace Probex {
namespace {

using Table = pbxcoresharpPINVOKE;

/// The handlers are called by the core: nothing may pass back into it.
template <class Step>
void Guard(const char* where, Step step) noexcept {
    try {
        step();
    } catch (...) {
        engine::LogCurrentException(where);
    }
}

}  // namespace

bool Engine::Initialize(bool skipNetInitForNx) {
    const bool started = Table::Engine_Initialize__SWIG_0(skipNetInitForNx ? 1 : 0) != 0;
    RaisePending();
    return started;
}

void Engine::Shutdown() {
    Table::Engine_Shutdown();
    RaisePending();
}

void Engine::Terminate(std::int32_t exitCode) {
    Table::Engine_Terminate__SWIG_0(exitCode);
    RaisePending();
}

void ClientService::Dispose(bool) { Release(&Table::delete_ClientService); }

void Client::Dispose(bool) { Release(&Table::delete_Client); }

Client::Client() : Client(Table::new_Client(), true) { RaisePending(); }

bool Client::Connect(const Address& address) {
    const bool connected = Table::Client_Connect__SWIG_0(swigCPtr, Address::getCPtr(&address)) != 0;
    RaisePending();
    return connected;
}

void Client::Disconnect() {
    Table::Client_Disconnect(swigCPtr);
    RaisePending();
}

void Client::RegisterConnectedService(const ClientService& service) {
    Table::Client_RegisterConnectedService(swigCPtr, ClientService::getCPtr(&service));
    RaisePending();
}

void Client::UnregisterConnectedService(const ClientService& service) {
    Table::Client_UnregisterConnectedService(swigCPtr, ClientService::getCPtr(&service));
    RaisePending();
}

ServiceTestAgent::ServiceTestAgent(EntryPoints::Handle cPtr, bool cMemoryOwn)
    : ClientService(Table::ServiceTestAgent_SWIGUpcast(cPtr), cMemoryOwn), swigCPtr(cPtr) {}

ServiceTestAgent::ServiceTestAgent(const AgentParameters& parameters, bool runTestOnForegroundUpdate)
    : ServiceTestAgent(
          Table::new_ServiceTestAgent(AgentParameters::getCPtr(&parameters), runTestOnForegroundUpdate ? 1 : 0), true) {
    RaisePending();
}

void ServiceTestAgent::Dispose(bool disposing) {
    ReleaseOwn(swigCPtr, &Table::delete_ServiceTestAgent);
    ClientService::Dispose(disposing);
}

void ServiceTestAgent::ForegroundUpdate() {
    Table::ServiceTestAgent_ForegroundUpdate(swigCPtr);
    RaisePending();
}

bool ServiceTestAgent::HasCompleted() {
    const bool completed = Table::ServiceTestAgent_HasCompleted(swigCPtr) != 0;
    RaisePending();
    return completed;
}

void ServiceTestAgent::RegisterCallbacks() { RegisterCallbacks(&OnSuccess, &OnDescriptor, &OnIssue, &OnClose); }

void ServiceTestAgent::RegisterCallbacks(ProbexServiceSuccessCallback onSuccess,
                                         ProbexServiceDescriptorRecievedCallback onDescriptorRecieved,
                                         ProbexServiceIssueCallback onIssueCallback,
                                         ProbexServiceAgentCloseCallback onAgentCloseCallback) {
    Table::ServiceTestAgent_RegisterCallbacks(onSuccess, onDescriptorRecieved, onIssueCallback, onAgentCloseCallback);
    successClb = onSuccess;
    descClb = onDescriptorRecieved;
    issueClb = onIssueCallback;
    closeClb = onAgentCloseCallback;
    RaisePending();
}

void ServiceTestAgent::OnSuccess() {
    Guard("The test agent's success handler", [] { OnTestSuccess.Raise(); });
}

void ServiceTestAgent::OnDescriptor() {
    Guard("The test agent's descriptor handler", [] { OnTestDescriptorRecieved.Raise(); });
}

void ServiceTestAgent::OnIssue(EntryPoints::Text message, EntryPoints::Text test, std::int32_t issueType) {
    Guard("The test agent's issue handler", [&] {
        OnTestIssue.Raise(TextOrEmpty(message), TextOrEmpty(test),
                          static_cast<IssueInformation::TestIssueType>(issueType));
    });
}

void ServiceTestAgent::OnClose() {
    Guard("The test agent's close handler", [] { OnAgentClose.Raise(); });
}

ServiceScript::ServiceScript(EntryPoints::Handle cPtr, bool cMemoryOwn)
    : ClientService(Table::ServiceScript_SWIGUpcast(cPtr), cMemoryOwn), swigCPtr(cPtr) {}

ServiceScript::ServiceScript(const ServiceTestAgent& agent)
    : ServiceScript(Table::new_ServiceScript(ServiceTestAgent::getCPtr(&agent)), true) {
    RaisePending();
}

void ServiceScript::Dispose(bool disposing) {
    ReleaseOwn(swigCPtr, &Table::delete_ServiceScript);
    ClientService::Dispose(disposing);
}

void ServiceScript::RegisterBuiltInStatements() {
    Table::ServiceScript_RegisterBuiltInStatements(swigCPtr);
    RaisePending();
}

void ServiceScript::RegisterBuiltInExpressionParsers() {
    Table::ServiceScript_RegisterBuiltInExpressionParsers(swigCPtr);
    RaisePending();
}

ServiceArtefactSource::ServiceArtefactSource(EntryPoints::Handle cPtr, bool cMemoryOwn)
    : ClientService(Table::ServiceArtefactSource_SWIGUpcast(cPtr), cMemoryOwn), swigCPtr(cPtr) {}

ServiceArtefactSource::ServiceArtefactSource() : ServiceArtefactSource(Table::new_ServiceArtefactSource(), true) {
    RaisePending();
}

void ServiceArtefactSource::Dispose(bool disposing) {
    ReleaseOwn(swigCPtr, &Table::delete_ServiceArtefactSource);
    ClientService::Dispose(disposing);
}

void ServiceArtefactSource::Flush() {
    Table::ServiceArtefactSource_Flush(swigCPtr);
    RaisePending();
}

}  // namespace Probex
