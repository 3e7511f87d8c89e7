/*
 * Each frame this button works out whether the shark home is open to the player and shows its
 * lock, badge and hint to match. The badge flag and the unlocking shark are static, so other code
 * can read them or clear the badge without an instance. Awake must restore the badge from the
 * preferences before Update shows it.
 */
#include "regional/sharkhome/QRVHomeButton.h"

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/save/QRVTool.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ShownAhead.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(QRVHomeButton) {
    OPTIONAL_FIELD(m_allHeadSprites);
    OPTIONAL_FIELD(m_allHeadFrameSprites);
    OPTIONAL_FIELD(m_allStarSprites);
    OPTIONAL_FIELD(m_allHeadLevelSprites);
    FIELD(locked);
    OPTIONAL_FIELD(colorFX);
    FIELD(btnMode);
    FIELD(tip);
    FIELD(hintObj);
    FIELD(newHintObj);
}

bool QRVHomeButton::IsModeEnabled() {
    return QRV::QRVTool::isModeUnlocked(minRadioUnlockSharkType, kHintKey, m_NeedNewModeHint);
}

void QRVHomeButton::UpdateNotification() {
    // Both copies are cleared: with the stored count left above 0, the next Awake would bring the
    // badge back.
    m_NeedNewModeHint = false;
    Preferences::SetInt(kHintKey, 0);
}

void QRVHomeButton::Awake() {
    QRV::QRVSharkCameraManager::Instance()->InitHeadSpritesDicEvent(m_allHeadSprites, m_allHeadFrameSprites,
                                                                    m_allStarSprites, m_allHeadLevelSprites);
    tip->SetText(Localization::instance()->Get(
        "QRV_MOD_SEASAVIOR_CONDITION_TIP", QRV::QRVTool::sharkStats(minRadioUnlockSharkType)->LocalisedShortName()));
    // A missing key reads as 0, so there is no badge until something has stored a positive count.
    m_NeedNewModeHint = Preferences::GetInt(kHintKey, 0) > 0;
}

void QRVHomeButton::Start() { StartRoutine(PrepareTheHome()); }

// Once the menu's own first frames, and the popups that it brings as it opens, have had their turn.
Routine QRVHomeButton::PrepareTheHome() {
    constexpr float kSecondsBeforePreparing = 1;
    co_await Seconds(kSecondsBeforePreparing);
    co_await ShownAhead::Prepare({[] { return MenuManager::Instance()->GetMenuTemplate(EMenuType::MenuSharkHome); }},
                                 {}, [] { return true; });
}

void QRVHomeButton::Update() {
    // Asked before the badge is drawn, since this check is what makes the badge due; it then shows
    // in the same frame.
    m_IsModeEnabled = IsModeEnabled();
    newHintObj->SetActive(m_NeedNewModeHint);
    hintObj->SetActive(QRVSharkHomeManager::SHARKHOME_RADIO_SHOWHINT || QRVSharkHomeManager::SHARKHOME_PUB_SHOWHINT);
    locked->SetActive(!m_IsModeEnabled);
    if (colorFX) QRV::ZQEAPI::setColorFXRamp(colorFX, m_IsModeEnabled);
}
