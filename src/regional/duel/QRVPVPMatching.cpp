#include "regional/duel/QRVPVPMatching.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "regional/duel/DuelProtocols.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/QRVProtocolManager.h"

namespace QRV {
namespace {

constexpr int kWagerInGems = 1;
constexpr int kWagerInCoins = 0;

/// An id given as a number or in decimal; none otherwise.
std::optional<int64_t> IdOf(const Value& member) {
    if (member.IsInteger()) return member.AsInt64();
    if (member.IsString()) return TryParseInt64(member.AsString());
    return std::nullopt;
}

/// A positive id given as a number or in decimal; none otherwise.
std::optional<std::string> PositiveIdText(const Value& member) {
    const std::optional<int64_t> id = IdOf(member);
    if (!id || *id < 1) return std::nullopt;
    return std::to_string(*id);
}

}  // namespace

REGISTER(QRVPVPMatching) {}

void QRVPVPMatching::startMatchingRequest(bool isGem, const std::string& sharkClass, SharkType sharkType,
                                          SuccessCallback success, Action<> failure, int avatarLevel, int propertyIndex,
                                          int propertyLevel) {
    matchMakingSuccess = std::move(success);
    matchMakingFailed = std::move(failure);
    QRVPVPManager& duel = *QRVPVPManager::Instance();
    duel.SetEnterPVPType(isGem ? kWagerInGems : kWagerInCoins);
    QRVProtocolManager::Instance()->queue->request(
        duel.UserID(), isGem ? "1" : "0", sharkClass, sharkType, PVPUIManager::serializeEquipmentsOn(sharkType),
        {this, &QRVPVPMatching::OnQueueResponse}, avatarLevel, propertyIndex, propertyLevel);
}

void QRVPVPMatching::OnQueueResponse(const Value& /*request*/, const Value& reply) {
    // A ticket that comes with an error is no place in the queue.
    const std::optional<std::string> ticket =
        IsDuelReplySuccess(reply) ? PositiveIdText(reply["data"]["queue_id"]) : std::nullopt;
    if (!ticket) return matchFail();
    QRVPVPManager::Instance()->SetQueueId(ticket);
    m_poll = StartRoutine(PollQueue());
}

Routine QRVPVPMatching::PollQueue() {
    co_await Seconds(checkMatchIDAfterSecond);
    const int64_t ticket = QRVPVPManager::Instance()->currentQueueId();
    if (ticket < 1) {
        matchFail();
        co_return;
    }
    QRVProtocolManager::Instance()->queueInfo->request(std::to_string(ticket),
                                                       {this, &QRVPVPMatching::OnQueueInfoResponse});
}

void QRVPVPMatching::OnQueueInfoResponse(const Value& /*request*/, const Value& reply) {
    // No match yet is an id below 1; a reply without an id at all is no answer.
    if (!IsDuelReplySuccess(reply) || !IdOf(reply["data"]["match_id"])) return matchFail();
    const std::optional<std::string> match = PositiveIdText(reply["data"]["match_id"]);
    if (!match) {
        m_poll = StartRoutine(PollQueue());
        return;
    }
    QRVPVPManager& duel = *QRVPVPManager::Instance();
    duel.SetMatchId(match);
    QRVProtocolManager::Instance()->matchInfo->request(duel.UserID(), *match,
                                                       {this, &QRVPVPMatching::OnMatchInfoResponse});
}

void QRVPVPMatching::OnMatchInfoResponse(const Value& /*request*/, const Value& reply) {
    // A reply that reports an error holds no match: a duel on an empty record would wager nothing yet pay in full.
    if (!IsDuelReplySuccess(reply)) return matchFail();
    QRVPVPManager& duel = *QRVPVPManager::Instance();
    duel.SetMatchInfo(reply["data"]);
    matchSuccess(duel.currentMatchVo()->player(), duel.currentMatchVo()->opponent());
}

void QRVPVPMatching::StopAsking() {
    m_poll.Stop();
    QRVProtocolManager& protocols = *QRVProtocolManager::Instance();
    protocols.queue->cancelRequest({this, &QRVPVPMatching::OnQueueResponse});
    protocols.queueInfo->cancelRequest({this, &QRVPVPMatching::OnQueueInfoResponse});
    protocols.matchInfo->cancelRequest({this, &QRVPVPMatching::OnMatchInfoResponse});
}

void QRVPVPMatching::cancelMatching() {
    StopAsking();
    matchFail();
}

void QRVPVPMatching::matchFail() {
    matchMakingSuccess = {};
    if (const Action<> failed = std::exchange(matchMakingFailed, {})) failed();
}

void QRVPVPMatching::matchSuccess(const Ref<QRVPlayerVO>& player, const Ref<QRVPlayerVO>& opponent) {
    matchMakingFailed = {};
    if (const SuccessCallback succeeded = std::exchange(matchMakingSuccess, {})) succeeded(player, opponent);
}

}  // namespace QRV
