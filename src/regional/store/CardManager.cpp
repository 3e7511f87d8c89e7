/*
 * Runs the weekly and monthly privilege cards against the server: asking for a card's state,
 * buying it and claiming the reward of the day. CardManager holds one CardType per card, and each
 * CardType keeps the last state it learned. A claim stays pending, with its amounts, until it is
 * settled, which either grants the coins and gems or drops them. save() and load() carry pending
 * claims from one run to another, so a reward whose answer was lost can be settled by a later
 * successful state request.
 */
#include "regional/store/CardManager.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/currency/Currency.h"
#include "regional/store/AppConfig.h"

namespace QRV {
namespace {

// Success is -1 in these replies; 0 counts as an error like any other value.
constexpr int kCardSuccess = -1;

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string CardUserID() { return QRVPVPManager::Instance()->UserID(); }

constexpr const char* kPendingCoins = "coins";
constexpr const char* kPendingGems = "gems";

}  // namespace

ProtocolCardInfo::ProtocolCardInfo() : QRVProtocolBase(QRVProtocol::QUERYCARDINFO) {}

void ProtocolCardInfo::request(const std::string& userID, const std::string& cardType, ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::GET, {userID, cardType});
}

ProtocolCardBuy::ProtocolCardBuy() : QRVProtocolBase(QRVProtocol::PURCHASECARD) {}

void ProtocolCardBuy::request(const std::string& userID, const std::string& transactionID, const std::string& cardType,
                              ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::POST, {userID, transactionID, cardType}, {}, /*withAuth=*/true);
}

ProtocolCardClaim::ProtocolCardClaim() : QRVProtocolBase(QRVProtocol::WITHDRAWCARDREWARD) {}

void ProtocolCardClaim::request(const std::string& userID, const std::string& cardType, ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::POST, {userID, cardType});
}

CardType::CardType(std::string code, int32_t days) : cardType(std::move(code)), m_totalDays(days) {}

// A reply that is no map and one without an errcode both count as errors. The map test comes first
// because the field is read from the map.
bool CardType::hasError(const Value& reply) const {
    return !reply.IsMap() || reply["errcode"].IsNull() || reply["errcode"].ToInt() != kCardSuccess;
}

// A second call while one is under way does nothing. OnInfo clears the flag after success and
// failure alike, which is what lets a caller that polls isRequesting() finish.
void CardType::request() {
    if (m_isRequesting) return;
    m_isRequesting = true;
    const std::string id = AppConfig::Instance().qrvPvPUserID();
    QRVZqeToviSend::Instance()->SendToviLog(cardType + " 请求周卡月卡数据 ID " + id);
    cardInfo->request(CardUserID(), cardType, {this, &CardType::OnInfo});
}

void CardType::OnInfo(const Value& /*request*/, const Value& reply) {
    const std::string id = AppConfig::Instance().qrvPvPUserID();
    if (hasError(reply)) {
        // The state from the last good answer stays as it was, and a pending claim is left for a
        // later request to settle.
        m_isFail = true;
        QRVZqeToviSend::Instance()->SendToviLog(cardType + " 返回周卡月卡数据失败 pvpID " + id);
    } else {
        const Value data = reply["data"];
        m_hasCard = data["hasCard"].ToBool();
        // Without a card the two fields below keep their old values, which is why the settling
        // further down tests m_hasCard as well as m_claimed.
        if (m_hasCard) {
            m_claimed = data["dailyRewardDrawn"].ToBool();
            m_remainingDays = data["dayRemain"].ToInt();
        }
        m_isFail = false;
        // A claim whose answer never came was recorded exactly when the server says today's reward is drawn.
        // One that answers while this run's claim is under way settles nothing.
        if (!m_claimInFlight) settleClaim(m_hasCard && m_claimed);
        QRVZqeToviSend::Instance()->SendToviLog(Concat(cardType, " 返回周卡月卡数据成功 pvpID ", id, " 当前卡激活状态 ",
                                                       BoolText(m_hasCard), " 剩余", m_remainingDays, "天 是否已领取 ",
                                                       BoolText(m_claimed)));
    }
    m_isRequesting = false;
}

