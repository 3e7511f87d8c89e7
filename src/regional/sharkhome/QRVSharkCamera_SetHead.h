#pragma once

#include "regional/sharkhome/QRVCameraHeadGrid.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class UIColorFX;

namespace QRV {

class QRVSharkCamera_SetHead;

/// What the head selection screen chooses: the profile's picture, or the bonus carried into runs.
ENUM(SetHeadStat, HeadItem, PropertyItem);

/// One head of the selection screen: its picture and frame, or its title and bonus, locked until the head is held.
class QRVMI_CameraSetHead_Item : public QRVCameraHeadGridItem {
public:
    void Init() override;
    void OnButton_Click();

    Ref<QRVSharkCameraManager::CameraHeadNumAdLevel> m_ItemConfig;
    Handle<QRVSharkCamera_SetHead> m_menuSetHeads;
    SetHeadStat m_setHeadStat = SetHeadStat::HeadItem;
    Handle<GameObject> m_rootHead;
    Handle<Image> m_AnchorObject3D;
    Handle<Image> m_AnchorObject3DFrame;
    Handle<UIColorFX> m_fxObject3D;
    Handle<UIColorFX> m_fxchorObject3DFrame;
    Handle<GameObject> m_objHeadLock;
    Handle<GameObject> m_objChooseHead;
    Handle<GameObject> m_objRayHead;
    Handle<GameObject> m_rootProperty;
    Handle<Label> m_labTtitle;
    Handle<Label> m_labProperty;
    Handle<GameObject> m_objPropertyLock;
    Handle<GameObject> m_objChooseProperty;
    Handle<GameObject> m_objRayProperty;

private:
    void InitHead(const QRVSharkCameraManager::CameraHeadConfig& config);
    void InitProperty(const QRVSharkCameraManager::CameraHeadConfig& config);

    REGISTERED(QRVMI_CameraSetHead_Item, QRVCameraHeadGridItem);
};

/// The camera's profile page: which head is the duel profile's picture, which head's bonus goes into every run, and the
/// profile's name. Choices stay with the camera manager's temporary fields until saving makes them last.
class QRVSharkCamera_SetHead : public QRVCameraHeadGrid {
public:
    static constexpr const char* PATH = "prefabs/QRVSharkCamera_SetHead";

    void InitPanel();
    void ClosePanel();
    void OnButton_ChooseHead();
    void OnButton_ChooseProperty();
    void OnButton_ChangeName();
    void OnButton_SaveReturn();
    void ChooseOtherHead(const Ref<QRVSharkCameraManager::CameraHeadNumAdLevel>& item);
    void ChooseOtherProperty(const Ref<QRVSharkCameraManager::CameraHeadNumAdLevel>& item);
    void OnPopupChangedName();
    void RefreshAllItem();
    void InitUIByStat();
    int GetHeadMaxLevel(int head) const;
    void AddShopItemsCategoryAdCalOther();

    SetHeadStat m_setHeadStat = SetHeadStat::HeadItem;
    Handle<GameObject> m_objScrollView;
    Handle<GameObject> m_objTopContent;
    Handle<Label> m_labShowInfo;
    Handle<Image> m_imgChooseHead;
    Handle<Image> m_imgChooseProperty;
    Handle<GameObject> m_imgHeadRay;
    Handle<GameObject> m_imgProertyRay;
    Handle<Image> m_imgHead3D;
    Handle<Image> m_imgHead3DFrame;
    Handle<Label> m_labProperty;
    Handle<Label> m_labUserName;
    Handle<GameObject> m_btnClose;
    std::string m_oldName;
    bool m_changedName = false;
    std::vector<Ref<QRVSharkCameraManager::CameraHeadNumAdLevel>> m_allItems;

private:
    void Awake() override;
    int ItemCount() const override { return static_cast<int>(std::ssize(m_allItems)); }
    void BindItem(QRVCameraHeadGridItem& widget, int index) override;
    std::string EntryTemplate() const override { return "UIPrefabs/Nested/Nested_cameraupgrade_sethead_scroll"; }

    REGISTERED(QRVSharkCamera_SetHead, QRVCameraHeadGrid);
};

}  // namespace QRV
