/*
 * Lets the player browse held heads and pick one to upgrade with other copies as material. One
 * grid serves both views, and m_upgradeHeadsStat decides which lists InitPanel builds and how a
 * widget draws and reacts. In the show view the bag is sorted into status lists that the filters
 * draw from; clicking a head copies its record into m_upUsedItem and opens the upgrade view.
 * There, clicks fill or empty the material slots, and once the needs are met OnButton_ClickUpgrade
 * hands the chosen records to a popup.
 */
#include "regional/sharkhome/QRVSharkCamera_UpgradeHeads.h"

#include <algorithm>

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/identity/minors/QRVPlayerPrefHelper.h"
#include "regional/sharkhome/Popup_Additive_SharkCamera.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/SharkCameraPictures.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

using Pictures = SharkCameraPictures;
using UpRecord = QRVSharkCameraManager::UpgradeHeadNeedConfig;

// White leaves a picture's colours as they are, while the darker tint marks an unfilled slot or an
// entry that cannot be used.
const Color kUpgradeFilled = Color::Parse("#FFFFFF");
const Color kUpgradeEmpty = Color::Parse("#7B97AB");
const Color kUpgradeTabActive = Color::FromBytes(113, 192, 196);
const Color kUpgradeTabInactive = Color::FromBytes(42, 99, 128);
constexpr int kUpgradePool = 22;
constexpr int kUpgradeRows = 2;
// Horizontal places of the other-material slot: the first when the recipe needs no copies of the
// same head and the self slot is hidden, the second when both slots are shown.
constexpr float kOtherSlotAlone = 32.8f;
constexpr float kOtherSlotBeside = 127.74f;

void Activate(const Handle<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Returns null for a missing parent, child or image, so that Tinted can take the result untested.
Handle<Image> ChildImage(const Handle<Image>& parent, std::string_view name) {
    if (!parent) return nullptr;
    const Handle<Transform> found = parent->GetTransform()->Find(name);
    return found ? found->GetComponent<Image>() : nullptr;
}

Handle<Label> ChildLabel(const Handle<Image>& parent, std::string_view name) {
    if (!parent) return nullptr;
    const Handle<Transform> found = parent->GetTransform()->Find(name);
    return found ? found->GetComponent<Label>() : nullptr;
}

void Tinted(const Handle<Image>& image, Color color) {
    if (image) image->SetColor(color);
}

/// The star badge of a record into a slot's "Img_Star", hidden below one star.
void ShowStarBadge(const Handle<Image>& slot, int stars) {
    const Handle<Image> badge = ChildImage(slot, "Img_Star");
    Pictures::Set(badge, Pictures::Stars(stars));
    if (badge) badge->GetGameObject()->SetActive(stars >= 1);
}

void SlotText(const Handle<Image>& slot, std::string_view key, int have, int need) {
    if (const Handle<Label> label = ChildLabel(slot, "Lab_Desc"))
        label->SetText(Format(Pictures::Text(key), have, need));
}

void SortRecords(std::vector<Ref<UpRecord>>& records) {
    // The comparison gives a negative number when x goes first. Being stable, the sort keeps
    // records that compare equal in the order in which the bag was walked.
    std::ranges::stable_sort(records, [](const Ref<UpRecord>& x, const Ref<UpRecord>& y) {
        return QRVSharkCameraManager::SortByUpgradeHeadNeedConfig(*x, *y) < 0;
    });
}

}  // namespace

REGISTER(QRVMI_CameraUpgrade_Item) {
    FIELD(m_AnchorObject3D);
    FIELD(m_AnchorObject3DFrame);
    FIELD(m_labName);
    FIELD(m_objCenter);
    FIELD(m_objMaxLevel);
    FIELD(m_objLock);
    FIELD(m_objHint);
    FIELD(m_objChoosed);
    FIELD(m_objCanUse);
    FIELD(m_objUseChoose);
    MESSAGE(OnButton_Click);
}

REGISTER(QRVSharkCamera_UpgradeHeads) {
    FIELD(m_rootShowHead);
    FIELD(m_rootUpgradeHead);
    FIELD(m_tranBtnShowAll);
    FIELD(m_tranBtnSelectShow);
    FIELD(m_objSelectStat);
    FIELD(m_labSelect);
    FIELD(m_labSelectStarNum);
    FIELD(m_tranImgSelectStarNum);
    FIELD(m_imgChoose);
    FIELD(m_imgSelfItem);
    FIELD(m_imgOtherItem);
    FIELD(m_imgTargetItem);
    FIELD(m_fxBtnUpgrade);
    FIELD(m_labUpgradeCost);
    FIELD(m_ObjUpCoin);
    FIELD(m_ObjUpGem);
    FIELD(m_btnClose);
    FIELD(m_objUpgradeReturn);
    FIELD(m_objScrollView);
    FIELD(m_objNoItemToShow);
    MESSAGE(OnButton_SelectHeadToShow);
    MESSAGE(OnButton_ShowAllHead);
    MESSAGE(OnButton_ChooseConditionShowHead);
    MESSAGE(OnButton_ReturnFromUpgrade);
    MESSAGE(OnButton_CancelChooseSelfItem);
    MESSAGE(OnButton_CancelChooseOtherItem);
}

