#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace QRV {

/// A duel profile: the local player's own, or one side of a match.
class QRVPlayerVO : public Object {
public:
    static constexpr int kLocalRecord = 0;

    /// The picture's name: a camera head's, or an older avatar's mapped onto one.
    std::string UserIcon() const {
        PENDING();
        return "head0_reef";
    }
    /// A match record's own property head; the local record carries the camera's choice.
    int UserPropertyIndex() const {
        PENDING();
        return 0;
    }

    std::string UserID;
    std::string UserName;
    int m_UserIconIndex = 0;
    int m_platform = 0;
    int m_side = kLocalRecord;  // 0 the local record, 1 the player and 2 the opponent of a match
    SharkType m_shark = SharkType::none;
};

}  // namespace QRV
