/*
 * Turns the duel calls into HTTP requests: each request method hands its callback, the HTTP
 * method, the path parts in order and, where needed, named body fields to the inherited Send.
 * IsDuelReplySuccess then judges a reply by its contents alone.
 */
#include "regional/duel/DuelProtocols.h"

#include "regional/identity/QRVProtocol.h"
#include "sharks/SharkType.h"

namespace QRV {

void QRVProtocolQueue::request(const std::string& userId, const std::string& currency, const std::string& sharkClass,
                               SharkType shark, const std::string& equipments, ResponseCallBack callBack,
                               int avatarLevel, int propertyIndex, int propertyLevel) {
    constexpr const char* kQueueMode = "1";
    Send(std::move(callBack), QRVHttpMethod::POST, {userId, kQueueMode, sharkClass, currency},
         {{"shark", EnumName(shark)},
          {"equipment", equipments},
          {"avatarLevel", avatarLevel},
          {"propertyIndex", propertyIndex},
          {"propertyLevel", propertyLevel}});
}

void QRVProtocolQueueInfo::request(const std::string& queueId, ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::GET, {queueId});
}

void QRVProtocolMatchInfo::request(const std::string& userId, const std::string& matchId, ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::GET, {userId, matchId});
}

void QRVProtocolResult::request(const std::string& userId, int64_t matchId, int64_t score, ResponseCallBack callBack) {
    // The match id comes before the user id here, unlike in QRVProtocolMatchInfo. The score goes
    // as decimal text, and this is the one request here that sets withAuth explicitly.
    Send(std::move(callBack), QRVHttpMethod::POST, {std::to_string(matchId), userId},
         {{"score", std::to_string(score)}}, /*withAuth=*/true);
}

void QRVProtocolClaim::request(const std::string& userId, int64_t matchId, ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::POST, {std::to_string(matchId), userId});
}

void QRVProtocolPoint::request(const std::string& userId, ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::GET, {userId});
}

void QRVProtocolPointShopInfo::request(const std::string& userId, ResponseCallBack callBack) {
    Send(std::move(callBack), QRVHttpMethod::GET, {userId});
}

bool IsDuelReplySuccess(const Value& reply) {
    if (!reply.IsMap()) return false;
    const Value* data = reply.Find("data");
    const Value* err = reply.Find("err");
    // A null `data` counts as absent: {data: null} fails, {data: 5, err: null} passes, and {data:
    // 5, err: 3} fails although data is there.
    return data && !data->IsNull() && (!err || err->IsNull());
}

}  // namespace QRV
