#include "regional/identity/QRVPostTool.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Text.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/QRVCloudSaveCompareManager.h"
#include "regional/identity/QRVHttpUtils.h"
#include "regional/identity/QRVUpLoadPersistence.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/store/AppConfig.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace PostTool::QRVPostTool {
namespace {

using Type = SeverOrder::Type;

const Setting kPassword{"cloudSave.password", "482913570"};

enum Code {
    kMoved = 200,
    kNoCloudSave = 243,
    kLoginAccepted = 260,
    kOnline = 270,
    kUploaded = 271,
    kOtherDevice = 272,
    kStorageError = 273,
    kLoginRefused = 279,
    kHasCloudSave = 291,
    kHasCloudSaveToo = 292,
    kFirstFailure = 300,
};

constexpr int kTimeoutSeconds = 50;
constexpr int kLoginRetries = 3;
constexpr int kFailuresTolerated = 4;
constexpr int kRandomMacBytes = 6;
constexpr std::string_view kAccountsWithoutCloud[] = {"bd10000", "gw1000", "OPPOUIDCHEAT"};
constexpr const char* kConnectionError = "网络连接错误,请重新登录!";

std::string _setToken;
std::string setPassWord;
std::string _setMacString;
int connectCount = 0;  // login retries left
int tyrCheckNum = 0;   // transport failures in a row

bool hasData() { return !_setToken.empty() && !setPassWord.empty() && !_setMacString.empty(); }

void PostLog(const std::string& line) { QRVZqeToviSend::Instance()->SendToviLog(line); }

std::string UpperMd5(BytesView data) { return Text::ToUpper(Encoding::ToHex(Crypto::Md5(data))); }

std::string GetMac() {
    std::string found;
    for (const SystemInfo::NetworkInterface& adapter : SystemInfo::Current().networkInterfaces) {
        found = adapter.hardwareAddress;
        if (adapter.description == "en0" || !found.empty()) break;
    }
    return found.empty() ? Encoding::ToHex(Crypto::RandomBytes(kRandomMacBytes)) : found;
}

SeverOrder AccountOrder(Type type) {
    return {.OrderType = type, .Token = _setToken, .PassWord = setPassWord, .MacSting = _setMacString};
}

void FailOrder(const FailCallback& failCallback, const std::string& logLine, const std::string& reason) {
    if (failCallback) {
        PostLog(logLine);
        failCallback(reason);
    }
    ejectTips(kConnectionError);
}

void OnReply(const std::string& text, const OrderCallback& cb, const FailCallback& failCallback) {
    tyrCheckNum = 0;
    OrderRequest reply;
    try {
        reply = OrderRequest::FromJson(text);
    } catch (const Error& error) {
        sendLog(Concat("CloudSaveLog:request Error:", error.what()));
        return FailOrder(failCallback, "云存档 数据解析出错", "数据解析出错!");
    }
    if (reply.recode < kFirstFailure) return cb(&reply);
    FailOrder(failCallback, Concat("云存档 错误码 ", reply.recode), Concat("错误码:", reply.recode));
}

void OnTransportFailure(Type type, const FailCallback& failCallback) {
    PostLog("云存档 请求回调 出错!");
    failCallback("网络连接错误,可能是服务器挂了");
    if (++tyrCheckNum > kFailuresTolerated) {
        tyrCheckNum = 0;
        ejectTips("网络连接错误,请重新登录2!");
    } else if (type == Type::Check || type == Type::Register || type == Type::Login) {
        ejectTips(kConnectionError);  // the start waits for these, and nothing sends them again
    }
}

void SendPost(const SeverOrder& info, OrderCallback cb, FailCallback failCallback = nullptr) {
    const std::string json = info.ToJson();
    const auto onReply = [cb, failCallback](const std::string& text) { OnReply(text, cb, failCallback); };
    const auto onFailure = [type = info.OrderType, failCallback](const std::string&) {
        OnTransportFailure(type, failCallback);
    };
    QRVHttpUtils::Post(AppConfig::Instance().androidDataSaveServer_Prod(), json, {kNoOwner, onReply},
                       {kNoOwner, onFailure}, kTimeoutSeconds, UpperMd5(json), /*useGzip=*/false);
}

bool UsesCloud(const std::string& token) {
    const QRV::ChannelType channel = QRV::Channel::type();
    return channel != QRV::ChannelType::uc && channel != QRV::ChannelType::wandoujia &&
           std::ranges::count(kAccountsWithoutCloud, token) == 0;
}

void OnChecked(const OrderRequest* reply) {
    if (!reply) return Rozu::_Instance->StartGame();
    switch (reply->recode) {
        case kNoCloudSave: return checkIsCloud(_setToken, [](const OrderRequest*) { loginToServer(); });
        case kHasCloudSave:
        case kHasCloudSaveToo: return loginToServer();
        case kLoginRefused: PostLog("云存档 登录失败,请重新登录"); return ejectTips("登录失败,请重新登录!");
        default: sendLog("发生什么事了?"); return ejectTips(kConnectionError);
    }
}

/// Empty when the login is good.
std::string FaultOfLogin(const OrderRequest& reply) {
    if (reply.recode != kLoginAccepted) return Concat("云存档 登录失败 recode ", reply.recode);
    if (!TryParseInt64(reply.request)) return "云存档 登录失败";
    if (UpperMd5(reply.stream) != reply.MD5) return "云存档 登录失败 md5码不匹配";
    return {};
}

void EnterGame(const OrderRequest& reply) {
    QRVCloudSaveCompareManager::Instance()->stream = reply.stream;
    PostLog("云存档 登录成功 进入游戏");
    lastLoginTime = ParseInt64(reply.request);
    isLogined = true;
    isLogining = false;
    Rozu::_Instance->StartGame();
}

void login();

void OnLoginReply(const OrderRequest* reply) {
    const std::string fault = FaultOfLogin(*reply);
    if (fault.empty()) return EnterGame(*reply);
    PostLog(fault);
    if (connectCount < 1) return ejectTips(kConnectionError);
    --connectCount;
    isLogining = false;
    login();
}

void login() {
    if (!hasData() || isLogined || isLogining) return;
    isLogining = true;
    SendPost(AccountOrder(Type::Login), &OnLoginReply);
}

bool IsFine(const OrderRequest& reply) { return reply.recode == kOnline || reply.recode == kUploaded; }

void checkDone(const OrderRequest* reply) {
    if (IsFine(*reply)) return;
    const std::string text = reply->recode == kOtherDevice    ? "有其他设备登录了该账号!"
                             : reply->recode == kStorageError ? "储存数据出错!"
                                                              : "网络错误!";
    sendLog(text);
    PostLog("云存档 提示 " + text);
    ejectTips(text);
}

void OnUploaded(const OrderRequest* reply) {
    if (IsFine(*reply)) {
        QRVUpLoadPersistence::Instance()->upLoadCom();
        PostLog("云存档 上传完成 " + AppConfig::Instance().openidStr());
    } else if (QRVUpLoadPersistence::Instance()->tryUpLoadNum < 1) {
        checkDone(reply);
    }
}

SeverOrder SaveOrder(Type type, int64_t coin, int64_t gem, const Bytes& GameData) {
    SeverOrder order = AccountOrder(type);
    order.coin = coin;
    order.gem = gem;
    order.GameData = GameData;
    return order;
}

void saveData(int64_t coin, int64_t gem, const Bytes& GameData) {
    if (!isHasCloud) return;
    SeverOrder order = SaveOrder(Type::Upload, coin, gem, GameData);
    order.userName = "ID;PW;Name";
    SendPost(order, &OnUploaded);
}

}  // namespace

