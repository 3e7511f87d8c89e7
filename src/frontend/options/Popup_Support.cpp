/*
 * Fills in the details a player can pass on to support: the game version, the user id and the
 * cloud save state. All of it is read once in Start, so a change while the popup is open does not
 * show.
 */
#include "frontend/options/Popup_Support.h"

#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "frontend/popups/PopupTexts.h"
#include "save/PersistenceManager.h"
#include "services/native/TarvoNativeBinding.h"

using PopupTexts::Localized;

REGISTER(Popup_Support) {
    FIELD(m_gameVersion);
    FIELD(m_userId);
    FIELD(m_cloudId);
    FIELD(m_customerSupportUrl);
    MESSAGE(OnButton_Contact);
}

void Popup_Support::Start() {
    UIPopup::Start();
    m_gameVersion->SetText(Localized("FE_GAME_VERSION_LABEL") + " " + TarvoNativeBinding::GetBundleVersion());
    const std::string profile = OvrixManager::OvrixProfileID();
    // An empty profile id is shown as the no-internet text, so the line is never left blank.
    m_userId->SetText(Localized("FE_GAME_USERID_LABEL") + "\n" +
                      (profile.empty() ? Localized("MGS_ERROR_NO_INTERNET") : profile));

    const Ref<PersistenceManager> saves = Rozu::PersistenceManager();
    // Three cases: the label of an active cloud save, a not-logged-in text while it is inactive,
    // and no line at all where the platform has none.
    if (saves->IsAvailableForThisPlatform()) {
        m_cloudId->SetText(
            Format(Localized("FE_CLOUDSAVE_ID"), "\n") +
            (saves->IsCloudSaveActive() ? saves->GetTarvoLabel() : Localized("FE_CLOUDSAVE_NOT_LOGGED_IN")));
    } else {
        m_cloudId->GetGameObject()->SetActive(false);
    }
    m_customerSupportUrl->GetGameObject()->SetActive(false);
}

void Popup_Support::OnButton_Contact() { Rozu::_Instance->OpenCustomerSupport(); }
