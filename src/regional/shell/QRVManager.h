#pragma once

#include "engine/core/Value.h"
#include "foundation/events/ListEventListener.h"
#include "regional/shell/QRVMonoSingleton.h"
#include "regional/shell/events/QRVEventManager.h"
#include "ui/framework/EMenuType.h"

namespace QRV {

class DailySharkController;
class QRVPointController;
class ZQEMissionDiscovery;

/// Owns the regional state that several features share: the recharge event's window and total, the duel points, the
/// daily tasks and the explorations. It also watches the screen's size, and retries the sign-in while there is no id.
class QRVManager : public QRVMonoSingleton<QRVManager> {
public:
    using ResolutionChangedEvent = Tarvo::IEventListener<std::string>;

    void init();
    /// Does nothing once the event's window is known.
    void RequestRechargeConfig();
    /// Asks the operator for the event's orders; the total comes later, over the event bus.
    void RefreshTotalRechargeCount();
    void registerResolutionChanged(const Ref<ResolutionChangedEvent>& listener);
    void removeResolutionChanged(const Ref<ResolutionChangedEvent>& listener);
    void share(int64_t score);
    void authWeibo() {}
    void onPersistenceLoadDone() {}

    int totalRechargeCount() const { return _totalRechargeCount; }
    // Unix seconds; 0 while unknown.
    int64_t rechargeStartTime() const { return _rechargeStartTime; }
    int64_t rechargeEndTime() const { return _rechargeEndTime; }
    int64_t rechargeCloseTime() const { return _rechargeCloseTime; }

    Ref<QRVPointController> pointController;
    std::string rechargeMinVersion;  // not empty when the event needs a newer game
    int rechargeID = 0;
    EMenuType menuType = EMenuType::Main;
    Handle<DailySharkController> dailySharkController;
    Handle<ZQEMissionDiscovery> missionDiscovery;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnRechargeConfig(const Value& request, const Value& response);
    void OnUpdateTotalRechargeCount(QRVEvents eventType, QRVEventArguments arguments);
    void WatchResolution();
    void RetrySignIn();
    void OnSignInRetried(bool success);

    int screenWidth = 0;
    int screenHeight = 0;
    int _totalRechargeCount = 0;
    int64_t _rechargeStartTime = 0;
    int64_t _rechargeEndTime = 0;
    int64_t _rechargeCloseTime = 0;
    static constexpr float kFirstSignInWait = 5;      // seconds
    static constexpr float kLongestSignInWait = 300;  // seconds

    bool _hasReAuthTarvoServer = false;  // a retry is running, or one has succeeded
    float _nextSignInTime = 0;           // unscaled seconds
    float _signInWait = kFirstSignInWait;
    Handle<GameObject> m_dailySharkControllerTemplate;
    Tarvo::ListEventListener<std::string> efe;

    REGISTERED(QRVManager, QRVMonoSingleton);
};

}  // namespace QRV
