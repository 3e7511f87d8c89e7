#pragma once

#include "sharks/SharkType.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class Localization;

// The prompts that the front end's queue shows between visits. Each tells its answer only by the action it closes
// with; the queue's manager turns that into the prompt's result.

/// Asks whether the player likes the game; a yes leads to the rating, a no to the feedback question.
class Popup_GameInterstitial_RateUs : public UIPopup {
public:
    CLASS_ENUM(ERateState, Normal, Yes, No);

    void OnButtonAcceptClicked();
    void OnButtonCancelClicked();
    /// Whether the popup closes from the no layout, so that its opener can tell feedback from a rating.
    bool IsPopupNo() const { return m_rateState == ERateState::No; }
    void OnLocalize(Localization& localization);

    Handle<GameObject> m_RateUsLayout;
    Handle<GameObject> m_RateUsYesLayout;
    Handle<GameObject> m_RateUsNoLayout;
    Handle<Label> m_acceptBtnLabel;
    Handle<Label> m_cancelBtnLabel;
    ERateState m_rateState = ERateState::Normal;

private:
    void Start() override;
    void OnDestroy() override;
    /// Shrinks the popup away, swaps to the layout of `target` and grows it back; the buttons stay live meanwhile.
    Routine SwitchLayout(ERateState target);
    void SetScale(const Handle<Transform>& root, float scale) const;

    REGISTERED(Popup_GameInterstitial_RateUs, UIPopup);
};

/// A plain rate-me prompt with three answers.
class Popup_GameInterstitial_RateMe : public UIPopup {
public:
    void OnButtonAcceptClicked() { Close(ECloseAction::AcceptButton); }
    void OnButtonCancelClicked() { Close(ECloseAction::CancelButton); }
    void OnButtonLaterClicked() { Close(ECloseAction::LaterButton); }

    REGISTERED(Popup_GameInterstitial_RateMe, UIPopup);
};

/// Invites the player to keep the game's progress in the cloud.
class Popup_GameInterstitial_EnableCloudSave : public UIPopup {
public:
    /// The text is already in the player's language.
    void SetEnableCloudSaveMessage(std::string text);
    void OnButtonEnable() { Close(ECloseAction::AcceptButton); }

    Handle<Label> m_messageLabel;

    REGISTERED(Popup_GameInterstitial_EnableCloudSave, UIPopup);
};

/// Announces a special shark that the player's best score has unlocked.
class Popup_GameInterstitial_SpecialSharkUnlocked : public UIPopup {
public:
    /// Shows the shark's museum picture; without one the template's picture stays.
    void Setup(SharkType shark);
    void OnButtonAcceptClicked() { Close(ECloseAction::AcceptButton); }
    void OnButtonCancelClicked() { Close(ECloseAction::CancelButton); }

    Handle<Image> m_sharkSprite;

    REGISTERED(Popup_GameInterstitial_SpecialSharkUnlocked, UIPopup);
};
