/*
 * Fills a duel player's card, or rolls it through the heads while no player is known. set shows a
 * known player and reset starts the roll; both stop a running roll first, so the two states do not
 * write over each other. Both end in updateProfile, which finds the picture by name.
 */
#include "regional/duel/ProfileInfo.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/duel/Popup_UpdateName.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"

namespace QRV {
namespace {

constexpr const char* kUnknownName = "???";
constexpr const char* kNoSuchLevelKey = "QRV_HOME_PHOTO_TIP06";
constexpr float kRollSeconds = 1;

}  // namespace

REGISTER(ProfileInfo) {
    FIELD(userName);
    FIELD(profileLoader);
    // A card may lack these. Start tests the button, and set skips the frame and property unless
    // all three of their fields are present.
    OPTIONAL_FIELD(img_frame);
    OPTIONAL_FIELD(obj_itemProperty);
    OPTIONAL_FIELD(lab_property);
    OPTIONAL_FIELD(btn_homeInfo);
    MESSAGE(showNext);
}

void ProfileInfo::Start() {
    if (btn_homeInfo) {
        btn_homeInfo->onClick += {this, [] { QRVSharkCameraManager::Instance()->OnButton_ShowPVPResultHomeInfo(); }};
    }
}

void ProfileInfo::set(const std::string& nickname, const std::string& picture, int avatarLevel, int propertyIndex,
                      int propertyLevel) {
    if (img_frame && obj_itemProperty && lab_property) ShowFrameAndProperty(avatarLevel, propertyIndex, propertyLevel);
    // A roll left running would replace the picture set below at its next tick.
    m_rolling.Stop();
    userName->SetText(nickname);
    updateProfile(picture);
}

void ProfileInfo::ShowFrameAndProperty(int avatarLevel, int propertyIndex, int propertyLevel) {
    // The default avatarLevel of -1 lands here and hides both parts.
    if (avatarLevel < 0 || propertyIndex < 0) {
        img_frame->GetGameObject()->SetActive(false);
        obj_itemProperty->SetActive(false);
        return;
    }
    const QRVSharkCameraManager& camera = *QRVSharkCameraManager::Instance();
    // Levels count from 1 and the sprites from 0: with 5 sprites, level 5 takes entry 4, while
    // levels 0 and 6 hide the frame.
    const bool framed = avatarLevel >= 1 && avatarLevel <= static_cast<int>(camera.m_allHeadFremeSprites.size());
    if (framed) img_frame->SetSprite(camera.m_allHeadFremeSprites[avatarLevel - 1]);
    img_frame->GetGameObject()->SetActive(framed);
    if (propertyLevel < 0) {
        obj_itemProperty->SetActive(false);
        return;
    }
    const Ref<QRVSharkCameraManager::CameraHeadConfig> head =
        camera.HeadConfig(static_cast<AllHeadNameCate>(propertyIndex));
    // An unknown head or a level past its list still shows the property box, with a fallback text.
    if (head && propertyLevel < static_cast<int>(head->m_properties.size()))
        lab_property->SetText(
            QRVSharkCameraManager::GetHeadPropertyDesc(head->m_properties[propertyLevel], true, true));
    else
        lab_property->SetText(Localization::instance()->Get(kNoSuchLevelKey));
    obj_itemProperty->SetActive(true);
}

void ProfileInfo::reset() {
    userName->SetText(kUnknownName);
    if (!indexGenerator) indexGenerator.emplace(Popup_UpdateName::profileAmount);
    // Each roll begins at a random place; showNext then moves on at once, without waiting for the
    // first second.
    indexGenerator->random();
    m_rolling.Stop();
    showNext();
    m_rolling = StartRoutine(ShowNextEverySecond());
}

Routine ProfileInfo::ShowNextEverySecond() {
    while (true) {
        co_await RealSeconds(kRollSeconds);
        showNext();
    }
}

void ProfileInfo::showNext() {
    if (!indexGenerator) indexGenerator.emplace(Popup_UpdateName::profileAmount);
    // The generator runs from 0 to 13 and the heads from 1 to 14, so after 13 it wraps to 0 and
    // shows "head1".
    updateProfile(Popup_UpdateName::profileName(indexGenerator->next() + 1));
}

// Tries the camera manager's loaded heads, then the resources, then the blank picture; if all
// fail, the old picture stays.
void ProfileInfo::updateProfile(const std::string& picture) {
    const auto& heads = QRVSharkCameraManager::Instance()->m_allHeadSpriteDic;
    if (heads) {
        if (const auto head = heads->find(picture); head != heads->end()) return profileLoader->SetSprite(head->second);
    }
    Ref<Sprite> sprite = Resources::Load<Sprite>(Popup_UpdateName::m_profileHeadPath + picture);
    if (!sprite) sprite = Resources::Load<Sprite>(Popup_UpdateName::profileHeadPathBlank);
    if (sprite) profileLoader->SetSprite(sprite);
}

}  // namespace QRV
