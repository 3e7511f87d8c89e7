/*
 * Runs a request that several callers can wait on together, and uses it to fetch the match list
 * into the duel manager.
 */
#include "regional/duel/NetProtocol.h"

#include "regional/duel/DuelProtocols.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/QRVProtocol.h"

namespace QRV {

Routine NetProtocol::running() {
    // A call while a request is under way joins it; after a success or a failure a new one is
    // sent.
    if (State != EState::Start) {
        // Set before sending, so a reply arriving during the call is not overwritten.
        State = EState::Start;
        sendRequest();
    }
    co_await WaitOn(this);
}

PVPFetchRecordsTask::PVPFetchRecordsTask() { protocol = QRVProtocol::MATCHLIST; }

void PVPFetchRecordsTask::sendRequest() {
    QRVConnectionManager::Instance()->SendParamsHttpRequest(protocol, {QRVPVPManager::Instance()->UserID()}, ValueMap{},
                                                            {this, &PVPFetchRecordsTask::OnResponse},
                                                            QRVHttpMethod::GET, false);
}

void PVPFetchRecordsTask::OnResponse(const Value& /*request*/, const Value& reply) {
    // Failure is assumed until the list is stored, so Success means the new list can be read.
    State = EState::Fail;
    if (!IsDuelReplySuccess(reply)) return;
    QRVPVPManager::Instance()->SetMatchList(reply["data"]);
    State = EState::Success;
}

}  // namespace QRV
