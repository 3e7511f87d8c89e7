/*
 * Fills the new-shark tip with its two pictures and handles its two buttons. Awake finds the
 * widgets, loads the textures and subscribes the clicks; both buttons end in onCloseBtnClick,
 * which undoes the subscriptions and closes the popup.
 */
#include "regional/shell/sharkevo/NewSharkUIView.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/store/SettingConfigManager.h"
#include "ui/framework/ShownAhead.h"

namespace {

constexpr Vector2 kTipBackgroundSize{2692, 1242};

}  // namespace

REGISTER(NewShark) {
    FIELD(bg1);
    FIELD(bg_raw);
    FIELD(pic_raw);
    FIELD(go_btn);
    FIELD(go_btnImg);
    FIELD(back_btn);
    FIELD(back_btnImg);
}

REGISTER(NewSharkUIView) {
    MESSAGE(onCloseBtnClick);
    MESSAGE(onGoToBtnClick);
}

// The order matters to the callers: index 0 is the background, index 1 the shark, whose file is
// named by the number of its SharkType.
std::vector<std::string> NewSharkUIView::PicturePaths() {
    const int shark = static_cast<int>(SettingConfigManager::Instance()->evoluShark);
    return {"StelwinFile/Texture/BG", "StelwinFile/Texture/" + std::to_string(shark)};
}

std::vector<Ref<Texture>> NewSharkUIView::CopiesShown(const SceneThing& popup) {
    const Handle<NewShark> widgets = popup.GetComponent<NewShark>();
    // A popup without these widgets has no copies to report, hence the empty list.
    if (!widgets || !widgets->pic_raw) return {};
    return ShownAhead::CopiesShown(Resources::Load<Texture>(PicturePaths()[1]),
                                   RectTransform::Require(*widgets->pic_raw)->Size(), popup);
}

void NewSharkUIView::Awake() {
    componentObj = GetComponent<NewShark>();
    const std::vector<std::string> pictures = PicturePaths();
    componentObj->bg_raw->SetTexture(Resources::Load<Texture>(pictures[0]));
    RectTransform::Require(*componentObj->bg_raw)->SetSizeDelta(kTipBackgroundSize);
    componentObj->pic_raw->SetTexture(Resources::Load<Texture>(pictures[1]));
    componentObj->back_btn->onClick += {this, &NewSharkUIView::onCloseBtnClick};
    componentObj->go_btn->onClick += {this, &NewSharkUIView::onGoToBtnClick};
    // Makes the go button the default selection.
    SetButtonSelectedByDefault(componentObj->go_btn->GetGameObject());
}

void NewSharkUIView::onGoToBtnClick() {
    // Without a current main menu there is no carousel to scroll, and the button just closes the
    // tip.
    if (const Handle<UIMenu_Main> menu = UIMenu_Main::Current()) {
        menu->OnTryScrollToShark(SettingConfigManager::Instance()->jumpToShark);
    }
    onCloseBtnClick();
}

void NewSharkUIView::onCloseBtnClick() {
    // Both handlers come off before the popup closes, so a second tap can't close it again. The
    // manager is told last, once ClosePopup has been called.
    componentObj->back_btn->onClick -= {this, &NewSharkUIView::onCloseBtnClick};
    componentObj->go_btn->onClick -= {this, &NewSharkUIView::onGoToBtnClick};
    ClosePopup();
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
}
