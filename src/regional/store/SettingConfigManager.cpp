/*
 * Fetches switches, dates and texts from the server, and starts the live events when the game is
 * ready for them. The log state comes through the connection manager; the switches and the
 * function extensions are two orders posted to one address, whose replies both pass through
 * `ReadReply`. A switch reply is copied into the manager's members by way of the name tables,
 * while an extension reply is handed on to other managers. The live events wait for two signals,
 * `StartInit` and the end of a switch request, which may come in either order.
 */
#include "regional/store/SettingConfigManager.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/announcement/AnnouncementUIManager.h"
#include "regional/shell/celebrations/SummerCelebrationSeverData.h"
#include "regional/store/AppConfig.h"
#include "regional/store/HttpUtils.h"
#include "regional/store/StelwinPurchaseManager.h"

namespace {

using Manager = SettingConfigManager;

constexpr int kTimeoutSeconds = 50;
constexpr int kSuccess = 200;
// Both kinds of order go to the same address, so this number is what tells them apart there.
constexpr uint8_t kSwitchOrder = 4;
constexpr uint8_t kFunctionExtendOrder = 5;

// Pairs a name in the reply with the member it sets, so a new switch needs only a row here.
// `StoreSwitches` looks these names up in their exact case, unlike the names given to `MemberOf`.
constexpr std::pair<const char*, bool Manager::*> kSwitches[] = {
    {"exchangestate", &Manager::exchangestate},
    {"generativepersonswitch", &Manager::generativepersonswitch},
    {"summercelebrationios", &Manager::summerCelebrationIOS},
    {"summercelebrationandroid", &Manager::summerCelebrationAndroid},
    {"nationaldaycelebrationios", &Manager::nationalDayCelebrationIOS},
    {"nationaldaycelebrationandroid", &Manager::nationalDayCelebrationAndroid},
    {"firstchargeios", &Manager::firstchargeIOS},
    {"firstchargeandroid", &Manager::firstchargeAndroid},
    {"newfirstchargeios", &Manager::newFirstchargeIOS},
    {"newfirstchargeandroid", &Manager::newFirstchargeAndroid},
    {"assistancegiftios", &Manager::assistanceGiftIOS},
    {"assistancegifandroid", &Manager::assistanceGiftAndroid},  // the server spells it so
    {"dragonfishgiftios", &Manager::dragonFishGiftIOS},
    {"dragonfishgiftandroid", &Manager::dragonFishGiftAndroid},
    {"mermaidpackageios", &Manager::mermaidPackageIOS},
    {"mermaidpackageandroid", &Manager::mermaidPackageAndroid},
    {"piratepackageios", &Manager::piratePackageIOS},
    {"piratepackageandroid", &Manager::piratePackageAndroid},
    {"hyppocampusswitch", &Manager::hyppocampusSwitch},
};

constexpr std::pair<const char*, int Manager::*> kNumbers[] = {
    {"anniversarystart", &Manager::anniversarystart}, {"anniversaryend", &Manager::anniversaryend},
    {"dailyrewardstart", &Manager::dailyrewardstart}, {"dailyrewardend", &Manager::dailyrewardend},
    {"halloweenstart", &Manager::halloweenstart},     {"halloweenend", &Manager::halloweenend},
    {"versionupdatenum", &Manager::versionUpdateNum},
};

constexpr std::pair<const char*, SharkType Manager::*> kSharks[] = {
    {"jumpsharkType", &Manager::jumpToShark},
    {"evolusharkType", &Manager::evoluShark},
};

/// The words in which one kind of request reports its failures.
struct Complaints {
    // For a reply that is blank or JSON null.
    const char* nothing;
    // For a reply whose code is not 200; it is logged between that code and the reply's "request"
    // text.
    const char* refused;
    // For text that is not JSON, or that raises an `Error` while it is being used.
    const char* unreadable;
    // For a post that failed before there was a reply; the transport's error is appended.
    const char* notSent;
};

constexpr Complaints kOfSwitches{"服务器返回开关数据出错", " 取开关设置出错 ",
                                 "开关设置 :request Error:", "开关设置发送post请求失败"};
constexpr Complaints kOfExtensions{"服务器返回参数出错", " 取参数设置出错 ",
                                   "参数设置 :request Error:", "参数设置发送post请求失败"};

/// The endpoint's members are matched without regard to case.
Value MemberOf(const Value& reply, std::string_view name) {
    // The first member that matches wins, should two names differ only in case.
    for (const auto& [key, member] : reply.AsMap()) {
        if (Text::EqualsIgnoreCase(key, name)) return member;
    }
    // A missing member reads as null, which the callers test for before they go into it.
    return {};
}

/// Hands a successful reply to `use`, and logs any other.
void ReadReply(const std::string& text, const Complaints& complaints, const std::function<void(const Value&)>& use) {
    // `use` runs inside this block too, so an `Error` from handling the reply ends in the log and
    // does not reach the caller. `OnSwitchReply` depends on that to get to its last line.
    try {
        // Blank text is turned into null first, so that it is logged as an empty answer and not as
        // a parse error.
        const Value reply = Text::IsBlank(text) ? Value() : Json::Parse(text);
        if (reply.IsNull()) return Debug::LogError(complaints.nothing);
        const int recode = MemberOf(reply, "recode").ToInt();
        if (recode == kSuccess) return use(reply);
        Debug::LogError(Concat(recode, complaints.refused, MemberOf(reply, "request").ToString()));
    } catch (const Error& error) {
        Debug::LogError(Concat(complaints.unreadable, error.what()));
    }
}

void PostOrder(SummerCelebrationSeverData order, HttpUtils::TextCallback success, HttpUtils::TextCallback error) {
    // The token is set here for both kinds of order, from the user id at the moment of sending:
    // the id "42" gives "42_zqe".
    order.Token = AppConfig::Instance().qrvPvPUserID() + "_zqe";
    HttpUtils::VantorPost(AppConfig::Instance().summerCelebrationDataReq(), order.ToJson(), std::move(success),
                          std::move(error), kTimeoutSeconds);
}

void ApplyExtension(const Value& reply) {
    const Value entries = MemberOf(reply, "functionExtendStringDatas");
    if (entries.IsNull()) return;
    // The reply itself names the request it answers. The name is compared in its exact case, and a
    // reply with any name other than the two below changes nothing.
    const std::string requestKey = MemberOf(reply, "requestKey").ToString();
    for (const auto& [key, entry] : entries.AsMap()) {
        if (requestKey == "activityItemAdjust") {
            StelwinPurchaseManager::Instance()->refreshPackData(key, entry.ToString());
        } else if (requestKey == "functionExtend1") {
            // There is one text to fill, so of several entries the last one stays.
            AnnouncementUIManager::Instance()->versionUpdateTips = entry.ToString();
        }
    }
}

}  // namespace

