#pragma once

#include "engine/async/CustomYieldInstruction.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace QRV {

/// A request that routines can run again and again and wait on; of several routines that run it together only the
/// first sends.
class NetProtocol : public CustomYieldInstruction {
public:
    CLASS_ENUM(EState, Init, Start, Success, Fail);

    bool keepWaiting() const override { return State == EState::Start; }
    virtual void sendRequest() = 0;
    /// Sends unless a send is under way, then waits for its end.
    Routine running();

    EState State = EState::Init;
    std::string protocol;
};

/// Fetches the match history into `QRVPVPManager.historyMatchList`.
class PVPFetchRecordsTask : public NetProtocol {
public:
    PVPFetchRecordsTask();
    void sendRequest() override;

private:
    void OnResponse(const Value& request, const Value& reply);
};

}  // namespace QRV
