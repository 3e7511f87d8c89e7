/*
 * Shows the head collection on two pages that share one grid: head kinds with their best level,
 * and copies held with their counts. InitPanel sets the pool size and rows for the page in
 * m_nowHeadStat, fills the lists, drops widgets built from the other page's template and opens the
 * grid. The grid's widgets are filled through BindItem, which passes the page on so that the
 * widget knows which of its two looks to draw. Changing the page stores the new state and runs
 * InitPanel again.
 */
#include "regional/sharkhome/QRVSharkCamera_ShowHeads.h"

#include <algorithm>

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/sharkhome/SharkCameraPictures.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

using Pictures = SharkCameraPictures;
using ListRecord = QRVSharkCameraManager::CameraHeadNumAdLevel;

const Color kShowTabActive = Color::FromBytes(113, 192, 196);
const Color kShowTabInactive = Color::FromBytes(42, 99, 128);
constexpr const char* kPokedexEntry = "Nested_camerahead_pokedex_scroll";
constexpr const char* kHeadEntry = "Nested_camerahead_head_scroll";
// Twenty widgets in two rows make ten columns, and thirty-three in three rows make eleven.
constexpr int kPokedexPool = 20, kPokedexRows = 2;
constexpr int kHeadPool = 33, kHeadRows = 3;
constexpr float kPokedexTopRow = 180, kHeadTopRow = 240;

// Relies on the order of children in the prefab: the tab's first child is tinted, and that child's
// own first child is the mark shown while the tab is active.
void PaintShowTab(const Handle<GameObject>& tab, bool active) {
    if (!tab || tab->GetTransform()->ChildCount() == 0) return;
    const Handle<Transform> face = tab->GetTransform()->GetChild(0);
    if (const Handle<Image> image = face->GetComponent<Image>())
        image->SetColor(active ? kShowTabActive : kShowTabInactive);
    if (face->ChildCount() > 0) face->GetChild(0)->GetGameObject()->SetActive(active);
}

}  // namespace

// One widget class serves two entry templates, so a template may lack the parts marked optional,
// and Init tests those before use.
REGISTER(QRVMI_CameraHead_HeadItem) {
    FIELD(m_AnchorObject3D);
    FIELD(m_AnchorObject3DFrame);
    OPTIONAL_FIELD(m_fxObject3D);
    OPTIONAL_FIELD(m_fxchorObject3DFrame);
    OPTIONAL_FIELD(m_labName);
    OPTIONAL_FIELD(m_headName);
    OPTIONAL_FIELD(m_headProperty);
    OPTIONAL_FIELD(m_objNotGeted);
}

REGISTER(QRVSharkCamera_ShowHeads) {
    FIELD(m_btnClose);
    FIELD(m_btnPokedex);
    FIELD(m_btnHead);
    FIELD(m_objNoHeads);
    FIELD(m_scrollPanel);
    MESSAGE(OnButton_ChangePage);
}

void QRVMI_CameraHead_HeadItem::Init() {
    if (!m_ItemConfig) return;
    const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Pictures::Config(m_ItemConfig->m_nameId);
    if (!config) return;
    const int level = m_ItemConfig->m_level;
    Pictures::Set(m_AnchorObject3D, Pictures::Head(m_ItemConfig->m_nameId));
    // Copies on this page are held by definition, so they need no grey look or lock, just the
    // frame of their level and their count.
    if (m_showHeadStat == ShowHeadStat::Heads) {
        Pictures::Set(m_AnchorObject3DFrame, Pictures::Frame(level));
        if (m_labName) m_labName->SetText(Localization::instance()->Get("QRV_HOME_PHOTO_TIP09", m_ItemConfig->m_num));
        return;
    }
    if (m_headName) m_headName->SetText(config->m_name.value_or(""));
    const bool held = level >= 1;
    // Turns the level into an index from 0, capped at the last level. Level 3 gives 2, level 6 of
    // at most 4 gives 3, and a head not held gives 0, which draws the first frame in grey.
    const int shown = held ? std::min(level, config->m_maxLevel) - 1 : 0;
    Pictures::Set(m_AnchorObject3DFrame, Pictures::Frame(shown + 1));
    for (const Handle<UIColorFX>& effect : {m_fxObject3D, m_fxchorObject3DFrame})
        if (effect) effect->SetSaturation(held ? 0 : -1);
    if (m_objNotGeted) m_objNotGeted->SetActive(!held);
    if (m_headProperty)
        m_headProperty->SetText(held ? Pictures::PropertyText(*config, shown, true)
                                     : Pictures::Text("QRV_HOME_PHOTO_TIP07"));
}

