/*
 * Provides the sibling games to promote on the current channel and decides whether the promotion
 * is open. init picks the channel's row from a fixed table, adds two apps that share one store
 * object, and then asks the server for the time window. The reply reaches onWindow, which sets
 * enable; isProcess keeps a second request from starting while one is pending. Claims are kept in
 * the user data under a key made from each app's cpID.
 */
#include "regional/shell/crosspromo/ZQECrossPromotion.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "engine/core/Errors.h"
#include "foundation/logging/Debug.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/crosspromo/Native.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "regional/shell/time/DateTimeUlti.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace QRV {

namespace {

using CrossPromotionImp::CrossPromotionStore;

// The application id is appended directly, so a store prefix has to end exactly where the id
// begins.
constexpr const char* kMarket = "market://details?id=";

/// A channel's store and the two sibling games' application ids there.
struct ChannelStore {
    ChannelType channel;
    const char* storeUri;
    std::vector<std::string> storeIDs;
    const char* dragonGame;  // "ZV"
    const char* sharkGame;   // "ZQW"
};

const std::vector<ChannelStore>& ChannelStores() {
    // Built on the first call and shared afterwards. A channel without a row here gets no apps,
    // which leaves the promotion disabled.
    static const std::vector<ChannelStore> stores{
        {ChannelType::m4399,
         "m4399://gameDetail?package=",
         {"com.m4399.gamecenter"},
         "com.tarvo.firedragon.m4399",
         "com.tarvo.sharkworld.m4399"},
        {ChannelType::uc, kMarket, {"cn.ninegame.gamemanager"}, "com.tarvo.firedragon.uc", "com.tarvo.sharkworld.uc"},
        {ChannelType::vivo, kMarket, {"com.bbk.appstore"}, "com.tarvo.firedragon.vivo", "com.tarvo.sharkworld.vivo"},
        {ChannelType::yingyongbao,
         kMarket,
         {"com.tencent.android.qqdownloader"},
         "com.tarvo.firedragon.tencent",
         "com.tarvo.sharkworld.tencent"},
        {ChannelType::huawei,
         kMarket,
         {"com.huawei.appmarket"},
         "com.tarvo.firedragon.huawei",
         "com.tarvo.sharkworld.huawei"},
        {ChannelType::xiaomi, kMarket, {"com.xiaomi.market"}, "com.tarvo.firedragon.mi", "com.tarvo.sharkworld.mi"},
        {ChannelType::oppo,
         kMarket,
         {"com.heytap.market", "com.oppo.market"},
         "com.tarvo.firedragon.nearme.gamecenter",
         "com.tarvo.sharkworld.nearme.gamecenter"},
    };
    return stores;
}

/// The text of a member of the reply's "data"; none when either is missing or not of its type.
std::optional<std::string> ReplyText(const Value& reply, std::string_view member) {
    // Each step tests the kind before looking deeper, so a reply of an unexpected shape gives no
    // text.
    const Value* data = reply.IsMap() ? reply.Find("data") : nullptr;
    const Value* text = data && data->IsMap() ? data->Find(member) : nullptr;
    return text && text->IsString() ? std::optional(text->AsString()) : std::nullopt;
}

}  // namespace

namespace CrossPromotionImp {

bool CrossPromotionStore::openApp(const std::string& appID) const {
    INative* native = Native::ins();
    if (!native) return false;
    const std::string address = storeUri + appID;
    // Stops at the first store app that accepts. On oppo, for example, the second id is tried only
    // when the first returns false.
    for (const std::string& storeID : storeIDs) {
        if (native->openApplication(address, storeID)) return true;
    }
    return false;
}

bool CrossPromotionApp::isAppInstalled() const {
    INative* native = Native::ins();
    // Before Native::init every app reads as not installed, so its page leads to the store and not
    // to the game.
    return native && native->applicationExists(appID);
}

void CrossPromotionApp::openApp() const {
    if (INative* native = Native::ins()) native->openApplication(appID);
}

void CrossPromotionApp::openAppStore() const { store->openApp(appID); }

}  // namespace CrossPromotionImp

bool ZQECrossPromotionApp::isClaimed() const {
    // The default of false makes a player with no stored mark count as unclaimed.
    return QRVTool::getUserDataByKey(UserDataKey::crossPromotionClaimed(cpID), false);
}

void ZQECrossPromotionApp::onClaimed() {
    Currency::addGems(reward, TarvoAnalytics::CURRENCY_SOURCES::Reward, SharkStats::EAddCurrencyMode::Animated);
    // Writes the same key that isClaimed reads, so the page drops its claim button at its next
    // Update.
    QRVTool::setUserDataByKey(UserDataKey::crossPromotionClaimed(cpID), Value(true));
    // Saving comes last so that the gems and the mark are both in place by then.
    ZQEAPI::savePlayerData();
}

std::string ZQECrossPromotion::baseUrl() { return QRVConnectionManager::CrossPromotionServerURL(); }

// Apps are appended, so a second call would list each game twice. checkEnable has to come after
// the loop, because it gives up while the list is empty.
void ZQECrossPromotion::init() {
    const ChannelType channel = Channel::type();
    for (const ChannelStore& row : ChannelStores()) {
        if (row.channel != channel) continue;
        const Ref<CrossPromotionStore> store = New<CrossPromotionStore>(row.storeUri, row.storeIDs);
        addCrossPromotionApp(New<ZQECrossPromotionApp>(CPID_ZV, row.dragonGame, store));
        addCrossPromotionApp(New<ZQECrossPromotionApp>(CPID_ZQW, row.sharkGame, store));
    }
    checkEnable();
}

void ZQECrossPromotion::checkEnable() {
    // A true isProcess means either that a request is pending or that the window was found closed;
    // both stop a new request.
    if (apps.empty() || isProcess) return;
    isProcess = true;
    QRVConnectionManager::Instance()->sendHttpRequest(baseUrl(), QRVProtocol::CROSS_PROMOTION,
                                                      {this, [this](const Value&, const Value& reply) {
                                                           if (reply.IsNull()) {
                                                               // No reply leaves enable as it was and clears the
                                                               // flag, so a later checkEnable can ask again.
                                                               isProcess = false;
                                                               return;
                                                           }
                                                           onWindow(reply);
                                                       }});
}

void ZQECrossPromotion::onWindow(const Value& reply) {
    try {
        const std::optional<std::string> startText = ReplyText(reply, "starttime");
        const std::optional<std::string> endText = ReplyText(reply, "endtime");
        // Thrown to reach the catch below, so a missing time is logged and handled like any other
        // error there.
        if (!startText || !endText) throw Error("no starttime or endtime");
        const DateTime start = DateTimeUlti::GetDateTime(*startText);
        const DateTime end = DateTimeUlti::GetDateTime(*endText);
        const DateTime now = ServerTimeManager::Now();
        // Both ends belong to the window: with an end of 12:00:00, that second is still open and
        // 12:00:01 is closed.
        if (now < start || now > end) {
            enable = false;  // and no further question until the next launch
            // Leaves with isProcess still true, which is what makes later calls of checkEnable
            // return at once.
            return;
        }
        enable = true;
        // Clearing the flag allows the window to be asked for again, so a later reply can still
        // close the promotion.
        isProcess = false;
    } catch (const Error& error) {
        Debug::LogError(std::string("交叉推广时间无法读取: ") + error.what());
        // An unreadable window counts as closed, but unlike a window that was read and found
        // closed, it permits another request.
        enable = false;
        isProcess = false;
    }
}

}  // namespace QRV
