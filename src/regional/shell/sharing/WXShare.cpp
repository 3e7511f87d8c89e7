/*
 * Takes a picture of the photo frame, stores it and hands it to the share bridge; the score button
 * and the web survey are separate components beside it. A tap in WXShare raises `isSharing` and
 * starts a routine that captures, rewards, writes and shares in that order, then lowers the flag.
 * The picture, its path and the reward flag are static, so all WXShare components share them,
 * while `isSharing` belongs to one component.
 */
#include "regional/shell/sharing/WXShare.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/telemetry/OvrixManager.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/Debug.h"
#include "frontend/photo/PhotoCapture.h"
#include "regional/identity/MorvSHANativeRegister.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/Currency.h"
#include "run/state/GameLogic.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace QRV {

namespace {

const Setting kSurveyHost{"links.surveyHost", "https://127.0.0.1/"};
constexpr const char* kSurveyPath = "/jfe/form/survey";
constexpr const char* kSurveyQuery = "UID={0}&GAME=ZQECN";
constexpr double kSurveyCheckSeconds = 1;
constexpr float kPlayButtonWidth = 182;
constexpr float kExtrasCentreX = -30;

/// A one-button message of the share, whose text is formatted with the gems.
Handle<Popup_Message> ShareMessage(std::string_view titleKey, std::string_view textKey, bool closeButton,
                                   UIPopup::CloseCallback onClose) {
    const Handle<Popup_Message> popup =
        PopupManager::Instance()->showMessage(titleKey, textKey, "WX_CONFIRM", std::move(onClose), closeButton);
    // The gem count has to be filled into the text, so the message is set again once the popup
    // exists. There may be no popup, and callers get null then.
    if (popup) popup->SetMessage(Localization::instance()->Get(textKey, WXShare::GEMS_REWARD));
    return popup;
}

}  // namespace

REGISTER(WXShare) {
    FIELD(photoFrame);
    MESSAGE(OnClick);
}

void WXShare::OnClick() {
    // The capture waits for the end of the frame, so a second tap could come before it and start
    // another routine over the same static picture.
    if (isSharing) return;
    isSharing = true;
    StartRoutine(ShotAndSave());
}

Routine WXShare::ShotAndSave() {
    co_await EndOfFrame();  // the finished frame is on the screen
    // The frame is dereferenced without a test, so `photoFrame` has to be assigned before the
    // first tap.
    const PhotoCapture::Area area = PhotoCapture::Of(*photoFrame);
    photoData = PhotoCapture::Read(area).EncodePng();
    // Comes after the pixels are read, so that the reward's popup cannot appear in the picture.
    const bool withBonus = GiveReward();
    // The bridge is given the path as well as the bytes, so it is called only when the file was
    // written.
    if (SavePhoto()) {
        QRVTracking::Instance()->WechatSharePhoto(withBonus);
        MorvSHANativeRegister::_shareSharkPhoto(photoPath, photoData, static_cast<int>(photoData.size()));
    }
    // Also after a failed write, or the share button would take no tap again.
    isSharing = false;
}

bool WXShare::GiveReward() {
    if (wxShareSharkPhotoRewarded) return false;
    Currency::addGems(GEMS_REWARD, TarvoAnalytics::CURRENCY_SOURCES::Reward, SharkStats::EAddCurrencyMode::Animated);
    // Held in memory only, which makes the reward one per launch. The save on the next line is for
    // the gems.
    wxShareSharkPhotoRewarded = true;
    Rozu::SaveGame();
    ShareMessage("FE_POPUP_FBLIKE_RECEIVE", "WX_MESSAGE_REWARD_GEMS_CONGRAT", false, nullptr);
    return true;
}

bool WXShare::SavePhoto() {
    // The name is `shark_`, 14 digits of date and time, and `.png`. The path is kept in the static
    // field because ShotAndSave passes it on.
    photoPath = (Paths::Data() / ("shark_" + DateTime::Now().ToString("yyyyMMddHHmmss") + ".png")).string();
    try {
        // Only an IoError becomes a logged false; any other exception leaves this method.
        Files::Write(photoPath, photoData);
        return true;
    } catch (const IoError& error) {
        Debug::LogError(Concat("Write Photo Error: ", error.what()));
        return false;
    }
}

void WXShare::CheckSharePhotoReward(Action<> action) {
    if (wxShareSharkPhotoRewarded) return action();
    ShareMessage("FE_POPUP_FBPOST_TITLE", "WX_SHARE_SHARK_PHOTO_MESSAGE", true,
                 {kNoOwner, [action](ECloseAction how) {
                      // Closing the popup in any other way drops the action. It is captured by
                      // value because the popup is answered after this call has returned.
                      if (how == ECloseAction::AcceptButton) action();
                  }});
}

REGISTER(ShareBestScore) { MESSAGE(onClick); }

Handle<ShareBestScore> ShareBestScore::createOn(const Handle<Transform>& parent) {
    // The prefab has to carry a ShareBestScore component, which is what the caller gets back.
    return Instantiate(Resources::Load<GameObject>("prefabs/WechatShareIcon"), parent)->GetComponent<ShareBestScore>();
}

void ShareBestScore::onClick() {
    if (ZQEAPI::ignoreButtonDoubleClick()) return;
    QRVManager::Instance()->share(GameLogic::playerScore());
}

REGISTER(QRVSurvey) { MESSAGE(showSurvey); }

std::string QRVSurvey::SurveyUrl() {
    std::string host = kSurveyHost.Text();
    // The path starts with a slash, so one at the end of the host is removed to avoid a double
    // one.
    if (host.ends_with('/')) host.pop_back();
    return host + kSurveyPath + "?" + Format(kSurveyQuery, OvrixManager::OvrixProfileID());
}

void QRVSurvey::OnEnable() { StartRoutine(checkShowButton()); }

Routine QRVSurvey::checkShowButton() {
    for (;;) co_await Seconds(kSurveyCheckSeconds);
}

void QRVSurvey::showSurvey(const Handle<GameObject>& /*clicked*/) {
    // Hides the whole object, whereas setActiveChildren leaves the object itself as it is and
    // switches only its direct children.
    GetGameObject()->SetActive(false);
    QRVTracking::Instance()->survey();
    Browser::Open(SurveyUrl());
}

void QRVSurvey::showButton() {
    setActiveChildren(true);
    // Both neighbours are found by their object names, so renaming them in the scene ends the
    // adjustment without an error. Only the x value of each collider changes; y and z are written
    // back as they were.
    if (const Handle<GameObject> play = GameObject::Find("Play_Main")) {
        if (const Handle<BoxCollider> box = play->GetComponent<BoxCollider>()) {
            Vector3 size = box->Size();
            size.x = kPlayButtonWidth;
            box->SetSize(size);
        }
    }
    if (const Handle<GameObject> extras = GameObject::Find("Extras")) {
        if (const Handle<BoxCollider> box = extras->GetComponent<BoxCollider>()) {
            Vector3 center = box->Center();
            center.x = kExtrasCentreX;
            box->SetCenter(center);
        }
    }
}

void QRVSurvey::setActiveChildren(bool active) {
    for (const Handle<Transform>& child : GetTransform()->Children()) child->GetGameObject()->SetActive(active);
}

REGISTER(QRVWeibo) { OPTIONAL_FIELD(m_label); }

}  // namespace QRV