void QRVMI_CameraUpgrade_Item::Tint(Color color) const {
    Tinted(m_AnchorObject3D, color);
    Tinted(m_AnchorObject3DFrame, color);
}

void QRVMI_CameraUpgrade_Item::Init() {
    if (!m_ItemConfig || !m_menuUpgardeHeads) return;
    const UpRecord& record = *m_ItemConfig;
    Pictures::Set(m_AnchorObject3D, Pictures::Head(record.m_nameId));
    Pictures::Set(m_AnchorObject3DFrame, Pictures::Frame(record.m_level));
    m_labName->SetText(Localization::instance()->Get("QRV_HOME_PHOTO_TIP09", record.m_num));
    // Widgets are reused, so these marks are cleared first and the branches below turn on just the
    // ones they need.
    for (const Handle<GameObject>& mark : {m_objCanUse, m_objChoosed, m_objUseChoose}) Activate(mark, false);
    const Upgrade_ShowItemsStat stat = record.m_showStat;
    if (m_upgradeHeadsStat == UpgradeHeadsStat::showHeads) {
        // Both states look alike in the show view apart from the hint, which marks the heads that
        // can be upgraded now.
        if (stat == Upgrade_ShowItemsStat::canUp || stat == Upgrade_ShowItemsStat::lockCantUp) {
            Activate(m_objCenter, false);
            Tint(kUpgradeFilled);
            Activate(m_objHint, stat == Upgrade_ShowItemsStat::canUp);
        } else {
            // Records of the show lists that reach this branch are at their maximum level.
            Activate(m_objLock, false);
            Activate(m_objCenter, true);
            Tint(kUpgradeEmpty);
            Activate(m_objMaxLevel, true);
        }
        return;
    }
    // The hint belongs to the show view and must not stay on a widget taken over from there.
    Activate(m_objHint, false);
    switch (stat) {
        case Upgrade_ShowItemsStat::upgradeObject:
            Activate(m_objCenter, true);
            Activate(m_objChoosed, true);
            Activate(m_objMaxLevel, false);
            Activate(m_objLock, false);
            Tint(kUpgradeFilled);
            break;
        case Upgrade_ShowItemsStat::lockCantUp:
        case Upgrade_ShowItemsStat::maxLevel:
            Activate(m_objCenter, true);
            Tint(kUpgradeEmpty);
            Activate(stat == Upgrade_ShowItemsStat::lockCantUp ? m_objLock : m_objMaxLevel, true);
            break;
        case Upgrade_ShowItemsStat::canUp: {
            Tint(kUpgradeFilled);
            const QRVSharkCamera_UpgradeHeads& screen = *m_menuUpgardeHeads;
            // A chosen material is recognised as the very record the screen holds, not by name and
            // level. The list and the slots must therefore share records rather than copies.
            const bool chosen = m_ItemConfig == screen.m_upUseSelfItem || m_ItemConfig == screen.m_upUseOtherItem;
            Activate(m_objCanUse, !chosen);
            Activate(m_objCenter, chosen);
            Activate(m_objUseChoose, chosen);
            if (chosen) {
                for (const Handle<GameObject>& mark : {m_objMaxLevel, m_objLock, m_objChoosed}) Activate(mark, false);
            }
            break;
        }
    }
}

// In the show view a head lacking materials can still be opened, so that its needs can be seen; in
// the upgrade view such an entry ignores clicks. A head at its maximum level reacts in neither.
void QRVMI_CameraUpgrade_Item::OnButton_Click() {
    if (!m_ItemConfig || !m_menuUpgardeHeads || m_ItemConfig->m_showStat == Upgrade_ShowItemsStat::maxLevel) return;
    if (m_upgradeHeadsStat == UpgradeHeadsStat::showHeads)
        return m_menuUpgardeHeads->OnButton_ClickToUpgrade(m_ItemConfig);
    if (m_ItemConfig->m_showStat == Upgrade_ShowItemsStat::lockCantUp) return;
    m_menuUpgardeHeads->OnButton_ClickUpgradeHead(m_ItemConfig);
}

// A name containing the material prefix anywhere gives the nHead config. Other names must match an
// enumerator, and an unknown one gives null, which callers have to expect.
Ref<QRVSharkCameraManager::CameraHeadConfig> QRVSharkCamera_UpgradeHeads::GetCameraHeadConfigByName(
    const std::string& name) {
    if (name.find(QRVSharkCameraManager::kMaterialRewardPrefix) != std::string::npos)
        return Pictures::Config(AllHeadNameCate::nHead);
    const std::optional<AllHeadNameCate> head = TryParseEnum<AllHeadNameCate>(name);
    return head ? Pictures::Config(*head) : nullptr;
}

