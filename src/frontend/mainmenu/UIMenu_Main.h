#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
#include "ui/framework/UIMenu.h"

/// The main menu, in front of the shark carousel.
class UIMenu_Main : public UIMenu {
public:
    CLASS_ENUM(ESubPanel, None, SharkNavigator, SharkEquip);

    void Setup(SharkType /*sharkType*/, bool /*isSharkDiscount*/) { PENDING(); }
    Task<> TryScrollToSharkAsync(SharkType /*sharktype*/) {
        PENDING();
        return CompletedTask();
    }
    void OnTryScrollToShark(SharkType /*sharktype*/) { PENDING(); }
    void UpdateSharkProgress() { PENDING(); }
    void OnButton_Play();

    SharkType CurrentShark = SharkType::reef;
    ESubPanel mCurrentSubPanel = ESubPanel::SharkNavigator;
    bool mDontShowPopupsWhenOpened = false;

private:
    void Start() override;

    Handle<GameObject> m_playButtonGO;

    REGISTERED(UIMenu_Main, UIMenu);
};
