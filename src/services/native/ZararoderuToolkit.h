#pragma once

#include <mutex>

#include "engine/platform/Bridge.h"
#include "foundation/Prelude.h"

/// The publisher's mobile toolkit: a device id, a user agent, the network's country and time, and a stored access
/// token for each of the publisher's service environments. The network country and time need a slow start on a worker
/// thread, which a routine starts and waits for, half a minute at most.
class ZararoderuToolkit : public Object {
public:
    static constexpr std::string_view ZararoderuToolkit_VERSION = "1.0.2";
    CLASS_ENUM(MorvservicesEnvironment, PROD, UAT);

    static Ref<ZararoderuToolkit> instance();
    ZararoderuToolkit();

    std::string morvaneDeviceUniqueId() const;
    std::string morvaneUserAgent() const;
    /// Ends once the worker is done or after 30 one-second waits, whichever comes first, and says not which.
    Routine network_countryAndTime_init();
    double network_time() const;
    std::string network_country() const;
    std::string zararoderuAccessToken_get(MorvservicesEnvironment environment) const;
    bool zararoderuAccessToken_save(MorvservicesEnvironment environment, const std::string& token) const;
    void zararoderuAccessToken_delete(MorvservicesEnvironment environment) const;
    void Dispose() { ZararoderuToolkitClass = {}; }

    bool IsNetworkCountryAndTimeReady();

private:
    /// Shared with the workers, which may outlive a routine that stopped waiting.
    struct SharedState {
        std::mutex _network_countryAndTime_mutex;
        bool _network_countryAndTime_init_done = false;
    };

    static void RunWorker(std::shared_ptr<SharedState> state, JavaObject toolkitClass);

    static inline Ref<ZararoderuToolkit> _instance;
    std::shared_ptr<SharedState> m_state = std::make_shared<SharedState>();
    JavaObject ZararoderuToolkitClass;
};

/// Tries every call of the toolkit once when it starts, and writes what it finds to the debug log.
class ZararoderuToolkitTest : public Component {
private:
    void Start() override;
    Routine RunAllCalls();

    REGISTERED(ZararoderuToolkitTest, Component);
};