void QRVSharkCamera_UpgradeHeads::Awake() {
    MAX_POOL_ITEM_VIEW = kUpgradePool;
    m_numberOfLine = kUpgradeRows;
    QRVCameraHeadGrid::Awake();
    m_objScrollView->SetActive(true);
    m_objSelectStat->SetActive(false);
    m_rootShowHead->SetActive(true);
    m_rootUpgradeHead->SetActive(false);
    m_objUpgradeReturn->SetActive(false);
    m_upgradeHeadsStat = UpgradeHeadsStat::showHeads;
    // Subscribed here rather than in InitPanel, which runs again at each change of view or filter
    // and would add the handler anew, so that one click opened several popups.
    if (const Handle<Button> upgrade = m_fxBtnUpgrade->GetComponent<Button>())
        upgrade->onClick += {this, &QRVSharkCamera_UpgradeHeads::OnButton_ClickUpgrade};
}

void QRVSharkCamera_UpgradeHeads::BindItem(QRVCameraHeadGridItem& widget, int index) {
    auto& item = static_cast<QRVMI_CameraUpgrade_Item&>(widget);
    item.m_ItemConfig = m_allItems[index];
    item.m_shopItemIndex = index;
    item.m_menuUpgardeHeads = this;
    item.m_upgradeHeadsStat = m_upgradeHeadsStat;
    item.Init();
}

// Must agree with Paging, which makes a category of ONCESCROLL_X_NUM columns: category 2 starts
// two full pages of column widths from the left.
float QRVSharkCamera_UpgradeHeads::CategoryStart(int category) const {
    return m_itemViewWidth * static_cast<float>(category * ONCESCROLL_X_NUM);
}

// Recipes are keyed by the level a head has before the upgrade. The result is null when that level
// has no recipe.
Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> QRVSharkCamera_UpgradeHeads::RowFor(int level) const {
    const auto& rows = Pictures::Camera().m_sharkCamUpgradeConfig;
    const auto found = rows.find(level);
    return found == rows.end() ? nullptr : found->second;
}

// Restores the filter that InitPanel last stored, or shows all heads when nothing was stored.
void QRVSharkCamera_UpgradeHeads::InitPanelFromSharkCamera() {
    const int stored = QRVPlayerPrefHelper::getUserDataByKey(
        QRVSharkCameraManager::ID_SHARKCAMERA_UPGRADEHEADSELECTSTAT, static_cast<int>(HeadSelectStat::all));
    m_headSelectStat = static_cast<HeadSelectStat>(stored);
    InitPanel();
}

void QRVSharkCamera_UpgradeHeads::InitPanel() {
    SharksCarouselManager::Instance()->SharkDragEnabled = false;
    // The list is about to change, so earlier choices of material are dropped and the player
    // starts with empty slots.
    m_upUseSelfItem = nullptr;
    m_upUseOtherItem = nullptr;
    if (m_upgradeHeadsStat == UpgradeHeadsStat::upgradeHeads) {
        AddItemsByUpgradeStat();
    } else {
        InitHeadSelectStatUI();
        m_upUsedItem = nullptr;
        // The filters below just pick from the status lists, so these are built first if nothing
        // is in them. The filter for all heads sorts the bag anew each time.
        if (m_recommendItems.empty() && m_noRecommendItems.empty() && m_cantUpgradeItems.empty())
            AddShopItemsCategoryAdCalOther();
        const int filter = static_cast<int>(m_headSelectStat);
        // Filter values in this span double as star numbers, so the value itself is passed on: 3
        // shows the heads with three stars.
        if (filter >= 0 && filter <= static_cast<int>(HeadSelectStat::sevenStar))
            AddShopItemsWithStarNum(filter);
        else if (m_headSelectStat == HeadSelectStat::canUp)
            AddShopItemsWithCanUP();
        else if (m_headSelectStat == HeadSelectStat::cant)
            AddShopItemsWithCant();
        else if (m_headSelectStat == HeadSelectStat::all)
            AddShopItemsCategoryAdCalOther();
        QRVPlayerPrefHelper::setUserDataByKey(QRVSharkCameraManager::ID_SHARKCAMERA_UPGRADEHEADSELECTSTAT, filter);
    }
    OpenGrid();
    // An empty result swaps the scroll view for a notice. In the upgrade view the head being
    // upgraded is itself an entry.
    m_objScrollView->SetActive(!m_allItems.empty());
    m_objNoItemToShow->SetActive(m_allItems.empty());
}

void QRVSharkCamera_UpgradeHeads::ClosePanel() { SharksCarouselManager::Instance()->SharkDragEnabled = true; }

