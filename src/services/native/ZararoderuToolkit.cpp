/*
 * Passes calls on to a Java toolkit class and turns the results into C++ values. The calls run on
 * the caller's thread, except for the start of the network country and time: a detached worker
 * runs that and waits for the Java thread it yields, while the routine looks at a flag once a
 * second. The flag and its mutex live in a state that the toolkit and the worker own together.
 * Callers wait for the routine before they read the country and time, as the test component does.
 */
#include "services/native/ZararoderuToolkit.h"

#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "foundation/logging/Debug.h"

namespace {

constexpr std::string_view kToolkitClass = "morvane.mobile.ZararoderuToolkit";
constexpr int kMaxWaits = 30;  // of one second each

// Java receives the environment as its plain number, so renumbering the enum would change which
// environment a call addresses.
int ToByte(ZararoderuToolkit::MorvservicesEnvironment environment) { return static_cast<int>(environment); }

/// What the Java side would leave pending as an exception is described to the log and cleared.
template <class Step>
JavaValue Described(Step step) {
    // The worker runs on a bare std::thread, where an exception that escapes would end the
    // program. The empty value returned instead lets RunWorker carry on and set its flag.
    try {
        return step();
    } catch (const JavaError& error) {
        Log::Warning(Format("The toolkit's worker met a Java exception: {0}", error));
        return {};
    }
}

}  // namespace

Ref<ZararoderuToolkit> ZararoderuToolkit::instance() {
    if (!_instance) _instance = New<ZararoderuToolkit>();
    return _instance;
}

ZararoderuToolkit::ZararoderuToolkit() : ZararoderuToolkitClass(Bridge::FindClass(kToolkitClass)) {
    // Set in the constructor, so that the Java class has its context before any call goes through
    // this object.
    ZararoderuToolkitClass.Set("_ctx", Bridge::FindClass(Bridge::kPlayerClass).Get("currentActivity"));
}

std::string ZararoderuToolkit::morvaneDeviceUniqueId() const {
    return ZararoderuToolkitClass.Call("morvaneDeviceUniqueId").AsString();
}

std::string ZararoderuToolkit::morvaneUserAgent() const {
    return ZararoderuToolkitClass.Call("morvaneUserAgent").AsString();
}

double ZararoderuToolkit::network_time() const { return ZararoderuToolkitClass.Call("network_time").ToDouble(); }

std::string ZararoderuToolkit::network_country() const {
    return ZararoderuToolkitClass.Call("network_country").AsString();
}

std::string ZararoderuToolkit::zararoderuAccessToken_get(MorvservicesEnvironment environment) const {
    const JavaValue token = ZararoderuToolkitClass.Call("zararoderuAccessToken_get", ToByte(environment));
    // A Java null becomes an empty string, so a caller cannot tell a missing token from an empty
    // one.
    return token.IsNull() ? std::string() : token.AsString();
}

bool ZararoderuToolkit::zararoderuAccessToken_save(MorvservicesEnvironment environment,
                                                   const std::string& token) const {
    return ZararoderuToolkitClass.Call("zararoderuAccessToken_save", ToByte(environment), token).AsBool();
}

void ZararoderuToolkit::zararoderuAccessToken_delete(MorvservicesEnvironment environment) const {
    ZararoderuToolkitClass.Call("zararoderuAccessToken_delete", ToByte(environment));
}

bool ZararoderuToolkit::IsNetworkCountryAndTimeReady() {
    const std::lock_guard lock(m_state->_network_countryAndTime_mutex);
    return m_state->_network_countryAndTime_init_done;
}

Routine ZararoderuToolkit::network_countryAndTime_init() {
    {
        const std::lock_guard lock(m_state->_network_countryAndTime_mutex);
        // Cleared before the worker starts; a true left by an earlier run would end the wait below
        // at once.
        m_state->_network_countryAndTime_init_done = false;
    }
    // The worker may block for good; it holds what it needs, and the program does not wait for it.
    std::thread(RunWorker, m_state, ZararoderuToolkitClass).detach();
    // The flag is checked before each wait: a worker done after 2.4 seconds is noticed after the
    // third wait, at about 3 seconds. The lock is held only inside the check, not across the wait,
    // so the worker can set the flag meanwhile.
    for (int waits = 0; waits < kMaxWaits && !IsNetworkCountryAndTimeReady(); ++waits) co_await Seconds(1);
}

void ZararoderuToolkit::RunWorker(std::shared_ptr<SharedState> state, JavaObject toolkitClass) {
    const JavaObject javaThread =
        Described([&] { return toolkitClass.Call("network_countryAndTime_init"); }).AsObject();
    const JavaObject threadClass =
        Described([] { return JavaValue(Bridge::FindClass("java.lang.Thread")); }).AsObject();
    // The Java start hands back a thread of its own, and join blocks this worker until that thread
    // ends. If an earlier step failed, there is nothing to wait for.
    if (javaThread && threadClass) Described([&] { return javaThread.Call("join"); });
    const std::lock_guard lock(state->_network_countryAndTime_mutex);
    // Set even when a Java step failed: it says that the worker has finished, not that the country
    // and time were obtained.
    state->_network_countryAndTime_init_done = true;
}

REGISTER(ZararoderuToolkitTest) {}

void ZararoderuToolkitTest::Start() { StartRoutine(RunAllCalls()); }

Routine ZararoderuToolkitTest::RunAllCalls() {
    const Ref<ZararoderuToolkit> toolkit = ZararoderuToolkit::instance();
    // This may also end because the wait ran out, so the country and time below are read whether
    // or not they are ready.
    co_await toolkit->network_countryAndTime_init();
    Debug::Log("#morvaneDeviceUniqueId : " + toolkit->morvaneDeviceUniqueId());
    Debug::Log("#morvaneUserAgent      : " + toolkit->morvaneUserAgent());
    Debug::Log("#network_country : " + toolkit->network_country());
    Debug::Log("#network_time      : " + ToText(toolkit->network_time()));
    Debug::Log("--- zararoderuAccessToken_get ---");
    using Environment = ZararoderuToolkit::MorvservicesEnvironment;
    const std::string token = toolkit->zararoderuAccessToken_get(Environment::UAT);
    // Logs only whether there was a token, which keeps its text out of the log.
    Debug::Log(token.empty() ? "no token was read" : "a token was read");
    // Writes back the value just read, so the call is tried without making up a token.
    if (!toolkit->zararoderuAccessToken_save(Environment::UAT, token)) Debug::Log("-->unable to save token");
    Debug::Log("#### all done");
}
