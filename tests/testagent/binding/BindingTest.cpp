/*
 * Registers plain functions under the entry names of the native module, so that what the binding
 * asks of its core lands here, is written into one shared recorder and can be read back by the
 * tests. Errors travel the other way: a function reports one through the callback that the binding
 * handed over, returns normally, and the binding raises it once the call is over. Other tests take
 * the core's part and call the static callbacks of Router, Logger, ServiceTestAgent and Test
 * directly. The recorder and those classes keep their state in statics, so what one test leaves
 * behind is visible to a later one in the same process.
 */
#include <filesystem>
#include <thread>

#include "engine/platform/NativeModules.h"
#include "support/Testing.h"
#include "testagent/binding/AgentParameters.h"
#include "testagent/binding/AssertionDetails.h"
#include "testagent/binding/Client.h"
#include "testagent/binding/Logger.h"
#include "testagent/binding/Router.h"

namespace {

using namespace Probex;
using Table = pbxcoresharpPINVOKE;
using Handle = EntryPoints::Handle;

/// A core of the test's own, which counts what the binding asks of it.
struct FakeCore {
    // Keyed by the name given to Count. Reading a name that was never counted yields 0, which is
    // how a test shows that a release did not happen.
    std::map<std::string, int> calls;
    std::vector<std::string> failures;  // "message | extra | category"
    // Set by RegisterExceptions and called without a null check, so the binding must have
    // registered its callbacks before a function here reports an error.
    EntryPoints::ExceptionDelegate invalidOperation = nullptr;
    // What each details handle was made with, until NewDetails hands the same handle out again.
    std::map<Handle, std::string> details;
    std::vector<std::string> channels;  // made, in order
    std::vector<std::string> logged;    // "file:line message"
};

// SetUp does not reset this. A test that expects an exact count, such as one delete_Address, needs
// a process in which no earlier test has counted the same thing.
FakeCore fake;
// Only the addresses matter; the bytes are not read. Index 0 also serves as logger and router, 1
// is the address without a port and the upcast of 0, 2 to 5 are details, 6 is a channel and 7 a
// statement.
char objects[8];  // whose addresses serve as handles

void Count(const char* what) { ++fake.calls[what]; }

// The callbacks are told apart by position alone. The sixth of the eleven is the one for invalid
// operations, and the only one kept.
void RegisterExceptions(EntryPoints::ExceptionDelegate, EntryPoints::ExceptionDelegate, EntryPoints::ExceptionDelegate,
                        EntryPoints::ExceptionDelegate, EntryPoints::ExceptionDelegate,
                        EntryPoints::ExceptionDelegate invalidOperation, EntryPoints::ExceptionDelegate,
                        EntryPoints::ExceptionDelegate, EntryPoints::ExceptionDelegate, EntryPoints::ExceptionDelegate,
                        EntryPoints::ExceptionDelegate) {
    fake.invalidOperation = invalidOperation;
}
void RegisterArguments(EntryPoints::ExceptionArgumentDelegate, EntryPoints::ExceptionArgumentDelegate,
                       EntryPoints::ExceptionArgumentDelegate) {}
void RegisterString(EntryPoints::SWIGStringDelegate) {}

void DeleteAddress(Handle) { Count("delete_Address"); }
// Returns 80 even after reporting an error, as a C function cannot throw to its caller. The
// binding has to look for the pending error before it trusts the result.
std::uint32_t GetPort(Handle self) {
    if (self == &objects[1]) fake.invalidOperation("no port");
    return 80;
}
void DeleteClientService(Handle) { Count("delete_ClientService"); }
void DeleteTestAgent(Handle) { Count("delete_ServiceTestAgent"); }
// Moves the handle by one so that base and derived handles differ: objects[0] becomes objects[1].
// With equal handles a test could not tell which of the two a class passes on.
Handle Upcast(Handle self) { return static_cast<char*>(self) + 1; }
// Hands out objects[2] to objects[5] in turn, and the fifth call gets objects[2] again and
// overwrites its text. That suffices as long as each details object is used before four more are
// made. The three texts must not be null.
Handle NewDetails(const char* message, const char* extra, const char*, std::int32_t, const char* category) {
    static int next = 0;
    Handle made = &objects[2 + (next++ % 4)];
    fake.details[made] = std::string(message) + " | " + extra + " | " + category;
    return made;
}
void DeleteDetails(Handle) {}
// Looks the text up at the time of the failure. A handle that NewDetails did not make throws out
// of at().
void FailWithDetails(Handle details) { fake.failures.push_back(fake.details.at(details)); }
// The list shows both the order in which channels are made and whether one is made twice, though
// all of them share a handle.
Handle NewChannel(const char* name) {
    fake.channels.push_back(name);
    return &objects[6];
}
Handle GetLogger() { return &objects[0]; }
// Keeps only the file name, so that the expected text does not depend on the directory the sources
// were compiled from.
void LogInternal(Handle, std::int32_t, Handle, const char* message, const char* file, std::int32_t line) {
    fake.logged.push_back(std::filesystem::path(file).filename().string() + ":" + std::to_string(line) + " " + message);
}
void DeleteChannel(Handle) {}
Handle NewStatement(std::int32_t, const char*, Handle, const char*, std::int32_t, std::uint64_t) { return &objects[7]; }
void DeleteStatement(Handle) {}
void RegisterTest(const char*, const char*) {}
// Reports an error in the way the core does, by leaving it with the binding and returning.
void Refuse() { fake.invalidOperation("refused"); }
// The handle comes back along with the error, so the binding owns an address that its caller will
// never receive and has to release it itself.
Handle FailingFarmAddress(Handle) {
    Refuse();
    return &objects[0];  // made all the same
}
// This and the next two report an error without storing the callbacks. The last test can then
// check that the binding holds on to them even though the call failed.
void RefuseListeners(Handle, EntryPoints::LogWriteCallback, EntryPoints::LogFlushCallback) { Refuse(); }
void RefuseRoutes(Handle, EntryPoints::RouteCallback) { Refuse(); }
void RefuseServiceCallbacks(EntryPoints::ServiceSuccessCallback, EntryPoints::ServiceDescriptorCallback,
                            EntryPoints::ServiceIssueCallback, EntryPoints::ServiceCloseCallback) {
    Refuse();
}

class BindingTest : public ::testing::Test {
protected:
    // Runs before each test and registers the same table again. GetLogger stands under both
    // Logger_Get and Router_Get, since either needs no more than some handle.
    void SetUp() override {
        using engine::NativeModules::Entry;
        engine::NativeModules::Register(
            "pbxcoresharp", {
                                {"SWIGRegisterExceptionCallbacks_pbxcoresharp", Entry(&RegisterExceptions)},
                                {"SWIGRegisterExceptionArgumentCallbacks_pbxcoresharp", Entry(&RegisterArguments)},
                                {"SWIGRegisterStringCallback_pbxcoresharp", Entry(&RegisterString)},
                                {"CSharp_Probex_delete_Address", Entry(&DeleteAddress)},
                                {"CSharp_Probex_Address_GetPort", Entry(&GetPort)},
                                {"CSharp_Probex_delete_ClientService", Entry(&DeleteClientService)},
                                {"CSharp_Probex_delete_ServiceTestAgent", Entry(&DeleteTestAgent)},
                                {"CSharp_Probex_ServiceTestAgent_SWIGUpcast", Entry(&Upcast)},
                                {"CSharp_Probex_new_AssertionDetails__SWIG_0", Entry(&NewDetails)},
                                {"CSharp_Probex_delete_AssertionDetails", Entry(&DeleteDetails)},
                                {"CSharp_Probex_Test_FailWithDetails", Entry(&FailWithDetails)},
                                {"CSharp_Probex_new_LogChannel__SWIG_2", Entry(&NewChannel)},
                                {"CSharp_Probex_delete_LogChannel", Entry(&DeleteChannel)},
                                {"CSharp_Probex_new_LogStatement__SWIG_2", Entry(&NewStatement)},
                                {"CSharp_Probex_delete_LogStatement", Entry(&DeleteStatement)},
                                {"CSharp_Probex_Test_RegisterTestInternal", Entry(&RegisterTest)},
                                {"CSharp_Probex_Logger_Get", Entry(&GetLogger)},
                                {"CSharp_Probex_Logger_LogInternal", Entry(&LogInternal)},
                                {"CSharp_Probex_AgentParameters_GetFarmAddress", Entry(&FailingFarmAddress)},
                                {"CSharp_Probex_Logger_SetListeners", Entry(&RefuseListeners)},
                                {"CSharp_Probex_Router_Get", Entry(&GetLogger)},
                                {"CSharp_Probex_Router_RegisterTestCallback", Entry(&RefuseRoutes)},
                                {"CSharp_Probex_ServiceTestAgent_RegisterCallbacks", Entry(&RefuseServiceCallbacks)},
                            });
    }
};

// One test class for several outcomes: Setup, OnTimeout and Dispose leave a trace, Execute throws
// an error with a text, and TearDown throws something that has none.
struct Recorded : Probex::Test {
    // Static because the router makes the instances itself and the tests hold no pointer to them.
    // It outlives those instances, so a test has to clear what an earlier one recorded.
    static inline std::vector<std::string> steps;
    void Setup() override { steps.push_back("Setup"); }
    void Execute() override { throw engine::StateError("broken"); }
    void TearDown() override { throw 7; }  // no error type at all
    void OnTimeout() override { steps.push_back("OnTimeout"); }
    using Probex::Test::Dispose;
    // Overriding this overload would hide the one without arguments, hence the using declaration
    // above.
    void Dispose(bool) override { steps.push_back("Dispose"); }
};

// A plain global, because Bind takes the function as a template argument and leaves no room for a
// capture.
int heard = 0;
void Hear() { ++heard; }

// This and the next two do nothing. They give the router's callback fields a value other than
// null, so that the shutdown test can see them cleared.
void IgnoreRoute(std::int32_t, EntryPoints::Text, EntryPoints::Text, std::uint64_t) {}
std::int64_t IgnoreStatement(std::int32_t, EntryPoints::Text, std::uint64_t, std::int32_t) { return -1; }
void IgnoreProgress(EntryPoints::Text, EntryPoints::Text) {}

std::vector<std::string> heardProgress;
// Joins the two texts with a slash, so that two empty ones still leave an entry, "/".
void HearProgress(const std::string& progress, const std::string& type) {
    heardProgress.push_back(progress + "/" + type);
}

}  // namespace