void QRVSharkCamera_ShowHeads::Awake() {
    MAX_POOL_ITEM_VIEW = kHeadPool;
    m_nowHeadStat = ShowHeadStat::Pokedex;
    if (m_parentBookmark) m_parentBookmark->SetActive(false);
    QRVCameraHeadGrid::Awake();
}

std::string QRVSharkCamera_ShowHeads::EntryTemplate() const {
    return std::string("UIPrefabs/Nested/") + (m_nowHeadStat == ShowHeadStat::Heads ? kHeadEntry : kPokedexEntry);
}

float QRVSharkCamera_ShowHeads::TopRowY() const {
    return m_nowHeadStat == ShowHeadStat::Heads ? kHeadTopRow : kPokedexTopRow;
}

// Page and record must be in the widget before Init, which picks its branch by m_showHeadStat.
void QRVSharkCamera_ShowHeads::BindItem(QRVCameraHeadGridItem& widget, int index) {
    auto& item = static_cast<QRVMI_CameraHead_HeadItem&>(widget);
    item.m_ItemConfig = m_allItems[index];
    item.m_shopItemIndex = index;
    item.m_showHeadStat = m_nowHeadStat;
    item.Init();
}

void QRVSharkCamera_ShowHeads::InitPanel() {
    SharksCarouselManager::Instance()->SharkDragEnabled = false;
    const bool heads = m_nowHeadStat == ShowHeadStat::Heads;
    // Pool size and rows differ between the pages and must be set before the lists are filled and
    // the grid is opened.
    MAX_POOL_ITEM_VIEW = heads ? kHeadPool : kPokedexPool;
    m_numberOfLine = heads ? kHeadRows : kPokedexRows;
    if (!heads) {
        m_objNoHeads->SetActive(false);
        m_scrollPanel->SetActive(true);
    }
    AddShopItemsCategoryAdCalOther();
    InitBookmarks();
    // Has to run before OpenGrid: a pool left from the other page would otherwise be bound with
    // widgets of the wrong layout.
    DropForeignPool();
    OpenGrid();
    if (!heads) {
        // The tab after the last run of equal stars has no run to lead.
        if (const int spare = static_cast<int>(std::ssize(m_starCateShowCount)); spare < std::ssize(m_bookmarks))
            m_bookmarks[spare]->GetGameObject()->SetActive(false);
    } else {
        // An empty collection swaps the scroll panel for the notice. The other page needs no such
        // test and shows the panel outright.
        m_scrollPanel->SetActive(!m_allItems.empty());
        m_objNoHeads->SetActive(m_allItems.empty());
    }
    RefreshPageObj();
}

void QRVSharkCamera_ShowHeads::DropForeignPool() {
    if (!m_poolItemView) return;
    const std::string wanted = m_nowHeadStat == ShowHeadStat::Heads ? kHeadEntry : kPokedexEntry;
    // The pool's origin is read from the first widget's object name, which must contain the
    // template's name. Renaming a prefab without its constant makes the pool look foreign at each
    // opening. An empty pool is dropped too.
    if (!m_poolItemView->empty() && m_poolItemView->front()->GetGameObject()->Name().find(wanted) != std::string::npos)
        return;
    for (const Handle<QRVCameraHeadGridItem>& widget : *m_poolItemView) Destroy(widget->GetGameObject());
    m_poolItemView.reset();
}

