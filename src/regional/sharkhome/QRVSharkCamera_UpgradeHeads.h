#pragma once

#include "regional/sharkhome/QRVCameraHeadGrid.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class UIColorFX;

namespace QRV {

class QRVSharkCamera_UpgradeHeads;

/// The upgrade screen's two views: every copy held, or the upgrade of one copy.
ENUM(UpgradeHeadsStat, showHeads, upgradeHeads);
/// What the list of copies shows: one star count (0 for the material), what can be upgraded, what cannot, or all.
ENUM(HeadSelectStat, material, oneStar, twoStar, threeStar, fourStar, fiveStar, sixStar, sevenStar, canUp, cant, all);

/// One copy entry of the upgrade screen, marked by how it stands.
class QRVMI_CameraUpgrade_Item : public QRVCameraHeadGridItem {
public:
    void Init() override;
    void OnButton_Click();

    Ref<QRVSharkCameraManager::UpgradeHeadNeedConfig> m_ItemConfig;
    Handle<QRVSharkCamera_UpgradeHeads> m_menuUpgardeHeads;
    UpgradeHeadsStat m_upgradeHeadsStat = UpgradeHeadsStat::showHeads;
    Handle<Image> m_AnchorObject3D;
    Handle<Image> m_AnchorObject3DFrame;
    Handle<Label> m_labName;
    Handle<GameObject> m_objCenter;
    Handle<GameObject> m_objMaxLevel;
    Handle<GameObject> m_objLock;
    Handle<GameObject> m_objHint;
    Handle<GameObject> m_objChoosed;
    Handle<GameObject> m_objCanUse;
    Handle<GameObject> m_objUseChoose;

private:
    void Tint(Color color) const;

    REGISTERED(QRVMI_CameraUpgrade_Item, QRVCameraHeadGridItem);
};

/// Raises a head copy to its next level: the show view lists every copy held and which can be upgraded now, by a
/// filter kept in the preferences; the upgrade view shows the chosen copy, the slots for its material and the price.
class QRVSharkCamera_UpgradeHeads : public QRVCameraHeadGrid {
public:
    using Record = QRVSharkCameraManager::UpgradeHeadNeedConfig;
    using Records = std::vector<Ref<Record>>;

    static constexpr const char* PATH = "prefabs/QRVSharkCamera_UpgradeHeads";
    static constexpr int ONCESCROLL_X_NUM = 2;

    static Ref<QRVSharkCameraManager::CameraHeadConfig> GetCameraHeadConfigByName(const std::string& name);
    /// Every copy held, from the highest bag level down, sorted into what to upgrade first, what else can be upgraded,
    /// what cannot, and what stands at its head's cap; each list sorted by the camera manager's order.
    static void SortIntoShowLists(Records& recommend, Records& noRecommend, Records& cantUpgrade, Records& maxLevel);
    /// Whether the bag holds what the copy's upgrade row asks for, beside the copy itself.
    static bool CanUpgrade(const Record& record);
    HeadSelectStat headSelectStat() const { return m_headSelectStat; }

    void InitPanelFromSharkCamera();
    void InitPanel();
    void ClosePanel();
    void OnButton_SelectHeadToShow();
    void OnButton_ShowAllHead();
    void OnButton_ChooseConditionShowHead(int stat);
    void OnButton_ReturnFromUpgrade();
    void OnButton_CancelChooseSelfItem();
    void OnButton_CancelChooseOtherItem();
    void OnButton_ClickUpgrade();
    /// Takes the record by value: the opening rebinds the widget that handed it over.
    void OnButton_ClickToUpgrade(Ref<Record> item);
    void OnButton_ClickUpgradeHead(const Ref<Record>& item);
    void RefreshPoolItemView();
    void ReductionTopSprite(bool changeSelf);
    void InitHeadSelectStatUI();
    void AddShopItemsCategoryAdCalOther();
    void AddShopItemsWithStarNum(int stars);
    void AddShopItemsWithCanUP();
    void AddShopItemsWithCant();
    void AddItemsByUpgradeStat();

    UpgradeHeadsStat m_upgradeHeadsStat = UpgradeHeadsStat::showHeads;
    HeadSelectStat m_headSelectStat = HeadSelectStat::all;
    Records m_recommendItems, m_noRecommendItems, m_cantUpgradeItems, m_maxLevelItems;
    Records m_canUpUseItems, m_lockCantUseItems;
    Records m_allItems;
    Ref<Record> m_upUsedItem;
    Ref<Record> m_upUseSelfItem;
    Ref<Record> m_upUseOtherItem;
    Handle<GameObject> m_rootShowHead;
    Handle<GameObject> m_rootUpgradeHead;
    Handle<Transform> m_tranBtnShowAll;
    Handle<Transform> m_tranBtnSelectShow;
    Handle<GameObject> m_objSelectStat;
    Handle<Label> m_labSelect;
    Handle<Label> m_labSelectStarNum;
    Handle<Transform> m_tranImgSelectStarNum;
    Handle<Image> m_imgChoose;
    Handle<Image> m_imgSelfItem;
    Handle<Image> m_imgOtherItem;
    Handle<Image> m_imgTargetItem;
    Handle<UIColorFX> m_fxBtnUpgrade;
    Handle<Label> m_labUpgradeCost;
    Handle<GameObject> m_ObjUpCoin;
    Handle<GameObject> m_ObjUpGem;
    Handle<GameObject> m_btnClose;
    Handle<GameObject> m_objUpgradeReturn;
    Handle<GameObject> m_objScrollView;
    Handle<GameObject> m_objNoItemToShow;

private:
    void Awake() override;
    int ItemCount() const override { return static_cast<int>(std::ssize(m_allItems)); }
    void BindItem(QRVCameraHeadGridItem& widget, int index) override;
    std::string EntryTemplate() const override { return "UIPrefabs/Nested/Nested_cameraupgrade_show_scroll"; }
    float CategoryStart(int category) const override;
    /// Cuts the list into pages of two columns of `m_numberOfLine`, one category each.
    void Paging();
    void ShowList(std::initializer_list<const Records*> lists, const std::function<bool(const Record&)>& keep);
    void FillSlot(bool self, const Record& record);
    void UpdateResult();
    void SetFilterTabs(bool all);
    Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> RowFor(int level) const;

    REGISTERED(QRVSharkCamera_UpgradeHeads, QRVCameraHeadGrid);
};

}  // namespace QRV