// The counts are read after the inner block has closed, so they include what the destructors do.
// The owned wrapper has three chances to release its object, two calls and its destructor, and may
// use only one.
TEST_F(BindingTest, ReleasesAnOwnedCoreObjectOnceAndABorrowedOneNever) {
    {
        Address owned(&objects[0], true);
        owned.Dispose();
        owned.Dispose();
        Address borrowed(&objects[0], false);
        borrowed.Dispose();
    }
    EXPECT_EQ(fake.calls["delete_Address"], 1);
    EXPECT_EQ(Address::getCPtr(nullptr), nullptr);

    {
        // Held through a pointer to the base, so Dispose has to reach the derived class. The core
        // object is then released once as a ServiceTestAgent and not a second time as a
        // ClientService.
        std::unique_ptr<ClientService> service = std::make_unique<ServiceTestAgent>(&objects[0], true);
        EXPECT_EQ(ClientService::getCPtr(service.get()), &objects[1]);  // the base sees the upcast handle
        service->Dispose();
    }
    EXPECT_EQ(fake.calls["delete_ServiceTestAgent"], 1);
    EXPECT_EQ(fake.calls["delete_ClientService"], 0);
}

TEST_F(BindingTest, RaisesTheCoresErrorAfterTheCallOnTheCallingThreadOnly) {
    // objects[1] is the handle for which GetPort reports an error.
    Address address(&objects[1], false);
    try {
        address.GetPort();
        FAIL() << "the core's error was not raised";
    } catch (const CoreException& error) {
        EXPECT_EQ(error.Kind(), CoreErrorKind::InvalidOperation);
        EXPECT_STREQ(error.what(), "no port");
    }
    // Raising the error also takes it out of the pending slot. Otherwise the next call on this
    // thread would fail with it.
    EXPECT_FALSE(Table::SWIGPendingException::Pending());

    // Leaves an error pending without a call, so that another thread can look for it. That thread
    // sees none, because the slot belongs to the thread that set it.
    Table::SWIGExceptionHelper::SetPendingIOException("first");
    bool pendingElsewhere = true;
    std::thread([&] { pendingElsewhere = Table::SWIGPendingException::Pending(); }).join();
    EXPECT_FALSE(pendingElsewhere);
    EXPECT_TRUE(Table::SWIGPendingException::Pending());

    // An argument error folds the pending error into its own message and keeps no inner error:
    // "first" and then "second" give "second Inner Exception: first".
    Table::SWIGExceptionHelper::SetPendingArgumentNullException("second", "c");
    auto error = Table::SWIGPendingException::Retrieve();
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "second Inner Exception: first");
    EXPECT_EQ(error->ParamName(), "c");
    EXPECT_FALSE(error->Inner());

    // An error of another kind keeps the pending one as its inner error and leaves its own message
    // alone. The slot is empty at this point, since Retrieve clears it as it hands the error over.
    Table::SWIGExceptionHelper::SetPendingIOException("first");
    Table::SWIGExceptionHelper::SetPendingInvalidOperationException("second");
    error = Table::SWIGPendingException::Retrieve();
    ASSERT_TRUE(error && error->Inner());
    EXPECT_STREQ(error->what(), "second");
    EXPECT_STREQ(error->Inner()->what(), "first");
    EXPECT_FALSE(Table::SWIGPendingException::Pending());
}

