#pragma once

#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace QRV {

class QRVSharkCamera_SetHead;
class QRVSharkCamera_ShowHeads;
class QRVSharkCamera_UpgradeHeads;

/// The camera's page of the shark home: three thumbnails, each the way into a full-screen head screen: the profile's
/// head with its name and carried bonus, the copy most worth upgrading, and the best head held.
class QRVMI_SH_SharkCamera : public Component {
public:
    void Init();
    void InitThreeItemShowUI(bool allChange);
    Ref<QRVSharkCameraManager::UpgradeHeadNeedConfig> GetUpgradeHeadTopRight();
    Ref<QRVSharkCameraManager::CameraHeadNumAdLevel> GetShowHeadTopRight() const;
    /// Leaves whichever head screen covers the page.
    void CloseMenu();

    void OnButton_SetHeads();
    void OnButton_SetHeadsClose();
    void OnButton_UpgradeHeads();
    void OnButton_UpgradeHeadsClose();
    void OnButton_ShowHeads();
    void OnButton_ShowHeadsClose();

    Action<> onSharkCameraShowMenu;
    Action<> onSharkCameraCloseMenu;
    Handle<Label> m_textTitle;
    Handle<GameObject> m_root;
    bool m_boolCanUpgrade = false;
    Handle<QRVSharkCamera_SetHead> m_menu_setHeads;
    Handle<QRVSharkCamera_UpgradeHeads> m_menu_upgradeHeads;
    Handle<QRVSharkCamera_ShowHeads> m_menu_showHeads;
    Handle<Image> m_SetImgSprite3D;
    Handle<Image> m_SetImgSprite3DFrame;
    Handle<Label> m_SetLabName;
    Handle<Label> m_SetLabProperty;
    Handle<Image> m_UpImgSprite3D;
    Handle<Image> m_UpImgSprite3DFrame;
    Handle<Image> m_UpImgStar;
    Handle<Label> m_UpLabProperty;
    Handle<Label> m_UpLabCanUpgrade;
    Handle<Image> m_ShowImgSprite3D;
    Handle<Image> m_ShowImgSprite3DFrame;
    Handle<Image> m_ShowImgStar;
    Handle<Label> m_ShowLabProperty;

private:
    void Start() override;
    /// Creates a head screen from its template under the panel's parent, the first time, with its close bound.
    template <class Screen>
    Handle<Screen> Create(const char* path, void (QRVMI_SH_SharkCamera::*close)());
    void Opened(const Component& screen);
    void Closed(const Component& screen);
    /// A head thumbnail: picture, frame of its level, and the property of that level.
    void DrawThumbnail(AllHeadNameCate head, int level, int stars, int leastStars, const Handle<Image>& picture,
                       const Handle<Image>& frame, const Handle<Image>& star, const Handle<Label>& property) const;

    REGISTERED(QRVMI_SH_SharkCamera, Component);
};

}  // namespace QRV
