#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace QRV {

/// A duel profile: the local player's own, or one side of a match.
class QRVPlayerVO : public Object {
public:
    static constexpr int kOwnProfile = 0;
    static constexpr int kMatchPlayer = 1;
    static constexpr int kMatchOpponent = 2;

    /// The picture's name: a camera head's, or an older avatar's mapped onto one. A match side, or a profile whose
    /// head was chosen in the camera, shows head 1 at least.
    std::string UserIcon();
    /// A match record's own property head; the local record carries the camera's choice.
    int UserPropertyIndex() const;
    int UserIconIndex() const { return m_UserIconIndex; }
    void SetUserIconIndex(int index) { m_UserIconIndex = index; }

    std::string UserId;  // the own profile's only
    std::string UserName;
    int Platform = 0;
    SharkType sharkType = SharkType::reef;  // 0 until a shark is chosen
    bool canDisplayShark = true;            // false for a shark that this build does not know
    std::string equipments;                 // comma-joined shop item ids
    int score = 0;
    int currencyType = 0;        // 1 gems, anything else coins
    int playerVo = kOwnProfile;  // which record this is
    int m_UserIconIndex = 0;
    int UserIconLevel = 0;
    int m_UserPropertyIndex = 0;
    int UserPropertyLevel = -1;  // -1 for none
};

}  // namespace QRV
