/*
 * Builds the regional components in init, then works through callbacks and a check on each frame.
 * Update compares the screen's size with the last one seen and retries the sign-in; the server's
 * reply fills in the recharge window, and the event bus delivers the recharge total. The window is
 * requested at init and again with each sign-in retry until one of its times is known, and a reply
 * that cannot be read sets it back to zero so that a later request can go out.
 */
#include "regional/shell/QRVManager.h"

#include "analytics/tracking/QRVTrackerBrisak.h"
#include "analytics/tracking/QRVTrackerOvrix.h"
#include "analytics/tracking/QRVTrackerUmeng.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointController.h"
#include "regional/duel/UIUnderShark.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/MorvSHANativeRegister.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/keys/QRVConfigValues.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "services/social/SocialFeatures.h"
#include "ui/framework/GUIRoot.h"

namespace QRV {
namespace {

/// The server sends its flag as a bool, a number or a text.
bool ReadsAsTrue(const Value& value) {
    // A value that cannot be converted counts as false instead of letting the error escape into
    // the response handler.
    try {
        return value.ToBool();
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

REGISTER(QRVManager) { FIELD(m_dailySharkControllerTemplate); }

void QRVManager::Awake() {
    QRVMonoSingleton::Awake();
    // The size at the start is the baseline; without it the first Update would announce a change
    // that never happened.
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    QRVEventBus::Instance()->RegisterEvent(QRVEvents::UpdateTotalRechargeCount,
                                           {this, &QRVManager::OnUpdateTotalRechargeCount});
}

void QRVManager::OnDestroy() {
    // Names the same object and method as the registration in Awake, so that the bus does not keep
    // a handler of a destroyed manager.
    QRVEventBus::Instance()->DeregisterEvent(QRVEvents::UpdateTotalRechargeCount,
                                             {this, &QRVManager::OnUpdateTotalRechargeCount});
}

void QRVManager::Start() {
    // The key is stored once the operator has taken the score, so this repeats at each launch until then.
    if (!Preferences::HasKey("SubmitScore")) IAPCNManager::Instance().SubmitRankScore("1", "");
}

void QRVManager::init() {
    QRVTrackerUmeng::init();
    QRVTrackerOvrix::init();
    QRVTrackerBrisak::init();
    pointController = New<QRVPointController>();
    RequestRechargeConfig();
    Debug::Log("SendHttpRequest ::: " + QRVConnectionManager::Instance()->getServerURL());

    // The daily controller lives on an object of its own and so must be kept across scenes itself,
    // while the exploration component below sits on this manager's object and shares its lifetime.
    dailySharkController = Instantiate(m_dailySharkControllerTemplate)->GetComponent<DailySharkController>();
    KeepAcrossScenes(dailySharkController);
    UIUnderShark::Instance()->init(GUIRoot::Instance()->GetTransform());
    missionDiscovery = GetGameObject()->AddComponent<ZQEMissionDiscovery>();
}

void QRVManager::Update() {
    WatchResolution();
    RetrySignIn();
}

void QRVManager::WatchResolution() {
    if (screenWidth == Screen::Width() && screenHeight == Screen::Height()) return;
    // The new size is stored before the listeners are told, so each change is announced once and
    // not again on the next frame.
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    efe.EventFired("");
}

void QRVManager::registerResolutionChanged(const Ref<ResolutionChangedEvent>& listener) { efe.AddListener(listener); }

void QRVManager::removeResolutionChanged(const Ref<ResolutionChangedEvent>& listener) { efe.RemoveListener(listener); }

void QRVManager::RetrySignIn() {
    if (_hasReAuthTarvoServer || Time::UnscaledNow() < _nextSignInTime) return;
    if (!Tarvo::TarvoUtilities::InternetReachable() || QRVPVPManager::Instance()->HasUserID()) return;
    // Set before the request goes out, as Update comes here on every frame and would otherwise
    // start another sign-in while this one is running. OnSignInRetried clears it again on failure.
    _hasReAuthTarvoServer = true;
    SocialFeatures::Auth_InBootTime({this, &QRVManager::OnSignInRetried});
    // The request made at init may have failed for lack of a connection, so it gets another chance
    // with each retry; it returns at once when the window is known.
    RequestRechargeConfig();
}

/// A server that refuses is asked again after a wait that doubles with each failure, up to a limit.
void QRVManager::OnSignInRetried(bool success) {
    _hasReAuthTarvoServer = success;
    if (success) {
        _signInWait = kFirstSignInWait;
        return;
    }
    _nextSignInTime = Time::UnscaledNow() + _signInWait;
    // The waits after successive failures are 5, 10, 20, 40, 80 and 160 seconds, then 300, because
    // 320 would pass the limit.
    _signInWait = std::min(_signInWait * 2, kLongestSignInWait);
}

void QRVManager::RequestRechargeConfig() {
    // One time above zero is enough to count the window as known, since OnRechargeConfig sets all
    // three to zero when any value fails to parse.
    if (_rechargeStartTime > 0 || _rechargeEndTime > 0 || _rechargeCloseTime > 0) return;
    QRVConnectionManager::Instance()->SendParamsHttpRequest(
        QRVProtocol::GETACCRECHARGEINFO, {QRVConfigValues::gameName}, ValueMap{}, {this, &QRVManager::OnRechargeConfig},
        QRVHttpMethod::GET, false);
}

void QRVManager::OnRechargeConfig(const Value& /*request*/, const Value& response) {
    if (!response.Contains("data") || response.Contains("err")) return;
    const Value& data = response["data"];

    // Cleared first, so that a version asked for by an earlier reply does not outlive a reply that
    // no longer asks for it.
    rechargeMinVersion.clear();
    // An event that is off ends here unless the reply names a minimum version; with one, the
    // version is kept and the window is still read below.
    if (!ReadsAsTrue(data["event"])) {
        if (!data.Contains("minVersion")) return;
        rechargeMinVersion = data["minVersion"].ToString();
    }

    try {
        _rechargeStartTime = ParseInt64(data["startTime"].ToString());
        _rechargeEndTime = ParseInt64(data["deadline"].ToString());
        _rechargeCloseTime = ParseInt64(data["endTime"].ToString());
        rechargeID = ParseInt(data["id"].ToString());
        Debug::Log(Concat("Recharge event: ", _rechargeStartTime, ", ", _rechargeEndTime, ", ", _rechargeCloseTime));
    } catch (const Error&) {
        // The failure may come after some of the values were stored, for example with a good start
        // time and a bad deadline, so all of them are reset together rather than leaving half a
        // window.
        _rechargeStartTime = _rechargeEndTime = _rechargeCloseTime = 0;
        rechargeID = 0;
    }
}

void QRVManager::RefreshTotalRechargeCount() {
    Debug::Log("QRVManager RefreshTotalRechargeCount");
    IAPCNManager::Instance().GetOrderInfo(IAPRechargeRewards_CN::GetStartTime(), IAPRechargeRewards_CN::GetEndTime());
}

void QRVManager::OnUpdateTotalRechargeCount(QRVEvents /*eventType*/, QRVEventArguments arguments) {
    if (arguments.empty()) return;
    // The first argument must hold exactly an int, or any_cast throws.
    const int reported = std::any_cast<int>(arguments.front());
    ZQ::External.Log(Concat("leichong totalCount: ", _totalRechargeCount, "    ", reported));
    // The total never goes down here: with 30 held, a report of 20 leaves 30 and a report of 50
    // raises it to 50. The interface is refreshed in either case.
    _totalRechargeCount = std::max(_totalRechargeCount, reported);
    QRVEventBus::Instance()->TriggerEvent(QRVEvents::RefreshRechargeUI);
}

void QRVManager::share(int64_t score) { MorvSHANativeRegister::_share(score, std::nullopt, 0); }

}  // namespace QRV