// Ten calls give six failures: Setup before Create, a second Create under index 1, a Create of an
// unknown type, Execute, Teardown, and a second Destroy. The first Create, the second Setup and
// the first Destroy succeed, and route 9 leaves no trace.
TEST_F(BindingTest, RouterTurnsEveryRouteErrorIntoAFailureOfTheRunningTest) {
    // Ties the type name to the class. Create can make only a type registered this way, which is
    // why "Probex.Tests.Unknown" fails and leaves no instance behind.
    Probex::Test::RegisterTest("Recorded", Probex::Test::TypeOf<Recorded>("Probex.Tests.Recorded"));
    const auto route = [](TestRouteID id, const char* type, std::uint64_t index) {
        Router::OnRoute(static_cast<std::int32_t>(id), "Recorded", type, index);
    };
    route(TestRouteID::Setup, "Probex.Tests.Recorded", 1);
    route(TestRouteID::Create, "Probex.Tests.Recorded", 1);
    route(TestRouteID::Create, "Probex.Tests.Recorded", 1);
    route(TestRouteID::Create, "Probex.Tests.Unknown", 2);
    // From here on the type is empty: the steps after Create find the instance without it.
    route(TestRouteID::Setup, "", 1);
    route(TestRouteID::Execute, "", 1);
    route(TestRouteID::Teardown, "", 1);
    route(TestRouteID::Destroy, "", 1);
    route(TestRouteID::Destroy, "", 1);
    // A number outside the routes used here, passed raw. It must add neither a step nor a failure.
    Router::OnRoute(9, "Recorded", "", 1);

    EXPECT_EQ(Recorded::steps, (std::vector<std::string>{"Setup", "Dispose"}));
    EXPECT_TRUE(Router::testInstances.empty());
    // Stops the test on a wrong count, as the entries are indexed below.
    ASSERT_EQ(fake.failures.size(), 6u);
    // Cuts a record at its first separator and leaves the message, for failures whose error text
    // is not fixed here.
    const auto failed = [](const std::string& failure) { return failure.substr(0, failure.find(" | ")); };
    EXPECT_EQ(failed(fake.failures[0]), "Method Setup throw back an exception.");
    EXPECT_EQ(failed(fake.failures[1]), "Method Create throw back an exception.");
    EXPECT_EQ(failed(fake.failures[2]), "Method Create throw back an exception.");
    EXPECT_EQ(fake.failures[3], "Method Execute throw back an exception. | broken | asserted");
    // TearDown throws an int, which has no message to pass on, so the router puts a fixed sentence
    // in its place.
    EXPECT_EQ(fake.failures[4], "Method Teardown throw back an exception. | An error that carries no text | asserted");
    EXPECT_EQ(failed(fake.failures[5]), "Method Destroy throw back an exception.");
}

