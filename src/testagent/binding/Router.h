#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>

#include "engine/core/Enum.h"
#include "testagent/binding/ProbexEvent.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

class AssertionDetails;

/// The step of a test that the core asks for.
ENUM(TestRouteID, Setup, Execute, Teardown, OnTimeout, Create, Destroy);

/// The base of the tests that run inside the game, and the reports that tests, statements and the agent send.
/// Failures and warnings go to the test that the core is running.
class Test : public SwigProxy {
public:
    using ProbexProgressListenerDelegate = pbxcoresharpPINVOKE::ProgressCallback;

    /// A kind of test, found by its qualified name when the core asks for an instance.
    struct TestType {
        std::string qualifiedName;
        std::function<std::unique_ptr<Test>()> make;
    };

    /// A test made for the core's routes, whose steps the core's default ones are.
    Test() : SwigProxy(nullptr, false) {}
    Test(EntryPoints::Handle cPtr, bool cMemoryOwn) : SwigProxy(cPtr, cMemoryOwn) {}
    virtual void Dispose() { Dispose(true); }
    virtual void Dispose(bool disposing);
    static EntryPoints::Handle getCPtr(const Test* proxy) { return proxy ? proxy->swigCPtr : nullptr; }

    virtual void Setup();
    virtual void Execute();
    virtual void TearDown();
    virtual void OnTimeout();

    template <class T>
    static TestType TypeOf(std::string qualifiedName) {
        return {std::move(qualifiedName), [] { return std::unique_ptr<Test>(std::make_unique<T>()); }};
    }
    /// Makes the type known to the core under `testName`; the core names it by its qualified name on `Create`.
    static void RegisterTest(const std::string& testName, TestType testType);
    static void RegisterTestInternal(const std::string& name, const std::string& data);
    /// The registered type of that name, or nothing.
    static const TestType* FindTestType(const std::string& qualifiedName);

    static void Fail(const std::string& message, const std::string& extraInfo, const std::string& category,
                     std::source_location where = std::source_location::current());
    static void FailWithDetails(const AssertionDetails& info);
    static void Warning(const std::string& description);

    static void OnProgressListener(EntryPoints::Text progress, EntryPoints::Text progressType);

    /// Errors raised by a test step are reported as failures of the test.
    static constexpr bool CaptureExceptionsAsFailures = true;
    static inline ProbexEvent<const std::string&, const std::string&> OnProgressUpdate;

private:
    static inline std::map<std::string, TestType> testTypes;
};

/// Receives the core's test routes and keeps the test instances that they create.
class Router : public SwigProxy {
    PROBEX_PLAIN_PROXY(Router)

public:
    using ProbexCallbackDelegate = pbxcoresharpPINVOKE::RouteCallback;
    using ProbexScriptStatementCallbackDelegate = pbxcoresharpPINVOKE::ScriptStatementCallback;
    using ProbexProgressListenerDelegate = Test::ProbexProgressListenerDelegate;

    /// Not owned: the core's one router.
    static std::unique_ptr<Router> Get();
    void RegisterTestCallback(ProbexCallbackDelegate callback);
    void RegisterScriptStatementCallback(ProbexScriptStatementCallbackDelegate callback);
    void RegisterTestProgressListenerCallback(ProbexProgressListenerDelegate callback);

    static void Initialize();
    /// Disposes every test instance and forgets the callbacks; the core makes no route call after it.
    static void Shutdown();
    /// Every error becomes a failure of the running test; nothing is raised back to the core.
    static void OnRoute(std::int32_t route, EntryPoints::Text testName, EntryPoints::Text typeName,
                        std::uint64_t index);

    static inline ProbexCallbackDelegate cachedDelegate = nullptr;
    static inline ProbexScriptStatementCallbackDelegate cachedScriptDelegate = nullptr;
    static inline ProbexProgressListenerDelegate cachedProgressListenerDelegate = nullptr;
    static inline std::map<std::uint64_t, std::unique_ptr<Test>> testInstances;

private:
    static void Route(TestRouteID route, const std::string& typeName, std::uint64_t index);
};

}  // namespace Probex
