#pragma once

#include "regional/identity/QRVProtocolBase.h"

enum class SharkType : int;

/// The requests of the duel mode, one record a message. The user id goes first in every path that has one; match ids
/// and queue tickets are written in decimal.
namespace QRV {

/// "queue": enters the shark with its equipment and carried head for a wager in coins ("0") or gems ("1").
class QRVProtocolQueue : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
    void request(const std::string& userId, const std::string& currency, const std::string& sharkClass, SharkType shark,
                 const std::string& equipments, ResponseCallBack callBack, int avatarLevel, int propertyIndex,
                 int propertyLevel);
};

/// "queueinfo": whether the ticket has been paired; `match_id` below 1 while it has not.
class QRVProtocolQueueInfo : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
    void request(const std::string& queueId, ResponseCallBack callBack);
};

/// "matchinfo": one match record.
class QRVProtocolMatchInfo : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
    void request(const std::string& userId, const std::string& matchId, ResponseCallBack callBack);
};

/// "scorev2": the run's score, signed; the reply holds both sides' scores.
class QRVProtocolResult : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
    void request(const std::string& userId, int64_t matchId, int64_t score, ResponseCallBack callBack);
};

/// "withdraw": claims an ended match's reward; the reply holds the new point balance.
class QRVProtocolClaim : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
    void request(const std::string& userId, int64_t matchId, ResponseCallBack callBack);
};

/// "pvppoint": the duel point balance.
class QRVProtocolPoint : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
    void request(const std::string& userId, ResponseCallBack callBack);
};

/// "shop": the point shop's offers by purchase key.
class QRVProtocolPointShopInfo : public QRVProtocolBase {
public:
    using QRVProtocolBase::QRVProtocolBase;
    void request(const std::string& userId, ResponseCallBack callBack);
};

/// Success: `data` present and `err` absent or null.
bool IsDuelReplySuccess(const Value& reply);

}  // namespace QRV