// On success the state is set here without asking the server again: the card is owned and has its
// full term. On an error the state stays untouched and the callback gets false.
void CardType::requestBuy(const std::string& transactionID, Action<bool> callback) {
    cardBuy->request(CardUserID(), transactionID, cardType, {this, [this, callback](const Value&, const Value& reply) {
                                                                 if (hasError(reply)) return callback(false);
                                                                 m_hasCard = true;
                                                                 m_remainingDays = m_totalDays;
                                                                 callback(true);
                                                             }});
}

// Updates the card's state and reports the outcome; the pending coins and gems are not granted
// here but by settleClaim().
void CardType::requestClaim(Action<bool> callback) {
    claim->request(CardUserID(), cardType, {this, [this, callback](const Value&, const Value& reply) {
                                                // Cleared before the error check, so that OnInfo may
                                                // settle claims again after a refused one too.
                                                m_claimInFlight = false;
                                                if (hasError(reply)) return callback(false);
                                                m_claimed = true;
                                                --m_remainingDays;
                                                callback(true);
                                            }});
}

// Ends the pending claim and returns true only if there was one and it was granted. With 500 coins
// and 20 gems pending, true pays both and adds the shark level, while false drops them.
bool CardType::settleClaim(bool recorded) {
    if (!m_pendingClaim) return false;
    const PendingClaim claim = *m_pendingClaim;
    // Forgotten before the grant, so a second call finds nothing left to pay.
    m_pendingClaim.reset();
    if (recorded) {
        using Mode = SharkStats::EAddCurrencyMode;
        Currency::addCoins(claim.coins, TarvoAnalytics::CURRENCY_SOURCES::ClaimWeeklyCard, Mode::Animated);
        Currency::addGems(claim.gems, TarvoAnalytics::CURRENCY_SOURCES::ClaimWeeklyCard, Mode::Animated);
        SharkStats::OfRoot()->addOneLevelForPlayerMaxBasicShark();
    }
    // A dropped claim is saved as well, or the old one would come back with the next load.
    Rozu::SaveGame();
    return recorded;
}

CardManager::CardManager() : weekly(New<CardType>("w", kWeeklyDays)), monthly(New<CardType>("m", kMonthlyDays)) {}

void CardManager::requestCardInfo() {
    weekly->request();
    monthly->request();
}

bool CardManager::isRequesting() const { return weekly->isRequesting() || monthly->isRequesting(); }

bool CardManager::isFail() const { return weekly->isFail() || monthly->isFail(); }

bool CardManager::hasReward() const {
    return (weekly->hasCard() && !weekly->claimed()) || (monthly->hasCard() && !monthly->claimed());
}

bool CardManager::hasPendingClaim() const { return weekly->pendingClaim() || monthly->pendingClaim(); }

// A card without a pending claim gets no entry. A weekly claim alone gives {"w": {"coins": 500,
// "gems": 20}}.
Value CardManager::save() const {
    const Value saved = Value::NewMap();
    for (const Ref<CardType>& card : {weekly, monthly}) {
        const std::optional<CardType::PendingClaim>& claim = card->pendingClaim();
        if (!claim) continue;
        const Value entry = Value::NewMap();
        entry.Set(kPendingCoins, claim->coins);
        entry.Set(kPendingGems, claim->gems);
        saved.Set(card->cardType, entry);
    }
    return saved;
}

void CardManager::load(const Value& saved) {
    for (const Ref<CardType>& card : {weekly, monthly}) {
        // Forgotten first, so that loading a save without a claim does not leave an earlier one
        // standing.
        card->forgetPendingClaim();
        const Value entry = saved.IsMap() ? saved[card->cardType] : Value();
        // Both amounts must be numbers; a partial entry is skipped whole instead of restoring half
        // a claim.
        if (!entry.IsMap() || !entry[kPendingCoins].IsNumber() || !entry[kPendingGems].IsNumber()) continue;
        card->restorePendingClaim({entry[kPendingCoins].ToInt(), entry[kPendingGems].ToInt()});
    }
}

}  // namespace QRV
