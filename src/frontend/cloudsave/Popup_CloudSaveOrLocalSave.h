#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class PersistenceData;

/// Asks which of two saves to keep: accept means the cloud's, and cancel the device's. Choosing against the
/// recommendation must be confirmed.
class Popup_CloudSaveOrLocalSave : public UIPopup {
public:
    void Setup(const PersistenceData& localSave, const PersistenceData& cloudSave, bool cloudIsBetter);
    void OnUseLocalClicked() { Choose(ECloseAction::CancelButton, !mCloudSaveIsBetter); }
    void OnUseCloudClicked() { Choose(ECloseAction::AcceptButton, mCloudSaveIsBetter); }

private:
    struct Side {
        Handle<Image> background;
        Handle<Label> message, device, date, button;
    };

    void ShowSide(const Side& side, const PersistenceData& save, std::string_view buttonKey, bool recommended);
    void Choose(ECloseAction choice, bool recommended);

    Handle<Image> m_localBGImage, m_cloudBGImage;
    Handle<Label> m_localMessageLabel, m_localDeviceLabel, m_localSavedDateLabel, m_localButtonLabel;
    Handle<Label> m_cloudMessageLabel, m_cloudDeviceLabel, m_cloudSavedDateLabel, m_cloudButtonLabel;
    bool mCloudSaveIsBetter = false;

    REGISTERED(Popup_CloudSaveOrLocalSave, UIPopup);
};