// Checks the recipe against the bag: enough copies of the same head at the self level, and one
// head with enough copies at the other level. No recipe, or one without an other part, means no
// upgrade.
bool QRVSharkCamera_UpgradeHeads::CanUpgrade(const Record& record) {
    const auto& rows = Pictures::Camera().m_sharkCamUpgradeConfig;
    const auto found = rows.find(record.m_level);
    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row = found == rows.end() ? nullptr : found->second;
    if (!row || !row->m_needOther) return false;
    const QRVSharkCameraManager& camera = Pictures::Camera();
    if (camera.HeadCount(record.m_nameId, row->m_needSelf.m_needLevel) < row->m_needSelf.m_needNum) return false;
    const int level = row->m_needOther->m_needLevel;
    // Bag levels count from 1 and the array from 0, so level 1 is read at index 0. A recipe level
    // outside the bag is refused before it can be used as an index.
    if (level < 1 || level > std::ssize(camera.m_headBagData)) return false;
    for (const auto& [name, entry] : camera.m_headBagData[level - 1]) {
        // The copy being upgraded cannot be its own material.
        const int copies = entry->m_Num - (entry->m_nameId == record.m_nameId && level == record.m_level ? 1 : 0);
        // The need must be met by one head alone. With a need of 2, two different heads with one
        // copy each do not pass, while a single head with two copies does.
        if (copies >= row->m_needOther->m_needNum) return true;
    }
    return false;
}

void QRVSharkCamera_UpgradeHeads::SortIntoShowLists(Records& recommend, Records& noRecommend, Records& cantUpgrade,
                                                    Records& maxLevel) {
    std::vector<AllHeadNameCate> recommended;
    const QRVSharkCameraManager& camera = Pictures::Camera();
    // The walk goes from the highest level down because level 1 is judged by what was found above
    // it. In the other direction the list of recommended heads would still be empty at that point.
    for (int level = static_cast<int>(std::ssize(camera.m_headBagData)); level >= 1; --level) {
        for (const auto& [name, entry] : camera.m_headBagData[level - 1]) {
            if (entry->m_Num < 1) continue;
            const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Pictures::Config(entry->m_nameId);
            if (!config) continue;
            auto record = New<Record>();
            record->m_nameId = entry->m_nameId;
            record->m_num = entry->m_Num;
            record->m_level = level;
            record->m_starNum = config->m_starNum;
            record->m_index = config->m_index;
            // Tested before CanUpgrade, so a head at its maximum is not offered even if a recipe
            // for its level exists.
            if (level >= config->m_maxLevel) {
                record->m_showStat = Upgrade_ShowItemsStat::maxLevel;
                maxLevel.push_back(record);
            } else if (CanUpgrade(*record)) {
                record->m_showStat = Upgrade_ShowItemsStat::canUp;
                // With upgradable copies of one head at levels 3, 2 and 1, the first two are
                // recommended and the level 1 record becomes the second choice. Without the higher
                // ones, level 1 is recommended itself.
                const bool known = std::ranges::find(recommended, record->m_nameId) != recommended.end();
                // A head that can be upgraded at a higher level leaves its first-level copies as a second choice.
                if (level == 1 && known) {
                    noRecommend.push_back(record);
                } else {
                    recommend.push_back(record);
                    if (!known) recommended.push_back(record->m_nameId);
                }
            } else {
                record->m_showStat = Upgrade_ShowItemsStat::lockCantUp;
                cantUpgrade.push_back(record);
            }
        }
    }
    for (Records* list : {&recommend, &noRecommend, &cantUpgrade, &maxLevel}) SortRecords(*list);
}

void QRVSharkCamera_UpgradeHeads::AddShopItemsCategoryAdCalOther() {
    // The lists are filled by appending, so they are emptied first; otherwise sorting the bag
    // again would double the entries.
    for (Records* list : {&m_allItems, &m_recommendItems, &m_noRecommendItems, &m_cantUpgradeItems, &m_maxLevelItems,
                          &m_canUpUseItems, &m_lockCantUseItems})
        list->clear();
    SortIntoShowLists(m_recommendItems, m_noRecommendItems, m_cantUpgradeItems, m_maxLevelItems);
    ShowList({&m_recommendItems, &m_noRecommendItems, &m_cantUpgradeItems, &m_maxLevelItems}, nullptr);
}

// Joins the lists in the order given, which sets the order on screen, and keeps the records that
// pass the test; a null test keeps them all. Paging follows at once so that ranges and counts
// match the new list.
void QRVSharkCamera_UpgradeHeads::ShowList(std::initializer_list<const Records*> lists,
                                           const std::function<bool(const Record&)>& keep) {
    m_allItems.clear();
    for (const Records* list : lists) {
        for (const Ref<Record>& record : *list)
            if (!keep || keep(*record)) m_allItems.push_back(record);
    }
    Paging();
}

void QRVSharkCamera_UpgradeHeads::AddShopItemsWithStarNum(int stars) {
    ShowList({&m_recommendItems, &m_noRecommendItems, &m_cantUpgradeItems, &m_maxLevelItems},
             [stars](const Record& record) { return record.m_starNum == stars; });
}

void QRVSharkCamera_UpgradeHeads::AddShopItemsWithCanUP() {
    ShowList({&m_recommendItems, &m_noRecommendItems}, nullptr);
}