// Appenders run in the order they were added, and an error in one ends the round for that line.
// "one" stops at the first appender and "two" reaches both, hence 2 lines written against 1.
TEST_F(BindingTest, AFailingAppenderLosesOnlyItsLineForThoseAfterIt) {
    struct Appender : ILogAppender {
        bool fails = false;
        int written = 0;
        void Write(LogStatement&) override {
            ++written;
            if (fails) throw engine::StateError("full");
        }
        // Both appenders throw here, and OnFlush still has to return normally.
        void Flush() override { throw engine::StateError("cannot flush"); }
    } first, second;
    first.fails = true;
    Logger::AddAppender(&first);
    Logger::AddAppender(&second);
    Logger::OnWrite("General", 2, "", 0, "one", 0);
    first.fails = false;
    Logger::OnWrite("General", 2, "", 0, "two", 0);
    EXPECT_EQ(first.written, 2);
    EXPECT_EQ(second.written, 1);
    AllowError("cannot flush");
    Logger::OnFlush();  // nothing passes back to the core
    Logger::RemoveAppender(&first);
    // Removing an appender that is no longer in the list changes nothing; the second one must
    // still be there.
    Logger::RemoveAppender(&first);
    EXPECT_EQ(Logger::Appenders(), std::vector<ILogAppender*>{&second});
}

