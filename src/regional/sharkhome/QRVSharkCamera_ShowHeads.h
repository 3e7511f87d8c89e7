#pragma once

#include "regional/sharkhome/QRVCameraHeadGrid.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class UIColorFX;

namespace QRV {

/// The head list's pages: every head kind with its best level, or every copy held.
ENUM(ShowHeadStat, Pokedex, Heads);

/// One entry of the head list: a head kind with its name and bonus, greyed until held, or a copy with its count.
class QRVMI_CameraHead_HeadItem : public QRVCameraHeadGridItem {
public:
    void Init() override;

    Ref<QRVSharkCameraManager::CameraHeadNumAdLevel> m_ItemConfig;
    ShowHeadStat m_showHeadStat = ShowHeadStat::Pokedex;
    Handle<Image> m_AnchorObject3D;
    Handle<Image> m_AnchorObject3DFrame;
    Handle<UIColorFX> m_fxObject3D;
    Handle<UIColorFX> m_fxchorObject3DFrame;
    Handle<Label> m_labName;
    Handle<Label> m_headName;
    Handle<Label> m_headProperty;
    Handle<GameObject> m_objNotGeted;

    REGISTERED(QRVMI_CameraHead_HeadItem, QRVCameraHeadGridItem);
};

/// The shark camera's collection on two pages: every head kind, held or not, and every copy held.
class QRVSharkCamera_ShowHeads : public QRVCameraHeadGrid {
public:
    static constexpr const char* PATH = "prefabs/QRVSharkCamera_ShowHeads";

    void InitPanel();
    void ClosePanel();
    void OnButton_ChangePage(int page);
    void RefreshPageObj();
    void AddShopItemsCategoryAdCalOther();

    ShowHeadStat m_nowHeadStat = ShowHeadStat::Pokedex;
    Handle<GameObject> m_btnClose;
    Handle<GameObject> m_btnPokedex;
    Handle<GameObject> m_btnHead;
    Handle<GameObject> m_objNoHeads;
    Handle<GameObject> m_scrollPanel;
    std::vector<Ref<QRVSharkCameraManager::CameraHeadNumAdLevel>> m_allItems;

private:
    void Awake() override;
    int ItemCount() const override { return static_cast<int>(std::ssize(m_allItems)); }
    void BindItem(QRVCameraHeadGridItem& widget, int index) override;
    std::string EntryTemplate() const override;
    float TopRowY() const override;
    void AddPokedexItems();
    void AddHeadItems();
    /// A pool built for the other page goes, so that the next opening builds one from this page's template.
    void DropForeignPool();

    REGISTERED(QRVSharkCamera_ShowHeads, QRVCameraHeadGrid);
};

}  // namespace QRV