void QRVSharkCamera_UpgradeHeads::AddShopItemsWithCant() { ShowList({&m_cantUpgradeItems, &m_maxLevelItems}, nullptr); }

void QRVSharkCamera_UpgradeHeads::Paging() {
    m_categoryRanges.clear();
    m_starCateShowCount.clear();
    m_needShowItemNum = static_cast<int>(std::ssize(m_allItems));
    // A page is a full screen of columns times the rows. If it held 10 entries in 2 rows, 13
    // records would give the ranges (0, 9) and (10, 12) with 5 and 2 columns.
    const int page = m_numberOfLine * ONCESCROLL_X_NUM;
    for (int first = 0; first < m_needShowItemNum; first += page) {
        const int last = std::min(first + page, m_needShowItemNum) - 1;
        m_categoryRanges.emplace_back(static_cast<float>(first), static_cast<float>(last));
        // Rounds up, so that a last column that is not full still counts. An empty list adds no
        // page at all.
        m_starCateShowCount.push_back((last - first + 1 + m_numberOfLine - 1) / m_numberOfLine);
    }
}

void QRVSharkCamera_UpgradeHeads::AddItemsByUpgradeStat() {
    m_allItems.clear();
    m_canUpUseItems.clear();
    m_lockCantUseItems.clear();
    // Without a head to upgrade or a recipe for its level, the row is null and the loop below does
    // not run, so no materials are listed.
    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row =
        m_upUsedItem ? RowFor(m_upUsedItem->m_level) : nullptr;
    const QRVSharkCameraManager& camera = Pictures::Camera();
    for (int level = static_cast<int>(std::ssize(camera.m_headBagData)); level >= 1 && row; --level) {
        for (const auto& [name, entry] : camera.m_headBagData[level - 1]) {
            const bool upgraded = entry->m_nameId == m_upUsedItem->m_nameId && level == m_upUsedItem->m_level;
            // One copy is the head being upgraded, which is listed separately at the front. Of 3
            // equal copies, 2 remain as material; a single copy leaves nothing and is skipped.
            const int copies = entry->m_Num - (upgraded ? 1 : 0);
            if (copies < 1) continue;
            const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Pictures::Config(entry->m_nameId);
            if (!config) continue;
            auto record = New<Record>();
            record->m_nameId = entry->m_nameId;
            record->m_num = copies;
            record->m_level = level;
            record->m_starNum = config->m_starNum;
            record->m_index = config->m_index;
            const QRVSharkCameraManager::UpgradeObj& self = row->m_needSelf;
            const int otherNum = row->m_needOther ? row->m_needOther->m_needNum : 0;
            const int otherLevel = row->m_needOther ? row->m_needOther->m_needLevel : 0;
            // A copy is usable in either of two ways: as the same head at the self level, or as
            // any head at the other level. A need of 0 counts as no need, so it makes nothing
            // usable.
            const bool usable = (entry->m_nameId == m_upUsedItem->m_nameId && level == self.m_needLevel &&
                                 self.m_needNum > 0 && copies >= self.m_needNum) ||
                                (level == otherLevel && otherNum > 0 && copies >= otherNum);
            record->m_showStat = usable ? Upgrade_ShowItemsStat::canUp : Upgrade_ShowItemsStat::lockCantUp;
            (usable ? m_canUpUseItems : m_lockCantUseItems).push_back(record);
        }
    }
    SortRecords(m_canUpUseItems);
    // Usable materials are shown in the reverse of the shared sort order, while the locked ones
    // below keep that order.
    std::ranges::reverse(m_canUpUseItems);
    SortRecords(m_lockCantUseItems);
    // The head being upgraded comes first, then usable materials, then the rest. Paging has to
    // follow, since it works from the finished list.
    if (m_upUsedItem) m_allItems.push_back(m_upUsedItem);
    m_allItems.insert(m_allItems.end(), m_canUpUseItems.begin(), m_canUpUseItems.end());
    m_allItems.insert(m_allItems.end(), m_lockCantUseItems.begin(), m_lockCantUseItems.end());
    Paging();
}

void QRVSharkCamera_UpgradeHeads::SetFilterTabs(bool all) {
    // The tab's first child is tinted, whereas the mark is looked up by name; a tab lacking either
    // part is still handled.
    const auto paint = [](const Handle<Transform>& tab, bool active) {
        if (!tab) return;
        if (tab->ChildCount() > 0) {
            if (const Handle<Image> image = tab->GetChild(0)->GetComponent<Image>())
                image->SetColor(active ? kUpgradeTabActive : kUpgradeTabInactive);
        }
        if (const Handle<Transform> mark = tab->Find("Img_Choose")) mark->GetGameObject()->SetActive(active);
    };
    paint(m_tranBtnShowAll, all);
    paint(m_tranBtnSelectShow, !all);
}

