#include "testagent/binding/Router.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "testagent/binding/AssertionDetails.h"

namespace Probex {
namespace {

using Table = pbxcoresharpPINVOKE;

constexpr const char* kRouteFailed = "Method {0} throw back an exception.";
constexpr const char* kRouteFailureCategory = "asserted";

Test& InstanceAt(std::uint64_t index) {
    const auto found = Router::testInstances.find(index);
    if (found == Router::testInstances.end() || !found->second) {
        throw engine::KeyError("No test instance has the index " + std::to_string(index));
    }
    return *found->second;
}

}  // namespace

void Test::Dispose(bool) { Release(&Table::delete_Test); }

void Test::Setup() {
    Table::Test_Setup(swigCPtr);
    RaisePending();
}

void Test::Execute() {
    Table::Test_Execute(swigCPtr);
    RaisePending();
}

void Test::TearDown() {
    Table::Test_TearDown(swigCPtr);
    RaisePending();
}

void Test::OnTimeout() {
    Table::Test_OnTimeout(swigCPtr);
    RaisePending();
}

void Test::RegisterTest(const std::string& testName, TestType testType) {
    const std::string qualifiedName = testType.qualifiedName;
    testTypes.insert_or_assign(qualifiedName, std::move(testType));
    RegisterTestInternal(testName, qualifiedName);
}

void Test::RegisterTestInternal(const std::string& name, const std::string& data) {
    Table::Test_RegisterTestInternal(name.c_str(), data.c_str());
    RaisePending();
}

const Test::TestType* Test::FindTestType(const std::string& qualifiedName) {
    const auto found = testTypes.find(qualifiedName);
    return found == testTypes.end() ? nullptr : &found->second;
}

void Test::Fail(const std::string& message, const std::string& extraInfo, const std::string& category,
                std::source_location where) {
    const char* file = where.file_name();
    const AssertionDetails details(message, extraInfo, file ? file : "", static_cast<std::int32_t>(where.line()),
                                   category);
    FailWithDetails(details);
}

void Test::FailWithDetails(const AssertionDetails& info) {
    Table::Test_FailWithDetails(AssertionDetails::getCPtr(&info));
    RaisePending();
}

void Test::Warning(const std::string& description) {
    Table::Test_Warning(description.c_str());
    RaisePending();
}

void Test::OnProgressListener(EntryPoints::Text progress, EntryPoints::Text progressType) {
    try {
        OnProgressUpdate.Raise(TextOrEmpty(progress), TextOrEmpty(progressType));
    } catch (...) {
        engine::LogCurrentException("A test progress listener");
    }
}

void Router::Dispose(bool) { Release(&Table::delete_Router); }

std::unique_ptr<Router> Router::Get() {
    auto router = std::make_unique<Router>(Table::Router_Get(), false);
    RaisePending();
    return router;
}

void Router::RegisterTestCallback(ProbexCallbackDelegate callback) {
    Table::Router_RegisterTestCallback(swigCPtr, callback);
    cachedDelegate = callback;
    RaisePending();
}

void Router::RegisterScriptStatementCallback(ProbexScriptStatementCallbackDelegate callback) {
    Table::Router_RegisterScriptStatementCallback(swigCPtr, callback);
    cachedScriptDelegate = callback;
    RaisePending();
}

void Router::RegisterTestProgressListenerCallback(ProbexProgressListenerDelegate callback) {
    Table::Router_RegisterTestProgressListenerCallback(swigCPtr, callback);
    cachedProgressListenerDelegate = callback;
    RaisePending();
}

void Router::Initialize() {
    Get()->RegisterTestCallback(&OnRoute);
    Get()->RegisterTestProgressListenerCallback(&Test::OnProgressListener);
}

void Router::Shutdown() {
    for (auto& [index, instance] : testInstances) {
        if (instance) instance->Dispose();
    }
    testInstances.clear();
    cachedDelegate = nullptr;
    cachedScriptDelegate = nullptr;
    cachedProgressListenerDelegate = nullptr;
}

void Router::Route(TestRouteID route, const std::string& typeName, std::uint64_t index) {
    switch (route) {
        case TestRouteID::Setup: return InstanceAt(index).Setup();
        case TestRouteID::Execute: return InstanceAt(index).Execute();
        case TestRouteID::Teardown: return InstanceAt(index).TearDown();
        case TestRouteID::OnTimeout: return InstanceAt(index).OnTimeout();
        case TestRouteID::Create: {
            if (testInstances.contains(index)) {
                throw engine::ArgumentError("A test instance already has the index " + std::to_string(index));
            }
            const Test::TestType* type = Test::FindTestType(typeName);
            if (!type) throw engine::KeyError("No test type is named " + typeName);
            testInstances.emplace(index, type->make());
            return;
        }
        case TestRouteID::Destroy: {
            InstanceAt(index).Dispose();
            testInstances.erase(index);
            return;
        }
    }
}

void Router::OnRoute(std::int32_t route, EntryPoints::Text, EntryPoints::Text typeName, std::uint64_t index) {
    const auto& routes = DescribeEnum(TestRouteID{});
    if (!routes.IsDefined(route)) return;
    try {
        std::string failure;
        try {
            Route(static_cast<TestRouteID>(route), TextOrEmpty(typeName), index);
            return;
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "An error that carries no text";
        }
        Test::Fail(engine::Format(kRouteFailed, routes.NameOf(route)), failure, kRouteFailureCategory);
    } catch (...) {
        engine::LogCurrentException("The test router");
    }
}

}  // namespace Probex
