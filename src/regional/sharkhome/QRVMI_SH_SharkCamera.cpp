/*
 * Fills the three thumbnails of the camera page and opens the full-screen head screen behind each.
 * The thumbnails are worked out afresh from the camera manager's records on each full redraw, so
 * the page keeps no list of heads. A screen is created on its first opening, then kept and reused.
 * Opened and Closed swap it with m_root and tell the listeners.
 */
#include "regional/sharkhome/QRVMI_SH_SharkCamera.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "regional/sharkhome/QRVSharkCamera_SetHead.h"
#include "regional/sharkhome/QRVSharkCamera_ShowHeads.h"
#include "regional/sharkhome/QRVSharkCamera_UpgradeHeads.h"
#include "regional/sharkhome/SharkCameraPictures.h"

namespace QRV {

namespace {

using Pictures = SharkCameraPictures;

// Null handles are skipped, so a thumbnail that lacks one of its images can still be hidden.
void HideImages(std::initializer_list<Handle<Image>> images) {
    for (const Handle<Image>& image : images)
        if (image) image->GetGameObject()->SetActive(false);
}

/// A thumbnail whose head is hidden shows its well as an empty slot instead.
void ShowEmptyWells(std::initializer_list<Handle<Image>> heads) {
    // The slot is looked up beside the head, under the same parent; a thumbnail without a
    // "Well/Empty" child is passed over. SetActive is called only when the state really changes.
    for (const Handle<Image>& head : heads) {
        const Handle<Transform> empty = head ? head->GetTransform()->Parent()->Find("Well/Empty") : nullptr;
        if (!empty) continue;
        const bool shown = !head->GetGameObject()->ActiveSelf();
        if (empty->GetGameObject()->ActiveSelf() != shown) empty->GetGameObject()->SetActive(shown);
    }
}

}  // namespace

// Only the three opening handlers are messages; the matching close handlers are bound to each
// screen's own close button in Create.
REGISTER(QRVMI_SH_SharkCamera) {
    FIELD(m_root);
    FIELD(m_SetImgSprite3D);
    FIELD(m_SetImgSprite3DFrame);
    FIELD(m_SetLabName);
    FIELD(m_SetLabProperty);
    FIELD(m_UpImgSprite3D);
    FIELD(m_UpImgSprite3DFrame);
    FIELD(m_UpImgStar);
    FIELD(m_UpLabProperty);
    FIELD(m_UpLabCanUpgrade);
    FIELD(m_ShowImgSprite3D);
    FIELD(m_ShowImgSprite3DFrame);
    FIELD(m_ShowImgStar);
    FIELD(m_ShowLabProperty);
    MESSAGE(OnButton_SetHeads);
    MESSAGE(OnButton_UpgradeHeads);
    MESSAGE(OnButton_ShowHeads);
}

void QRVMI_SH_SharkCamera::Start() {
    // Lets the camera manager have the thumbnails redrawn without knowing this class. The callback
    // is bound in Start, so it is not there before the component has started.
    Pictures::Camera().sharkCameraInitThreeItemShowUI = {this, &QRVMI_SH_SharkCamera::InitThreeItemShowUI};
}

void QRVMI_SH_SharkCamera::Init() {
    InitThreeItemShowUI(true);
    m_root->SetActive(true);
}

// Levels count from 1 and properties from 0, so the level must be at least 1. It is capped at the
// head's maximum: level 7 of a head that ends at 5 gives i = 4, frame 5 and the fifth property.
// The star picture shows only from leastStars up. A head without a config is drawn like an empty
// thumbnail, with the tip text in place of a property.
void QRVMI_SH_SharkCamera::DrawThumbnail(AllHeadNameCate head, int level, int stars, int leastStars,
                                         const Handle<Image>& picture, const Handle<Image>& frame,
                                         const Handle<Image>& star, const Handle<Label>& property) const {
    const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Pictures::Config(head);
    if (!config) {
        HideImages({picture, frame, star});
        property->SetText(Pictures::Text("QRV_HOME_PHOTO_TIP06"));
        return;
    }
    const int i = std::min(level, config->m_maxLevel) - 1;
    Pictures::Show(picture, Pictures::Head(head));
    Pictures::Show(frame, Pictures::Frame(i + 1));
    Pictures::Set(star, Pictures::Stars(stars));
    star->GetGameObject()->SetActive(stars >= leastStars);
    property->SetText(Pictures::PropertyText(*config, i, true));
}

// With allChange false only the profile's thumbnail is redrawn, which spares sorting the upgrade
// lists and searching the heads again.
void QRVMI_SH_SharkCamera::InitThreeItemShowUI(bool allChange) {
    QRVSharkCameraManager& camera = Pictures::Camera();
    if (allChange) {
        if (const auto top = GetUpgradeHeadTopRight()) {
            DrawThumbnail(top->m_nameId, top->m_level, top->m_starNum, 1, m_UpImgSprite3D, m_UpImgSprite3DFrame,
                          m_UpImgStar, m_UpLabProperty);
        } else {
            HideImages({m_UpImgSprite3D, m_UpImgSprite3DFrame, m_UpImgStar});
            m_UpLabProperty->SetText(Pictures::Text("QRV_HOME_PHOTO_TIP06"));
        }
        // Must come after GetUpgradeHeadTopRight, which sets m_boolCanUpgrade as it sorts.
        m_UpLabCanUpgrade->SetText(Pictures::Text(m_boolCanUpgrade ? "QRV_HOME_PHOTO_TIP01" : "QRV_HOME_PHOTO_TIP02"));
        if (const auto best = GetShowHeadTopRight()) {
            const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Pictures::Config(best->m_nameId);
            // The star picture needs two stars here but only one in the upgrade thumbnail. A head
            // without a config passes 0 stars.
            DrawThumbnail(best->m_nameId, best->m_level, config ? config->m_starNum : 0, 2, m_ShowImgSprite3D,
                          m_ShowImgSprite3DFrame, m_ShowImgStar, m_ShowLabProperty);
        } else {
            HideImages({m_ShowImgSprite3D, m_ShowImgSprite3DFrame, m_ShowImgStar});
            m_ShowLabProperty->SetText(Pictures::Text("QRV_HOME_PHOTO_TIP06"));
        }
    }
    // A picture index that no head answers to keeps the picture it had.
    Pictures::Set(m_SetImgSprite3D, Pictures::HeadNamed(camera.userIcon()));
    // The stored index is clamped into the enum's range before the cast, so a negative one is read
    // as head 0 and one too large as the last head.
    const int level = camera.RecordMaxLevel(static_cast<AllHeadNameCate>(
        std::clamp(camera.userIconIndex(), 0, QRVSharkCameraManager::AllHeadNameCate_LENGTHNUM - 1)));
    m_SetImgSprite3DFrame->GetGameObject()->SetActive(level >= 1);
    if (level >= 1) Pictures::Set(m_SetImgSprite3DFrame, Pictures::Frame(level));
    std::string property = Pictures::Text("QRV_HOME_PHOTO_TIP06");
    // The tip text stands unless all of this holds: the carried index names a head from 1 up, that
    // head has a config, and its recorded level has a property. A head not held has level 0, so i
    // is -1 and the tip stays.
    if (const int carried = camera.userPropertyIndex();
        carried >= 1 && carried < QRVSharkCameraManager::AllHeadNameCate_LENGTHNUM) {
        const auto head = static_cast<AllHeadNameCate>(carried);
        const Ref<QRVSharkCameraManager::CameraHeadConfig> config = Pictures::Config(head);
        const int i = camera.RecordMaxLevel(head) - 1;
        if (config && i >= 0 && i < std::ssize(config->m_properties))
            property = QRVSharkCameraManager::GetHeadPropertyDesc(config->m_properties[i], true, true);
    }
    m_SetLabProperty->SetText(property);
    m_SetLabName->SetText(camera.userName());
    // Comes last because it reads which heads the steps above left hidden.
    ShowEmptyWells({m_SetImgSprite3D, m_UpImgSprite3D, m_ShowImgSprite3D});
}

// Takes the front record of the first list that isn't empty, in the order recommended, second
// choice, not upgradable, highest. m_boolCanUpgrade is set on the way and is true only if one of
// the first two has a record; a head from the later lists is still shown, but with the other
// label.
Ref<QRVSharkCameraManager::UpgradeHeadNeedConfig> QRVMI_SH_SharkCamera::GetUpgradeHeadTopRight() {
    QRVSharkCamera_UpgradeHeads::Records recommend, secondChoice, cantUpgrade, highest;
    QRVSharkCamera_UpgradeHeads::SortIntoShowLists(recommend, secondChoice, cantUpgrade, highest);
    m_boolCanUpgrade = !recommend.empty() || !secondChoice.empty();
    for (const QRVSharkCamera_UpgradeHeads::Records* list : {&recommend, &secondChoice, &cantUpgrade, &highest}) {
        if (!list->empty()) return list->front();
    }
    return nullptr;
}

// Finds the held head with the highest display index within one star count. The search runs down
// from the last enum value and stops at the first change of star count after a held head was
// found. If no five-star head is held but two of the four-star ones below are, both are collected
// and the first three-star head ends the loop. This relies on heads of equal stars standing next
// to each other in the enum.
Ref<QRVSharkCameraManager::CameraHeadNumAdLevel> QRVMI_SH_SharkCamera::GetShowHeadTopRight() const {
    using Record = QRVSharkCameraManager::CameraHeadNumAdLevel;
    const QRVSharkCameraManager& camera = Pictures::Camera();
    std::vector<std::pair<int, Ref<Record>>> collected;  // display index, record
    std::optional<int> stars;
    for (int value = QRVSharkCameraManager::AllHeadNameCate_LENGTHNUM - 1; value >= 1; --value) {
        const auto head = static_cast<AllHeadNameCate>(value);
        const Ref<QRVSharkCameraManager::CameraHeadConfig> config = camera.HeadConfig(head);
        if (!config) continue;
        if (!stars) stars = config->m_starNum;
        if (config->m_starNum != *stars && !collected.empty()) break;
        if (const int level = camera.RecordMaxLevel(head); level >= 1) {
            auto record = New<Record>();
            record->m_nameId = head;
            record->m_num = 1;
            record->m_level = level;
            collected.emplace_back(config->m_index, record);
            // From the first held head on, its star count is the one that later heads are measured
            // against.
            stars = config->m_starNum;
        }
    }
    if (collected.empty()) return nullptr;
    // Highest display index first; being stable, the sort leaves the higher enum value in front
    // when two indexes are equal.
    std::ranges::stable_sort(collected, std::greater{}, &std::pair<int, Ref<Record>>::first);
    return collected.front().second;
}

// Called once for each screen, which is why the close handler can be added here without piling up
// on later openings. The screen becomes a sibling of this page, so hiding m_root doesn't hide it.
// A missing template throws instead of returning null, and the callers use the result unchecked.
template <class Screen>
Handle<Screen> QRVMI_SH_SharkCamera::Create(const char* path, void (QRVMI_SH_SharkCamera::*close)()) {
    const auto source = Resources::Load<Screen>(path);
    if (!source) throw ContentError(fmt::format("the shark camera has no screen \"{}\"", path));
    const Handle<Screen> screen = Instantiate(source, GetTransform()->Parent());
    RectTransform::Require(*screen)->SetAnchoredPosition({0, 0});
    screen->m_btnClose->template GetComponent<Button>()->onClick += {this, close};
    return screen;
}

void QRVMI_SH_SharkCamera::Opened(const Component& screen) {
    screen.GetGameObject()->SetActive(true);
    m_root->SetActive(false);
    if (onSharkCameraShowMenu) onSharkCameraShowMenu();
}

void QRVMI_SH_SharkCamera::Closed(const Component& screen) {
    screen.GetGameObject()->SetActive(false);
    m_root->SetActive(true);
    if (onSharkCameraCloseMenu) onSharkCameraCloseMenu();
}

void QRVMI_SH_SharkCamera::OnButton_SetHeads() {
    QRVSharkCameraManager& camera = Pictures::Camera();
    // The pending choices are zeroed on opening and again on closing, so a choice left over from
    // one visit doesn't reach the next.
    camera.m_tempChooseIconIndex = 0;
    camera.m_tempChoosePropertyIndex = 0;
    if (!m_menu_setHeads)
        m_menu_setHeads =
            Create<QRVSharkCamera_SetHead>(QRVSharkCamera_SetHead::PATH, &QRVMI_SH_SharkCamera::OnButton_SetHeadsClose);
    // Activated before InitPanel so that the panel is filled while its object is active; Opened
    // then repeats the call and hides the page.
    m_menu_setHeads->GetGameObject()->SetActive(true);
    m_menu_setHeads->InitPanel();
    Opened(*m_menu_setHeads);
}

void QRVMI_SH_SharkCamera::OnButton_SetHeadsClose() {
    QRVSharkCameraManager& camera = Pictures::Camera();
    camera.m_tempChooseIconIndex = 0;
    camera.m_tempChoosePropertyIndex = 0;
    m_menu_setHeads->ClosePanel();
    Closed(*m_menu_setHeads);
}

void QRVMI_SH_SharkCamera::OnButton_UpgradeHeads() {
    if (!m_menu_upgradeHeads)
        m_menu_upgradeHeads = Create<QRVSharkCamera_UpgradeHeads>(QRVSharkCamera_UpgradeHeads::PATH,
                                                                  &QRVMI_SH_SharkCamera::OnButton_UpgradeHeadsClose);
    m_menu_upgradeHeads->GetGameObject()->SetActive(true);
    m_menu_upgradeHeads->InitPanelFromSharkCamera();
    Opened(*m_menu_upgradeHeads);
}

void QRVMI_SH_SharkCamera::OnButton_UpgradeHeadsClose() {
    m_menu_upgradeHeads->ClosePanel();
    Closed(*m_menu_upgradeHeads);
    // Needed because the upgrade and best-head thumbnails are computed only when drawn, and would
    // otherwise keep showing the records from before the visit.
    InitThreeItemShowUI(true);
}

void QRVMI_SH_SharkCamera::OnButton_ShowHeads() {
    if (!m_menu_showHeads)
        m_menu_showHeads = Create<QRVSharkCamera_ShowHeads>(QRVSharkCamera_ShowHeads::PATH,
                                                            &QRVMI_SH_SharkCamera::OnButton_ShowHeadsClose);
    m_menu_showHeads->GetGameObject()->SetActive(true);
    m_menu_showHeads->InitPanel();
    Opened(*m_menu_showHeads);
}

void QRVMI_SH_SharkCamera::OnButton_ShowHeadsClose() {
    m_menu_showHeads->ClosePanel();
    Closed(*m_menu_showHeads);
}

// Goes through the matching close handler, so the panel's own closing and the listeners aren't
// bypassed. A handle is null until its screen is first opened. With no screen active, nothing
// happens.
void QRVMI_SH_SharkCamera::CloseMenu() {
    if (m_menu_setHeads && m_menu_setHeads->GetGameObject()->ActiveSelf()) return OnButton_SetHeadsClose();
    if (m_menu_upgradeHeads && m_menu_upgradeHeads->GetGameObject()->ActiveSelf()) return OnButton_UpgradeHeadsClose();
    if (m_menu_showHeads && m_menu_showHeads->GetGameObject()->ActiveSelf()) return OnButton_ShowHeadsClose();
}

}  // namespace QRV