void QRVSharkCamera_UpgradeHeads::InitHeadSelectStatUI() {
    // Starts with the word label on and the star number off; the default case swaps them for
    // filters that are plain star numbers.
    const bool all = m_headSelectStat == HeadSelectStat::all;
    SetFilterTabs(all);
    m_labSelect->GetGameObject()->SetActive(true);
    m_labSelectStarNum->GetGameObject()->SetActive(false);
    m_tranImgSelectStarNum->GetGameObject()->SetActive(false);
    switch (m_headSelectStat) {
        case HeadSelectStat::all: m_labSelect->SetText(Pictures::Text("QRV_HOME_PHOTO_BTN07")); break;
        case HeadSelectStat::material: m_labSelect->SetText(Pictures::Text("QRV_HOME_PHOTO_BTN11")); break;
        case HeadSelectStat::canUp: m_labSelect->SetText(Pictures::Text("QRV_HOME_PHOTO_BTN09")); break;
        case HeadSelectStat::cant: m_labSelect->SetText(Pictures::Text("QRV_HOME_PHOTO_BTN10")); break;
        default:
            m_labSelectStarNum->SetText(std::to_string(static_cast<int>(m_headSelectStat)));
            m_labSelect->GetGameObject()->SetActive(false);
            m_labSelectStarNum->GetGameObject()->SetActive(true);
            m_tranImgSelectStarNum->GetGameObject()->SetActive(true);
    }
}

void QRVSharkCamera_UpgradeHeads::OnButton_SelectHeadToShow() {
    // Moves the filter off "all" while the choice is open. OnButton_ShowAllHead returns early when
    // the filter is "all", so without this the player could not use that button to get back to the
    // full list.
    m_headSelectStat = HeadSelectStat::material;
    m_objScrollView->SetActive(false);
    m_objNoItemToShow->SetActive(false);
    m_objSelectStat->SetActive(true);
    SetFilterTabs(false);
    m_labSelect->GetGameObject()->SetActive(true);
    m_labSelect->SetText(Pictures::Text("QRV_HOME_PHOTO_BTN07"));
    m_labSelectStarNum->GetGameObject()->SetActive(false);
    m_tranImgSelectStarNum->GetGameObject()->SetActive(false);
}

void QRVSharkCamera_UpgradeHeads::OnButton_ChooseConditionShowHead(int stat) {
    // The number comes from a button, and one that is no filter is dropped before it can be stored
    // as the player's setting.
    if (!IsDefined(static_cast<HeadSelectStat>(stat))) return;
    m_headSelectStat = static_cast<HeadSelectStat>(stat);
    InitPanel();
    m_objScrollView->SetActive(true);
    m_objSelectStat->SetActive(false);
}

void QRVSharkCamera_UpgradeHeads::OnButton_ShowAllHead() {
    if (m_headSelectStat == HeadSelectStat::all) return;
    // Switched on before InitPanel, which has the last word and hides the view again if there is
    // nothing to show.
    m_objScrollView->SetActive(true);
    m_objSelectStat->SetActive(false);
    m_headSelectStat = HeadSelectStat::all;
    InitPanel();
}

// The record is taken by value on purpose. InitPanel binds the clicked widget to another record,
// so a reference to the widget's field would name a different head in the lines after it.
void QRVSharkCamera_UpgradeHeads::OnButton_ClickToUpgrade(Ref<Record> item) {
    const int level = item->m_level;
    m_upgradeHeadsStat = UpgradeHeadsStat::upgradeHeads;
    m_objUpgradeReturn->SetActive(true);
    // The upgrade view draws its own copy, so the show view's record keeps its count and status.
    auto chosen = New<Record>(*item);
    chosen->m_showStat = Upgrade_ShowItemsStat::upgradeObject;
    chosen->m_num = 1;
    // View state and chosen head must both be set before InitPanel, which picks the list by the
    // state and builds it from this record.
    m_upUsedItem = chosen;
    InitPanel();
    m_rootShowHead->SetActive(false);
    m_rootUpgradeHead->SetActive(true);
    // Grey until UpdateResult finds the slots filled. The grey is just a look and does not stop
    // clicks.
    m_fxBtnUpgrade->SetSaturation(-1);

    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row = RowFor(level);
    const Ref<Sprite> picture = Pictures::Head(item->m_nameId);
    Pictures::Set(m_imgChoose, picture);
    Pictures::Set(ChildImage(m_imgChoose, "Img_Frame"), Pictures::Frame(level));
    ShowStarBadge(m_imgChoose, item->m_starNum);
    SlotText(m_imgChoose, "QRV_HOME_PHOTO_TIP14", 1, 1);

    Pictures::Set(m_imgTargetItem, picture);
    Tinted(m_imgTargetItem, kUpgradeEmpty);
    const Handle<Image> targetFrame = ChildImage(m_imgTargetItem, "Img_Frame");
    // Previews the result: a head at level 2 shows the level 3 frame, dimmed until the materials
    // are chosen.
    Pictures::Set(targetFrame, Pictures::Frame(level + 1));
    Tinted(targetFrame, kUpgradeEmpty);
    const Handle<Image> targetStar = ChildImage(m_imgTargetItem, "Img_Star");
    Pictures::Set(targetStar, Pictures::Stars(item->m_starNum));
    if (targetStar) targetStar->GetGameObject()->SetActive(false);

    // Puts both material slots into their empty state, first the one for the same head and then
    // the one for other heads.
    ReductionTopSprite(true);
    ReductionTopSprite(false);
    if (row) {
        // Any currency other than "Coins" is shown with the gem icon.
        m_ObjUpCoin->SetActive(row->m_sku == "Coins");
        m_ObjUpGem->SetActive(row->m_sku != "Coins");
        m_labUpgradeCost->SetText(std::to_string(row->m_amount));
    }
}

