/*
 * Fills a popup with two halves, the device's save and the cloud's, and turns a press into a close
 * action. Setup has to run first, since it stores which save is recommended and draws both halves
 * through ShowSide. The click handlers then go through Choose, which closes at once for the
 * recommended save and puts a yes-or-no question in between for the other.
 */
#include "frontend/cloudsave/Popup_CloudSaveOrLocalSave.h"

#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/popups/PopupTexts.h"
#include "save/PersistenceData.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

using PopupTexts::Localized;

namespace {
constexpr const char* kRecommendedColor = "#60F893FF";
}

REGISTER(Popup_CloudSaveOrLocalSave) {
    FIELD(m_localBGImage);
    FIELD(m_localMessageLabel);
    FIELD(m_localDeviceLabel);
    FIELD(m_localSavedDateLabel);
    FIELD(m_localButtonLabel);
    FIELD(m_cloudBGImage);
    FIELD(m_cloudMessageLabel);
    FIELD(m_cloudDeviceLabel);
    FIELD(m_cloudSavedDateLabel);
    FIELD(m_cloudButtonLabel);
    MESSAGE(OnUseLocalClicked);
    MESSAGE(OnUseCloudClicked);
}

void Popup_CloudSaveOrLocalSave::Setup(const PersistenceData& localSave, const PersistenceData& cloudSave,
                                       bool cloudIsBetter) {
    // Kept for the click handlers, which use it to tell Choose whether to ask. The two ShowSide
    // calls get opposite values, so exactly one half is recommended.
    mCloudSaveIsBetter = cloudIsBetter;
    ShowSide({m_localBGImage, m_localMessageLabel, m_localDeviceLabel, m_localSavedDateLabel, m_localButtonLabel},
             localSave, "FE_CLOUDSAVE_CONFLICT_USE_LOCAL_SAVE", !cloudIsBetter);
    ShowSide({m_cloudBGImage, m_cloudMessageLabel, m_cloudDeviceLabel, m_cloudSavedDateLabel, m_cloudButtonLabel},
             cloudSave, "FE_CLOUDSAVE_CONFLICT_USE_CLOUD_SAVE", cloudIsBetter);
}

void Popup_CloudSaveOrLocalSave::ShowSide(const Side& side, const PersistenceData& save, std::string_view buttonKey,
                                          bool recommended) {
    side.device->SetText(save.DeviceName());
    side.date->SetText(Format("{0}", save.LocalModifiedTime()));
    side.button->SetText(Localized(buttonKey));
    side.message->SetText(recommended ? Localized("FE_CLOUDSAVE_CONFLICT_RECOMMENDED") : "");
    if (!recommended) return;
    side.background->SetColor(Color::Parse(kRecommendedColor));
    // The side holds only the button's label, so the button to select is looked up among the
    // label's parents.
    if (HasGamepad()) SetButtonSelectedForJoystick(side.button->GetComponentInParent<Button>()->GetGameObject());
}

void Popup_CloudSaveOrLocalSave::Choose(ECloseAction choice, bool recommended) {
    if (recommended) return Close(choice);
    // Only a yes closes this popup, with the choice made before the question. After another answer
    // it stays open and the player can choose again.
    const auto onAnswer = [this, choice](ECloseAction answer) {
        if (answer == ECloseAction::AcceptButton) Close(choice);
    };
    const Handle<Popup_Message> question = PopupManager::Instance()->showMessage(
        "FE_CLOUDSAVE_CONFLICT_WARNING_TITLE", "FE_CLOUDSAVE_CONFLICT_WARNING", "IG_POPUP_QUIT_YES", "IG_POPUP_QUIT_NO",
        {this, onAnswer}, /*alwaysShowCloseButton=*/false);
    question->SetPopupIconType(ETypeIcon::alert);
}
