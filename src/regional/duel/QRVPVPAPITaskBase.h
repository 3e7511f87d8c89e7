#pragma once

#include "engine/async/CustomYieldInstruction.h"
#include "foundation/Prelude.h"

namespace QRV {

/// A request made once, that a routine can wait on; trying again takes a new one.
class QRVPVPAPITaskBase : public CustomYieldInstruction {
public:
    CLASS_ENUM(EState, Start, Success, Fail);

    bool keepWaiting() const override { return State == EState::Start; }
    virtual void SendRequest() = 0;

    static bool IsTaskSuccess(const Ref<QRVPVPAPITaskBase>& task) { return task && task->State == EState::Success; }
    static bool IsTaskFailed(const Ref<QRVPVPAPITaskBase>& task) { return !task || task->State == EState::Fail; }
    static bool IsTaskProcessing(const Ref<QRVPVPAPITaskBase>& task) { return task && task->State == EState::Start; }

    EState State = EState::Start;
};

/// Makes a task of that kind, which sends its request at once.
template <class T>
Ref<T> StartTask() {
    Ref<T> task = New<T>();
    task->SendRequest();
    return task;
}

}  // namespace QRV