// Returns one slot to its empty look, the self slot when changeSelf is true and the other slot
// when it is false. The records themselves are cleared by the callers.
void QRVSharkCamera_UpgradeHeads::ReductionTopSprite(bool changeSelf) {
    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row =
        m_upUsedItem ? RowFor(m_upUsedItem->m_level) : nullptr;
    if (row) {
        if (changeSelf) {
            const QRVSharkCameraManager::UpgradeObj& self = row->m_needSelf;
            const Handle<RectTransform> other = RectTransform::Require(*m_imgOtherItem);
            const bool needsSelf = self.m_needNum >= 1;
            m_imgSelfItem->GetGameObject()->SetActive(needsSelf);
            // The other slot moves sideways to fill the gap when the recipe needs no copies of the
            // same head; its height is kept.
            other->SetAnchoredPosition({needsSelf ? kOtherSlotBeside : kOtherSlotAlone, other->AnchoredPosition().y});
            if (needsSelf) {
                if (const Handle<Image> badge = ChildImage(m_imgSelfItem, "Img_Star"))
                    badge->GetGameObject()->SetActive(false);
                Pictures::Set(m_imgSelfItem, Pictures::Head(m_upUsedItem->m_nameId));
                Tinted(m_imgSelfItem, kUpgradeEmpty);
                const Handle<Image> frame = ChildImage(m_imgSelfItem, "Img_Frame");
                Pictures::Set(frame, Pictures::Frame(self.m_needLevel));
                Tinted(frame, kUpgradeEmpty);
                SlotText(m_imgSelfItem, "QRV_HOME_PHOTO_TIP13", 0, self.m_needNum);
            }
        } else if (row->m_needOther) {
            if (const Handle<Image> badge = ChildImage(m_imgOtherItem, "Img_Star"))
                badge->GetGameObject()->SetActive(false);
            Pictures::Set(m_imgOtherItem, Pictures::Head(AllHeadNameCate::nHead));
            Tinted(m_imgOtherItem, kUpgradeEmpty);
            const Handle<Image> frame = ChildImage(m_imgOtherItem, "Img_Frame");
            Pictures::Set(frame, Pictures::Frame(row->m_needOther->m_needLevel));
            Tinted(frame, kUpgradeEmpty);
            SlotText(m_imgOtherItem, "QRV_HOME_PHOTO_TIP13", 0, row->m_needOther->m_needNum);
        }
    }
    // With a slot empty the upgrade cannot go ahead, so the target and the button are dimmed
    // whichever slot was reset.
    Tinted(m_imgTargetItem, kUpgradeEmpty);
    Tinted(ChildImage(m_imgTargetItem, "Img_Frame"), kUpgradeEmpty);
    if (const Handle<Image> badge = ChildImage(m_imgTargetItem, "Img_Star")) badge->GetGameObject()->SetActive(false);
    m_fxBtnUpgrade->SetSaturation(-1);
}

// Redraws just the usable materials, since theirs are the looks that depend on what is chosen. The
// widgets keep their records, so the scroll position is not touched.
void QRVSharkCamera_UpgradeHeads::RefreshPoolItemView() {
    if (!m_poolItemView) return;
    for (const Handle<QRVCameraHeadGridItem>& widget : *m_poolItemView) {
        const auto& item = static_cast<QRVMI_CameraUpgrade_Item&>(*widget);
        if (item.m_ItemConfig && item.m_ItemConfig->m_showStat == Upgrade_ShowItemsStat::canUp) widget->Init();
    }
}

void QRVSharkCamera_UpgradeHeads::OnButton_CancelChooseSelfItem() {
    // Cleared before the refresh, because the widgets compare their record with this field to
    // decide whether to show the chosen mark.
    m_upUseSelfItem = nullptr;
    RefreshPoolItemView();
    ReductionTopSprite(true);
}

void QRVSharkCamera_UpgradeHeads::OnButton_CancelChooseOtherItem() {
    m_upUseOtherItem = nullptr;
    RefreshPoolItemView();
    ReductionTopSprite(false);
}

