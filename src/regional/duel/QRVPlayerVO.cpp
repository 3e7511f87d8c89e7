/*
 * Resolves the picture name and the property head that a duel profile shows, turning to the shark
 * camera manager for whatever the profile does not hold itself.
 */
#include "regional/duel/QRVPlayerVO.h"

#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace QRV {

std::string QRVPlayerVO::UserIcon() {
    const QRVSharkCameraManager& camera = *QRVSharkCameraManager::Instance();
    if (playerVo != kOwnProfile || QRVSharkCameraManager::CAMERA_PLAYER_CHOOSEHEAD) {
        // The raised index is stored, not just used: after this call an index of 0 reads as 1
        // through UserIconIndex() too.
        m_UserIconIndex = std::max(m_UserIconIndex, 1);
        // With an empty head configuration even a match side falls through to the old avatar
        // mapping below.
        if (!camera.m_sharkCameraConfig.empty()) {
            const Ref<QRVSharkCameraManager::CameraHeadConfig> head =
                camera.HeadConfig(static_cast<AllHeadNameCate>(m_UserIconIndex));
            return head ? QRVSharkCameraManager::HeadSpriteName(*head) : std::string();
        }
    }
    return camera.GetHeadIconFromOldIcon("head" + std::to_string(m_UserIconIndex));
}

int QRVPlayerVO::UserPropertyIndex() const {
    return playerVo != kOwnProfile ? m_UserPropertyIndex : QRVSharkCameraManager::Instance()->playerChoosePropertyIndex;
}

}  // namespace QRV
