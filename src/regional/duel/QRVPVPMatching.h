#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

enum class SharkType : int;

namespace QRV {

class QRVPlayerVO;

/// Finds an opponent through the duel server: a queue, one poll a second until a match is named, then the match's
/// details. Of its two callbacks at most one is called, once.
class QRVPVPMatching : public Component {
public:
    static constexpr float checkMatchIDAfterSecond = 1.0f;

    using SuccessCallback = Action<const Ref<QRVPlayerVO>&, const Ref<QRVPlayerVO>&>;

    void startMatchingRequest(bool isGem, const std::string& sharkClass, SharkType sharkType, SuccessCallback success,
                              Action<> failure, int avatarLevel, int propertyIndex, int propertyLevel);
    /// Stops, so that late replies reach nothing, and reports failure.
    void cancelMatching();
    void matchFail();
    void matchSuccess(const Ref<QRVPlayerVO>& player, const Ref<QRVPlayerVO>& opponent);

    SuccessCallback matchMakingSuccess;
    Action<> matchMakingFailed;

private:
    void OnQueueResponse(const Value& request, const Value& reply);
    Routine PollQueue();
    void OnQueueInfoResponse(const Value& request, const Value& reply);
    void OnMatchInfoResponse(const Value& request, const Value& reply);
    void StopAsking();

    RoutineHandle m_poll;

    REGISTERED(QRVPVPMatching, Component);
};

}  // namespace QRV
