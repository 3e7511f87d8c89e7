#pragma once

#include "ui/framework/UIPopup.h"

namespace QRV {

/// The base of the regional features' stacked popups.
class QRVUIPopup : public UIPopup {
public:
    /// Moves a part of the content into the frame, where only the close button is drawn over it.
    void showBehindCloseButton(const Handle<Transform>& transform);

    REGISTERED(QRVUIPopup, UIPopup);
};

/// A popup with a close button and one button that accepts.
class PopupAcceptX : public QRVUIPopup {
public:
    void onClickUpgrade() { Close(ECloseAction::AcceptButton); }

protected:
    void Awake() override;

    REGISTERED(PopupAcceptX, QRVUIPopup);
};

}  // namespace QRV