void QRVSharkCamera_ShowHeads::ClosePanel() {
    SharksCarouselManager::Instance()->SharkDragEnabled = true;
    ResetScollPanel();
}

void QRVSharkCamera_ShowHeads::OnButton_ChangePage(int page) {
    // The number comes from a button, so one that matches no page is ignored, as is the page
    // already open.
    if (page == static_cast<int>(m_nowHeadStat) || !IsDefined(static_cast<ShowHeadStat>(page))) return;
    m_nowHeadStat = static_cast<ShowHeadStat>(page);
    InitPanel();
}

void QRVSharkCamera_ShowHeads::RefreshPageObj() {
    const bool heads = m_nowHeadStat == ShowHeadStat::Heads;
    PaintShowTab(m_btnHead, heads);
    PaintShowTab(m_btnPokedex, !heads);
}

void QRVSharkCamera_ShowHeads::AddShopItemsCategoryAdCalOther() {
    // Cleared here because AddHeadItems just appends; without this, reopening the page would list
    // its entries twice.
    m_allItems.clear();
    m_categoryRanges.clear();
    m_starCateShowCount.clear();
    m_nowHeadStat == ShowHeadStat::Heads ? AddHeadItems() : AddPokedexItems();
}

void QRVSharkCamera_ShowHeads::AddPokedexItems() {
    QRVSharkCameraManager& camera = Pictures::Camera();
    auto [records, ranges, columns] =
        Pictures::HeadKindsByStars([&camera](AllHeadNameCate head) { return camera.RecordMaxLevel(head); });
    m_allItems = std::move(records);
    m_categoryRanges = std::move(ranges);
    m_starCateShowCount = std::move(columns);
    m_needShowItemNum = static_cast<int>(std::ssize(camera.m_eveHeadRecordMaxLevels));
}

void QRVSharkCamera_ShowHeads::AddHeadItems() {
    QRVSharkCameraManager& camera = Pictures::Camera();
    // Brings the manager's display data up to date before it is read below.
    camera.InitHeadShowData();
    int first = 0;
    // Star groups run from the highest down, and heads and levels inside a group are walked
    // backwards as well. One record is made for each level of a head.
    for (int stars = QRVSharkCameraManager::AllHeadStarNum_LENGTHNUM - 1; stars >= 0; --stars) {
        int n = 0;
        if (camera.m_headShowData && stars < std::ssize(*camera.m_headShowData)) {
            const auto& shown = (*camera.m_headShowData)[stars];
            for (auto display = shown.rbegin(); display != shown.rend(); ++display) {
                const auto& levels = display->second->m_levels;
                for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
                    auto record = New<ListRecord>();
                    record->m_nameId = display->second->m_nameId;
                    record->m_num = camera.HeadCount(record->m_nameId, *level);
                    record->m_level = *level;
                    m_allItems.push_back(record);
                    ++n;
                }
            }
        }
        // Ranges hold the first and last index of a group. Groups of 5 and then 2 entries give (0,
        // 4) and (5, 6). An empty group still adds a range, so that positions in both lists keep
        // matching the star groups.
        if (n > 0) {
            m_categoryRanges.emplace_back(static_cast<float>(first), static_cast<float>(first + n - 1));
            first += n;
        } else {
            m_categoryRanges.emplace_back(0.0f, 0.0f);
        }
        // Rounds up to whole columns: 7 entries in 3 rows take 3 columns and 0 entries take 0.
        // That zero tells an empty group from a single entry at index 0, whose range is also (0,
        // 0).
        m_starCateShowCount.push_back((n + kHeadRows - 1) / kHeadRows);
    }
    m_needShowItemNum = static_cast<int>(std::ssize(m_allItems));
}

}  // namespace QRV