void QRVSharkCamera_UpgradeHeads::OnButton_ClickUpgradeHead(const Ref<Record>& item) {
    // A second click undoes the first: the head being upgraded leads back to the show view, and a
    // chosen material leaves its slot. These tests come first, or the click would fill the same
    // slot again.
    if (item == m_upUsedItem) return OnButton_ReturnFromUpgrade();
    if (item == m_upUseSelfItem) return OnButton_CancelChooseSelfItem();
    if (item == m_upUseOtherItem) return OnButton_CancelChooseOtherItem();
    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row =
        m_upUsedItem ? RowFor(m_upUsedItem->m_level) : nullptr;
    if (!row) return;
    const QRVSharkCameraManager::UpgradeObj& self = row->m_needSelf;
    // The self slot is tried first, so a record that meets both needs goes there. Choosing another
    // record for a filled slot simply replaces the earlier one.
    if (self.m_needNum > 0 && item->m_nameId == m_upUsedItem->m_nameId && item->m_level == self.m_needLevel &&
        item->m_num >= self.m_needNum) {
        m_upUseSelfItem = item;
        FillSlot(true, *item);
    } else if (row->m_needOther && row->m_needOther->m_needNum > 0 && item->m_level == row->m_needOther->m_needLevel &&
               item->m_num >= row->m_needOther->m_needNum) {
        m_upUseOtherItem = item;
        FillSlot(false, *item);
    }
    UpdateResult();
}

// Expects a head to upgrade with a recipe, and for the other slot a recipe with an other part;
// OnButton_ClickUpgradeHead has checked both. The choice must already be stored, as the widgets
// are redrawn first.
void QRVSharkCamera_UpgradeHeads::FillSlot(bool self, const Record& record) {
    RefreshPoolItemView();
    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row = RowFor(m_upUsedItem->m_level);
    const Handle<Image>& slot = self ? m_imgSelfItem : m_imgOtherItem;
    ShowStarBadge(slot, record.m_starNum);
    // The self slot already shows the right head from ReductionTopSprite, so just the other slot
    // needs a new picture.
    if (!self) Pictures::Set(slot, Pictures::Head(record.m_nameId));
    Tinted(slot, kUpgradeFilled);
    Tinted(ChildImage(slot, "Img_Frame"), kUpgradeFilled);
    const int need = self ? row->m_needSelf.m_needNum : row->m_needOther->m_needNum;
    // Shows the need as met, such as 2 of 2, even if the player holds 5 copies.
    SlotText(slot, "QRV_HOME_PHOTO_TIP13", need, need);
}

void QRVSharkCamera_UpgradeHeads::UpdateResult() {
    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row = RowFor(m_upUsedItem->m_level);
    // A recipe without a need for the same head counts as done on that side. The other material is
    // required in any case.
    const bool selfDone = row->m_needSelf.m_needNum < 1 || m_upUseSelfItem;
    if (selfDone && m_upUseOtherItem) {
        Tinted(m_imgTargetItem, kUpgradeFilled);
        Tinted(ChildImage(m_imgTargetItem, "Img_Frame"), kUpgradeFilled);
        const Handle<Image> chosenBadge = ChildImage(m_imgChoose, "Img_Star");
        // The target takes its star badge from the chosen head, whose badge is on from one star
        // upwards.
        if (const Handle<Image> badge = ChildImage(m_imgTargetItem, "Img_Star"))
            badge->GetGameObject()->SetActive(chosenBadge && chosenBadge->GetGameObject()->ActiveSelf());
        m_fxBtnUpgrade->SetSaturation(0);
    } else {
        m_fxBtnUpgrade->SetSaturation(-1);
    }
}

void QRVSharkCamera_UpgradeHeads::OnButton_ClickUpgrade() {
    // The conditions are tested again here because the greyed button still takes clicks.
    if (!m_upUsedItem || !m_upUseOtherItem) return;
    const Ref<QRVSharkCameraManager::CameraHeadUpgradeConfig> row = RowFor(m_upUsedItem->m_level);
    if (!row || (row->m_needSelf.m_needNum >= 1 && !m_upUseSelfItem)) return;
    const Handle<Popup_Additive_SharkCamera_Upgrade> popup =
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkCamera_Upgrade>(Pictures::Text("QRV_HOME_PHOTO_TITLE10"));
    // The popup receives the very records chosen here, and this method spends nothing itself. The
    // self material is passed as null when the recipe has no need for one.
    popup->m_upUsedItem = m_upUsedItem;
    popup->m_upUseSelfItem = row->m_needSelf.m_needNum >= 1 ? m_upUseSelfItem : nullptr;
    popup->m_upUseOtherItem = m_upUseOtherItem;
    popup->m_SharkCameraUpgradeHeads = this;
}

void QRVSharkCamera_UpgradeHeads::OnButton_ReturnFromUpgrade() {
    // Set before InitPanel, which then rebuilds the filtered show list and forgets the head being
    // upgraded along with its materials.
    m_upgradeHeadsStat = UpgradeHeadsStat::showHeads;
    m_objUpgradeReturn->SetActive(false);
    InitPanel();
    m_rootShowHead->SetActive(true);
    m_rootUpgradeHead->SetActive(false);
}

}  // namespace QRV