// The same handler subscribed twice runs twice, and Unsubscribe takes away one of the two. The
// count goes from 0 to 2 and then to 3. The success and the issue sent before the first
// subscription reach nobody and must not throw.
TEST_F(BindingTest, ServiceEventsRunEachSubscriptionAndDropAnIssueThatNobodyHears) {
    const auto handler = ProbexEvent<>::Bind<&Hear>();
    ServiceTestAgent::OnSuccess();
    ServiceTestAgent::OnIssue("unheard", "", 1);
    ServiceTestAgent::OnTestSuccess.Subscribe(handler);
    ServiceTestAgent::OnTestSuccess.Subscribe(handler);
    ServiceTestAgent::OnSuccess();
    EXPECT_EQ(heard, 2);
    ServiceTestAgent::OnTestSuccess.Unsubscribe(handler);
    ServiceTestAgent::OnSuccess();
    EXPECT_EQ(heard, 3);
}

TEST_F(BindingTest, InfoAndErrorLogOnTheGeneralChannelFromTheirOwnCallAndLogFromItsCaller) {
    // The next statement works out the line of this call as __LINE__ - 1, so nothing may be put
    // between the two, not even a blank line or a comment.
    Logger::Log(LogLevel::Warning, LogChannel::Script(), "mine");
    const int logLine = __LINE__ - 1;
    Logger::Info("info");
    Logger::Error("error");

    // The first channel used makes all sixteen, in the order of the class.
    EXPECT_EQ(fake.channels, (std::vector<std::string>{"General", "Database", "Runner", "Agency", "Log", "Test",
                                                       "Artefact", "Connection", "Detection", "TestManagementTool",
                                                       "Service", "Message", "Profiling", "State", "Token", "Script"}));
    ASSERT_EQ(fake.logged.size(), 3u);
    EXPECT_EQ(fake.logged[0], "BindingTest.cpp:" + std::to_string(logLine) + " mine");
    // Info and Error pass their own place in Logger.cpp, not that of their caller. The line number
    // is left open, so that edits to that file do not break the test.
    EXPECT_TRUE(fake.logged[1].starts_with("Logger.cpp:") && fake.logged[1].ends_with(" info")) << fake.logged[1];
    EXPECT_TRUE(fake.logged[2].starts_with("Logger.cpp:") && fake.logged[2].ends_with(" error")) << fake.logged[2];
}