void CheckCloudSaveFun() { checkData(AppConfig::Instance().openidStr(), kPassword.Text(), &OnChecked, &sendLog); }

void checkData(const std::string& token, const std::string& PassWord, OrderCallback cb, FailCallback failCallback) {
    if (isLogined || isLogining || !UsesCloud(token)) return cb(nullptr);
    _setToken = token;
    setPassWord = PassWord;
    if (_setMacString.empty()) _setMacString = GetMac();
    if (!hasData()) return cb(nullptr);
    SendPost({.OrderType = Type::Check, .Token = _setToken}, std::move(cb), std::move(failCallback));
}

void checkIsCloud(const std::string& token, OrderCallback cb) {
    SendPost({.OrderType = Type::Register,
              .Token = token,
              .PassWord = kPassword.Text(),
              .MacSting = _setMacString,
              .userName = token},
             std::move(cb));
}

void loginToServer() {
    PostLog("有云存档 走登录流程");
    isHasCloud = true;
    connectCount = kLoginRetries;
    login();
}

void checkOnline() {
    if (!isLogined) return;
    SeverOrder order = AccountOrder(Type::OnlineCheck);
    order.lastLoginTime = lastLoginTime;
    SendPost(order, &checkDone);
}

void saveOnline(const std::optional<Bytes>& GameData) {
    if (!isLogined) return ZQ::External.Log("CloudSaveLog :: noLogin!");  // as after every save, on some channels
    if (!GameData) return sendLog("CloudSaveLog :: GameData is null");
    const SharkStats& stats = *Rozu::_Instance->_SharkStats;
    PostLog(Concat("云存档 上传数据 ", AppConfig::Instance().openidStr(), " coin ", stats.Currency, " gems ",
                   stats.PremiumCurrency));
    saveData(stats.Currency, stats.PremiumCurrency, *GameData);
}

void ejectTips(const std::string& text) {
    const auto quit = [](ECloseAction action) {
        if (action == ECloseAction::AcceptButton) Rozu::quitGame();
    };
    const Handle<Popup_Message> popup = PopupManager::Instance()->GetPopup<Popup_Message>(EPopupType::MessagePopup);
    popup->SetTitleId("CONTACT_FORM_NATIVE_MESSAGE_SEND_FAILED_TITLE");
    popup->SetLayoutType(EMessageLayout::One_Button);
    popup->SetMessage(text);
    popup->SetButtonAccept("QRV_HOME_BAR_BTN10");
    popup->SetShowClosePopupButton(false);
    popup->ShowPopup(quit);

    sendLog("CloudSaveLog :: clickDown :: " + text);
    lastLoginTime = 0;
    isLogining = isLogined = false;
    _setToken.clear();
    setPassWord.clear();
}

void sendLog(const std::string& log) { Debug::LogError(log); }

void useLocalData(int64_t coin, int64_t gem, const Bytes& GameData) {
    if (GameData.empty() || !hasData()) return;
    SendPost(SaveOrder(Type::Move, coin, gem, GameData),
             [](const OrderRequest* reply) { reply->recode == kMoved ? login() : Debug::LogWarning(reply->request); });
}

void saveDone(const OrderRequest* response) {
    if (response && response->recode != kUploaded) Debug::LogWarning(response->request);
}

}  // namespace PostTool::QRVPostTool
