/*
 * Drives the page on which a player picks a profile picture, a head whose bonus is carried, and a
 * profile name. InitPanel rebuilds the page for the tab held in m_setHeadStat: it paints the
 * header, fills m_allItems and opens the pooled grid, whose widgets are filled through BindItem. A
 * click on a widget comes back to the screen, which stores a temporary index in the camera manager
 * and redraws. OnButton_SaveReturn then turns those indexes and a changed name into server
 * requests and a saved game.
 */
#include "regional/sharkhome/QRVSharkCamera_SetHead.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/sharkhome/Popup_Additive_SharkCamera.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/SharkCameraPictures.h"
#include "services/social/SocialPlatform.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

using Pictures = SharkCameraPictures;
using HeadRecord = QRVSharkCameraManager::CameraHeadNumAdLevel;

const Color kSetHeadTabActive = Color::FromBytes(113, 192, 196);
const Color kSetHeadTabInactive = Color::FromBytes(42, 99, 128);
// With two rows, twenty widgets cover ten columns; entries beyond them are shown by handing
// widgets on while scrolling.
constexpr int kSetHeadPool = 20;
constexpr int kSetHeadRows = 2;

void SetSaturation(const Handle<UIColorFX>& effect, float saturation) {
    if (effect) effect->SetSaturation(saturation);
}

