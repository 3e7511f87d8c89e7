/*
 * Keeps a main-menu button in step with the event modes: Awake writes the lock tip and loads the
 * stored badge flag, then Update redraws lock, badge and hint every frame.
 */
#include "regional/duel/QRVModeButton.h"

#include "app/catalog/SharkRecord.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "liveops/jam/QRVGGJManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/save/QRVTool.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(QRVModeButton) {
    FIELD(locked);
    OPTIONAL_FIELD(colorFX);
    FIELD(btnMode);
    FIELD(tip);
    FIELD(hintObj);
    FIELD(newHintObj);
}

bool QRVModeButton::IsModeEnabled() {
    return QRV::QRVTool::isModeUnlocked(minDAZUnlockSharkType, kHintKey, m_NeedNewModeHint);
}

// Both copies must be cleared: the static flag hides the badge now, while a stored value above 0
// would raise it again at the next Awake.
void QRVModeButton::UpdateNotification() {
    m_NeedNewModeHint = false;
    Preferences::SetInt(kHintKey, 0);
}

void QRVModeButton::Awake() {
    tip->SetText(Localization::instance()->Get(QRV::TextKey::modeLockTip,
                                               QRV::QRVTool::sharkStats(minDAZUnlockSharkType)->LocalisedShortName()));
    m_NeedNewModeHint = Preferences::GetInt(kHintKey, 0) > 0;
}

void QRVModeButton::Update() {
    // Asked before the badge is drawn, since the call is handed the badge flag too.
    const bool enabled = IsModeEnabled();
    newHintObj->SetActive(m_NeedNewModeHint);
    hintObj->SetActive(QRVGGJManager::Instance()->DAZMgr->GetRewardIndex() > 0);
    locked->SetActive(!enabled);
    if (colorFX) QRV::ZQEAPI::setColorFXRamp(colorFX, enabled);
}
