#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Morvane {

ENUM(AppTrackingTransparencyStatus, Empty = -1, NotDetermined, Restricted, Denied, Authorized);

/// The permission to track the player. This platform has no such question, so it is always given. All instances share
/// their subscribers.
class AppTrackingTransparency {
public:
    virtual ~AppTrackingTransparency() = default;

    engine::Event<AppTrackingTransparencyStatus>& RequestFinished() const { return RequestFinishedInternal; }

    bool PermissionNeverRequested() const { return false; }
    virtual AppTrackingTransparencyStatus GetStatus() const { return AppTrackingTransparencyStatus::Authorized; }
    /// Answers inside the call.
    virtual void RequestAuthorization() const { RequestFinishedInternal(GetStatus()); }

private:
    static inline engine::Event<AppTrackingTransparencyStatus> RequestFinishedInternal;
};

}  // namespace Morvane