void SetActive(const Handle<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

REGISTER(QRVMI_CameraSetHead_Item) {
    FIELD(m_rootHead);
    FIELD(m_AnchorObject3D);
    FIELD(m_AnchorObject3DFrame);
    FIELD(m_fxObject3D);
    FIELD(m_fxchorObject3DFrame);
    FIELD(m_objHeadLock);
    FIELD(m_objChooseHead);
    FIELD(m_objRayHead);
    FIELD(m_rootProperty);
    FIELD(m_labTtitle);
    FIELD(m_labProperty);
    FIELD(m_objPropertyLock);
    FIELD(m_objChooseProperty);
    FIELD(m_objRayProperty);
    MESSAGE(OnButton_Click);
}

REGISTER(QRVSharkCamera_SetHead) {
    FIELD(m_objScrollView);
    FIELD(m_objTopContent);
    FIELD(m_labShowInfo);
    FIELD(m_imgChooseHead);
    FIELD(m_imgChooseProperty);
    FIELD(m_imgHeadRay);
    FIELD(m_imgProertyRay);
    FIELD(m_imgHead3D);
    FIELD(m_imgHead3DFrame);
    FIELD(m_labProperty);
    FIELD(m_labUserName);
    FIELD(m_btnClose);
    MESSAGE(OnButton_ChooseHead);
    MESSAGE(OnButton_ChooseProperty);
    MESSAGE(OnButton_ChangeName);
    MESSAGE(OnButton_SaveReturn);
}

// Draws whatever BindItem last stored in the widget. A missing record or config leaves the widget
// as it was, so the fields have to be set before the call.
void QRVMI_CameraSetHead_Item::Init() {
    if (!m_ItemConfig) return;
    const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Pictures::Config(m_ItemConfig->m_nameId);
    if (!config) return;
    if (m_setHeadStat == SetHeadStat::HeadItem)
        InitHead(*config);
    else
        InitProperty(*config);
}

// Level 0 means that no copy has been recorded, because GetHeadMaxLevel returns 0 for a head
// without an entry. Such a head gets no frame and is greyed and locked, unless it is the profile's
// picture.
void QRVMI_CameraSetHead_Item::InitHead(const QRVSharkCameraManager::CameraHeadConfig& config) {
    m_rootHead->SetActive(true);
    m_rootProperty->SetActive(false);
    Pictures::Set(m_AnchorObject3D, Pictures::Head(config.m_nameId));
    const int level = m_ItemConfig->m_level;
    const bool isProfileHead = QRVSharkCameraManager::HeadSpriteName(config) == Pictures::Camera().userIcon();
    if (level > 0) {
        m_AnchorObject3DFrame->GetGameObject()->SetActive(true);
        Pictures::Set(m_AnchorObject3DFrame, Pictures::Frame(level));
    } else {
        m_AnchorObject3DFrame->GetGameObject()->SetActive(false);
    }
    // The profile's own head is drawn in full even when no copy of it was ever held.
    const bool full = level > 0 || isProfileHead;
    // A saturation of -1 drains the colour and 0 leaves it unchanged. Both values are written
    // because a reused widget may still be grey from its last head.
    SetSaturation(m_fxObject3D, full ? 0 : -1);
    SetSaturation(m_fxchorObject3DFrame, full ? 0 : -1);
    SetActive(m_objHeadLock, !full);
    SetActive(m_objChooseHead, isProfileHead);
    SetActive(m_objRayHead, isProfileHead);
}

void QRVMI_CameraSetHead_Item::InitProperty(const QRVSharkCameraManager::CameraHeadConfig& config) {
    m_rootProperty->SetActive(true);
    m_rootHead->SetActive(false);
    const int level = m_ItemConfig->m_level;
    m_labTtitle->SetText(config.m_name.value_or("") + " " +
                         Localization::instance()->Get("QRV_HOME_PHOTO_TIP17", level));
    if (level > 0) {
        // Levels count from 1 and the bonuses from 0, and a level above the maximum uses the last
        // bonus. With a maximum of 4, level 2 reads index 1 and level 6 reads index 3.
        m_labProperty->SetText(Pictures::PropertyText(config, std::min(level, config.m_maxLevel) - 1, true));
        SetActive(m_objPropertyLock, false);
    } else {
        // A widget handed on while scrolling would otherwise keep the bonus of the head it showed before.
        m_labProperty->SetText("");
        SetActive(m_objPropertyLock, true);
    }
    const bool carried = static_cast<int>(config.m_nameId) == Pictures::Camera().userPropertyIndex();
    SetActive(m_objChooseProperty, carried);
    SetActive(m_objRayProperty, carried);
}

void QRVMI_CameraSetHead_Item::OnButton_Click() {
    // Heads at level 0 cannot be chosen. That includes the profile's own head, which InitHead
    // draws unlocked even when its level is 0.
    if (!m_ItemConfig || m_ItemConfig->m_level == 0 || !m_menuSetHeads) return;
    if (m_setHeadStat == SetHeadStat::HeadItem)
        m_menuSetHeads->ChooseOtherHead(m_ItemConfig);
    else
        m_menuSetHeads->ChooseOtherProperty(m_ItemConfig);
}

void QRVSharkCamera_SetHead::Awake() {
    // Pool size and row count are set before the base class wakes, so that its setup already sees
    // this screen's values.
    MAX_POOL_ITEM_VIEW = kSetHeadPool;
    m_numberOfLine = kSetHeadRows;
    QRVCameraHeadGrid::Awake();
}

// The cast is unchecked and relies on EntryTemplate naming a prefab that carries this widget type.
// Widgets are reused, so all the fields that Init depends on are written before it runs.
void QRVSharkCamera_SetHead::BindItem(QRVCameraHeadGridItem& widget, int index) {
    auto& item = static_cast<QRVMI_CameraSetHead_Item&>(widget);
    item.m_ItemConfig = m_allItems[index];
    item.m_shopItemIndex = index;
    item.m_menuSetHeads = this;
    item.m_setHeadStat = m_setHeadStat;
    item.Init();
}

void QRVSharkCamera_SetHead::InitPanel() {
    const Ref<SocialPlatform> social = SocialPlatform::InstanceForFeatures();
    // While a login or a player request is under way, a waiting text replaces the page. The method
    // leaves before the grid is built and before dragging is switched off, so InitPanel must be
    // called again to show the page.
    if ((social && social->isAuthenticating()) || QRVPVPManager::Instance()->hasSendGetPlayerRequest()) {
        m_labShowInfo->SetText(Pictures::Text("QRV_PVP_GETTING_DATA"));
        m_objScrollView->SetActive(false);
        m_objTopContent->SetActive(false);
        m_labShowInfo->GetGameObject()->SetActive(true);
        return;
    }
    m_objScrollView->SetActive(true);
    m_objTopContent->SetActive(true);
    m_labShowInfo->GetGameObject()->SetActive(false);
    Pictures::Camera().m_cameraSetHead = this;
    SharksCarouselManager::Instance()->SharkDragEnabled = false;
    InitUIByStat();
    // The record lists have to be filled before the bookmarks and the grid are set up, since those
    // work from the ranges, the column counts and ItemCount.
    AddShopItemsCategoryAdCalOther();
    InitBookmarks();
    OpenGrid();
}

// Gives back the shark dragging that InitPanel switched off; without this the carousel would stay
// locked after the page closes.
void QRVSharkCamera_SetHead::ClosePanel() {
    SharksCarouselManager::Instance()->SharkDragEnabled = true;
    ResetScollPanel();
    // A confirmed name that was not saved is dropped with the screen.
    m_changedName = false;
}

void QRVSharkCamera_SetHead::AddShopItemsCategoryAdCalOther() {
    // The callback supplies the level for a head kind, with 0 for one not held. Records, ranges
    // and column counts come from one call and describe the same order, so they must be replaced
    // together.
    auto [records, ranges, columns] =
        Pictures::HeadKindsByStars([this](AllHeadNameCate head) { return GetHeadMaxLevel(static_cast<int>(head)); });
    m_allItems = std::move(records);
    m_categoryRanges = std::move(ranges);
    m_starCateShowCount = std::move(columns);
    // Counts the heads that have a recorded level, not the entries of m_allItems, which also holds
    // locked heads.
    m_needShowItemNum = static_cast<int>(std::ssize(Pictures::Camera().m_eveHeadRecordMaxLevels));
}

void QRVSharkCamera_SetHead::InitUIByStat() {
    const bool headMode = m_setHeadStat == SetHeadStat::HeadItem;
    m_imgChooseHead->SetColor(headMode ? kSetHeadTabActive : kSetHeadTabInactive);
    m_imgChooseProperty->SetColor(headMode ? kSetHeadTabInactive : kSetHeadTabActive);
    m_imgHeadRay->SetActive(headMode);
    m_imgProertyRay->SetActive(!headMode);

    QRVSharkCameraManager& camera = Pictures::Camera();
    Pictures::Set(m_imgHead3D, Pictures::HeadNamed(camera.userIcon()));
    const int level = GetHeadMaxLevel(camera.userIconIndex());
    // Frames start at level 1, so a picture whose head has no recorded level is shown without one.
    m_imgHead3DFrame->GetGameObject()->SetActive(level >= 1);
    if (level >= 1) Pictures::Set(m_imgHead3DFrame, Pictures::Frame(level));

    std::string property = Pictures::Text("QRV_HOME_PHOTO_TIP06");
    // The default text stays when the index is below 1, the config is missing or the level has no
    // bonus. A carried head at level 3 reads m_properties[2].
    if (const int carried = camera.userPropertyIndex(); carried >= 1) {
        const Ref<QRVSharkCameraManager::CameraHeadConfig> config =
            camera.HeadConfig(static_cast<AllHeadNameCate>(carried));
        const int carriedLevel = GetHeadMaxLevel(carried);
        if (config && carriedLevel >= 1 && carriedLevel <= std::ssize(config->m_properties))
            property = QRVSharkCameraManager::GetHeadPropertyDesc(config->m_properties[carriedLevel - 1], true, true);
    }
    m_labProperty->SetText(property);
    // A name confirmed in the rename popup stays on show until it is saved or the screen closes.
    if (!m_changedName) m_labUserName->SetText(camera.userName());
}

// An index outside the enum and a head without a record both give 0, so callers can pass the
// manager's indexes unchecked and treat 0 as not held.
int QRVSharkCamera_SetHead::GetHeadMaxLevel(int head) const {
    if (head < 0 || head >= QRVSharkCameraManager::AllHeadNameCate_LENGTHNUM) return 0;
    const auto& records = Pictures::Camera().m_eveHeadRecordMaxLevels;
    const auto found = records.find(QRVSharkCameraManager::HeadKey(static_cast<AllHeadNameCate>(head)));
    return found == records.end() ? 0 : found->second;
}

// Stores just the index; nothing is sent until OnButton_SaveReturn.
void QRVSharkCamera_SetHead::ChooseOtherHead(const Ref<HeadRecord>& item) {
    Pictures::Camera().m_tempChooseIconIndex = static_cast<int>(item->m_nameId);
    RefreshAllItem();
}

void QRVSharkCamera_SetHead::ChooseOtherProperty(const Ref<HeadRecord>& item) {
    Pictures::Camera().m_tempChoosePropertyIndex = static_cast<int>(item->m_nameId);
    RefreshAllItem();
}

// Redraws the widgets with the records they already hold, without rebuilding the list or the grid.
// The pool is null until the grid has built one.
void QRVSharkCamera_SetHead::RefreshAllItem() {
    if (m_poolItemView) {
        for (const Handle<QRVCameraHeadGridItem>& widget : *m_poolItemView) widget->Init();
    }
    InitUIByStat();
}

void QRVSharkCamera_SetHead::OnButton_ChooseHead() {
    // Pressing the tab already open does nothing, which spares a rebuild of the grid.
    if (m_setHeadStat == SetHeadStat::HeadItem) return;
    m_setHeadStat = SetHeadStat::HeadItem;
    InitPanel();
}

void QRVSharkCamera_SetHead::OnButton_ChooseProperty() {
    if (m_setHeadStat == SetHeadStat::PropertyItem) return;
    m_setHeadStat = SetHeadStat::PropertyItem;
    InitPanel();
}

void QRVSharkCamera_SetHead::OnButton_ChangeName() {
    const Handle<Popup_Additive_SharkCamera_ChangeName> popup =
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkCamera_ChangeName>(Pictures::Text("QRV_HOME_PHOTO_TITLE12"));
    // The popup works on the page's own label, and OnPopupChangedName reads the result back from
    // there.
    popup->m_labSetHeadUserName = m_labUserName;
    // A second rename is compared with the name before the first, so that a confirmed change is not forgotten.
    if (!m_changedName) m_oldName = m_labUserName->GetText();
    popup->m_onPopupChangedName = {this, &QRVSharkCamera_SetHead::OnPopupChangedName};
}

// Changing "A" to "B" and then back to "A" compares "A" with "A", clears the flag and so sends no
// rename.
void QRVSharkCamera_SetHead::OnPopupChangedName() { m_changedName = m_labUserName->GetText() != m_oldName; }

void QRVSharkCamera_SetHead::OnButton_SaveReturn() {
    QRVSharkCameraManager& camera = Pictures::Camera();
    int icon = camera.m_tempChooseIconIndex;
    const int property = camera.m_tempChoosePropertyIndex;
    bool pictureChange = false;
    // An index below 1 means that no new picture was picked. The present icon is then used,
    // because the rename request carries an icon as well.
    if (icon < 1) {
        icon = camera.userIconIndex();
    } else {
        camera.SavePlayerChooseHeadTrue();
        pictureChange = true;
    }
    // The carried bonus is stored in the saved game, whereas name and picture go out as requests.
    if (property > 0) {
        camera.playerChoosePropertyIndex = property;
        Rozu::SaveGame(false);
    }
    if (m_changedName) {
        camera.SendRenameRequest(m_labUserName->GetText(), icon);
        m_changedName = false;
    }
    if (pictureChange) camera.SendSetIconRequest(icon);
    // Runs the close button's own handlers, so saving leaves the page by the same route as closing
    // it.
    m_btnClose->GetComponent<Button>()->onClick();
}

}  // namespace QRV