void SettingConfigManager::requestSettingConfig() {
    QRVConnectionManager::Instance()->SendHttpRequest(AppConfig::SETTING_CONFIG, {this, &Manager::OnSettings},
                                                      QRVHttpMethod::GET);
}

void SettingConfigManager::OnSettings(const Value& /*request*/, const Value& response) {
    const Value* block = response.Find(AppConfig::getZqe_IOS_Android_Str);
    // Without a block for this platform `hasGetLogState` is not set here, and the log state keeps
    // its value.
    if (!block) return;
    if (block->Contains("logstate")) {
        // A state that is not a number leaves before `hasGetLogState` is set. A block with no
        // "logstate" at all does set it, and `logstate` stays as it was. Of the numbers, only 1
        // turns logging on.
        const std::optional<int> state = TryParseInt((*block)["logstate"].ToString());
        if (!state) return;
        logstate = *state == 1;
    }
    hasGetLogState = true;
}

void SettingConfigManager::requestLogServer() { PostTool::PostTool::SendPost("RequestLog", /*isConfirm=*/true); }

void SettingConfigManager::reqNewSwitchConfig() {
    ZQ::External.Log("发送请求 " + AppConfig::Instance().summerCelebrationDataReq());
    // A failed post also counts as the end of the switch request; otherwise an unreachable server
    // would hold the live events back.
    const auto onFailed = [this](const std::string& error) {
        Debug::LogError(kOfSwitches.notSent + error);
        LiveEventsInit();
    };
    PostOrder({.OrderType = kSwitchOrder}, {this, &Manager::OnSwitchReply}, {this, onFailed});
}

void SettingConfigManager::OnSwitchReply(const std::string& text) {
    ReadReply(text, kOfSwitches, [this](const Value& reply) {
        if (const Value swhichDatas = MemberOf(reply, "swhichDatas"); !swhichDatas.IsNull()) StoreSwitches(swhichDatas);
    });
    // Reached after a good, refused or unreadable reply alike. The switches of a good reply are
    // stored by now, so live events that start here find them in place.
    LiveEventsInit();
}

void SettingConfigManager::StoreSwitches(const Value& swhichDatas) {
    OrderedMap<std::string, int> values;  // read whole first, so that a damaged reply changes nothing
    for (const auto& [key, value] : swhichDatas.AsMap()) values[key] = value.ToInt();

    // Each switch in the table is overwritten, not merged: 1 turns it on, and any other number or
    // a missing name turns it off. A missing number below likewise becomes 0.
    for (const auto& [key, field] : kSwitches) this->*field = values[key] == 1;
    for (const auto& [key, field] : kNumbers) this->*field = values[key];
    for (const auto& [key, field] : kSharks) {
        // A shark, by contrast, changes only for a positive number that is a defined `SharkType`;
        // with 0, a missing name or an unknown number the member keeps its earlier value.
        const auto shark = static_cast<SharkType>(values[key]);
        if (values[key] > 0 && IsDefined(shark)) this->*field = shark;
    }
    // These calls come after all the members are written, so whoever they notify can read the
    // complete new set. A 0 means that the server sent nothing to act on.
    if (versionUpdateNum != 0) AnnouncementUIManager::Instance()->onServerVersionBackFun();
    if (dailyrewardstart != 0) DailyRewardManager::Instance()->OnDailyRewardOpenTime();
}

void SettingConfigManager::reqFunctionExtendConfig(std::string_view reqKey) {
    // The live events do not wait for this request: its failure is only logged, and its reply goes
    // to `ApplyExtension` without touching the two start flags.
    PostOrder(
        {.OrderType = kFunctionExtendOrder, .functionExtendKey = std::string(reqKey)},
        [](const std::string& text) { ReadReply(text, kOfExtensions, ApplyExtension); },
        [](const std::string& error) { Debug::LogError(kOfExtensions.notSent + error); });
}

void SettingConfigManager::StartInit() {
    startInit = true;
    LiveEventsMgrInitialize();
}

void SettingConfigManager::LiveEventsInit() {
    configInit = true;
    LiveEventsMgrInitialize();
}

// Whichever signal comes second gets through. Nothing here clears the flags, so a later switch
// request calls `Initialize` again when it ends.
void SettingConfigManager::LiveEventsMgrInitialize() {
    if (configInit && startInit) Tarvo::LiveEventsManager::Instance()->Initialize();
}