TEST_F(BindingTest, RouterRunsEachStepOfItsInstanceAndShutdownDisposesThoseLeftAndForgetsTheCallbacks) {
    // The recorder and the steps are static and may still hold what another router test left.
    Recorded::steps.clear();
    fake.failures.clear();
    Probex::Test::RegisterTest("Recorded", Probex::Test::TypeOf<Recorded>("Probex.Tests.Recorded"));
    const auto route = [](TestRouteID id, std::uint64_t index) {
        Router::OnRoute(static_cast<std::int32_t>(id), "Recorded", "Probex.Tests.Recorded", index);
    };
    // Two instances live side by side under 3 and 4. One step for each shows that the index
    // chooses the instance.
    route(TestRouteID::Create, 3);
    route(TestRouteID::Create, 4);
    route(TestRouteID::Setup, 3);
    route(TestRouteID::OnTimeout, 4);
    EXPECT_EQ(Recorded::steps, (std::vector<std::string>{"Setup", "OnTimeout"}));

    // Filled by hand, because without Initialize the fields could be null already and the checks
    // after Shutdown would prove nothing.
    Router::cachedDelegate = &IgnoreRoute;
    Router::cachedScriptDelegate = &IgnoreStatement;
    Router::cachedProgressListenerDelegate = &IgnoreProgress;
    Router::Shutdown();
    // One Dispose for each instance left. The steps do not show which of the two went first.
    EXPECT_EQ(Recorded::steps, (std::vector<std::string>{"Setup", "OnTimeout", "Dispose", "Dispose"}));
    EXPECT_TRUE(Router::testInstances.empty());
    EXPECT_EQ(Router::cachedDelegate, nullptr);
    EXPECT_EQ(Router::cachedScriptDelegate, nullptr);
    EXPECT_EQ(Router::cachedProgressListenerDelegate, nullptr);
    EXPECT_TRUE(fake.failures.empty());

    route(TestRouteID::Setup, 3);  // nothing is left under the index
    EXPECT_EQ(fake.failures.size(), 1u);
    fake.failures.clear();
    Recorded::steps.clear();
}

// The first report finds no subscriber and is not kept for later, so two entries remain. The null
// text arrives as an empty string, which gives "/" for the last report.
TEST_F(BindingTest, ProgressReportsReachEverySubscriberWithTheirTextsUnchanged) {
    heardProgress.clear();
    const auto listener = ProbexEvent<const std::string&, const std::string&>::Bind<&HearProgress>();
    Probex::Test::OnProgressListener("half way", "run");  // nobody listens yet
    Probex::Test::OnProgressUpdate.Subscribe(listener);
    Probex::Test::OnProgressListener("half way", "run");
    Probex::Test::OnProgressListener(nullptr, "");
    // The event is static, so the listener would otherwise stay subscribed after this test.
    Probex::Test::OnProgressUpdate.Unsubscribe(listener);
    EXPECT_EQ(heardProgress, (std::vector<std::string>{"half way/run", "/"}));
}

TEST_F(BindingTest, AFailedCallReleasesTheResultItMadeAndKeepsTheCallbacksItHandedOver) {
    // Borrowed, so that letting go of the parameters themselves releases nothing in the core.
    AgentParameters parameters(&objects[3], false);
    EXPECT_THROW(parameters.GetFarmAddress(), CoreException);
    EXPECT_EQ(fake.calls["delete_Address"], 1);  // the address made for the failed call

    EXPECT_THROW(Logger::RegisterListeners(), CoreException);
    EXPECT_EQ(Logger::writeCallback, &Logger::OnWrite);
    EXPECT_EQ(Logger::flushCallback, &Logger::OnFlush);
    EXPECT_THROW(Router::Initialize(), CoreException);
    EXPECT_EQ(Router::cachedDelegate, &Router::OnRoute);
    EXPECT_THROW(ServiceTestAgent::RegisterCallbacks(), CoreException);
    EXPECT_EQ(ServiceTestAgent::successClb, &ServiceTestAgent::OnSuccess);
    EXPECT_EQ(ServiceTestAgent::descClb, &ServiceTestAgent::OnDescriptor);
    EXPECT_EQ(ServiceTestAgent::issueClb, &ServiceTestAgent::OnIssue);
    EXPECT_EQ(ServiceTestAgent::closeClb, &ServiceTestAgent::OnClose);
    // Each of the four failed calls raised its own error and left none for the next.
    EXPECT_FALSE(Table::SWIGPendingException::Pending());
}
