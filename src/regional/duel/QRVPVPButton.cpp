/*
 * Shows whether duels are open to the player: Start names the required shark in the tip, Update
 * follows the lock state, and PutPropertyUIToManager hands the picture and property widgets to the
 * shark camera.
 */
#include "regional/duel/QRVPVPButton.h"

#include "app/catalog/SharkRecord.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/save/QRVTool.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(QRVPVPButton) {
    FIELD(locked);
    FIELD(colorFX);
    FIELD(tip);
    FIELD(m_imgSprite3D);
    FIELD(m_imgSprite3DFrame);
    FIELD(m_objMainProperty);
    FIELD(m_labProperty);
    FIELD(m_tranPropertyBG);
}

void QRVPVPButton::Start() {
    const std::string& mako = QRV::QRVTool::sharkStats(QRV::PVPUIManager::minSharkType())->LocalisedShortName();
    tip->SetText(Localization::instance()->Get("QRV_PVP_CONDITION_TIP", mako));
}

void QRVPVPButton::Update() {
    const bool enabled = QRV::PVPUIManager::isEnablePVPMode();
    // m_enabled starts empty, which equals neither true nor false, so the first Update draws in
    // either state; later ones touch the widgets only when the state flips.
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    locked->SetActive(!enabled);
    QRV::ZQEAPI::setColorFXRamp(colorFX, enabled);
}

void QRVPVPButton::PutPropertyUIToManager() {
    // Switched off first, so the property stays hidden until something turns it on again.
    m_objMainProperty->SetActive(false);
    QRV::QRVSharkCameraManager::Instance()->GetMenuPropertyUI(m_imgSprite3D, m_imgSprite3DFrame, m_objMainProperty,
                                                              m_labProperty, m_tranPropertyBG);
}
