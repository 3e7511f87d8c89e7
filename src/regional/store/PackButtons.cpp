#include "regional/store/PackButtons.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "regional/shell/TemplatePath.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/EPopupType.h"

namespace QRV {

REGISTER(QRVPackButtonsController) {
    FIELD(slots);
    FIELD(buttons);
    FIELD(narrowAspect);
    FIELD(narrowSlots);
}

REGISTER(PopupIAP) { FIELD(tip); }

REGISTER(PopupStarterPack) { FIELD(timer); }

REGISTER(BtnRestore) { MESSAGE(onClick); }

REGISTER(QRVItemAmountView) {
    FIELD(m_iconCoins);
    FIELD(m_iconGems);
    FIELD(m_textAmount);
}

void QRVPackButtonsController::LateUpdate() {
    const bool narrow = static_cast<float>(Screen::Width()) < narrowAspect * static_cast<float>(Screen::Height());
    const size_t places = narrow ? std::min(slots.size(), static_cast<size_t>(narrowSlots)) : slots.size();
    if (!narrow) {
        for (const Handle<GameObject>& button : std::exchange(m_leftOut, {})) {
            if (button) button->SetActive(true);
        }
    }
    size_t slot = 0;
    for (const Handle<GameObject>& button : buttons) {
        if (button->Name() == kRechargeButtonName) {
            const bool running = IAPRechargeRewards_CN::enableRecharge();
            if (button->ActiveSelf() != running) button->SetActive(running);
        }
        if (!button->ActiveSelf()) continue;
        if (slot == places) {
            button->SetActive(false);
            if (narrow) m_leftOut.push_back(button);  // it comes back once the window is larger
            continue;
        }
        const Vector3 place = slots[slot++]->LocalPosition();
        if (button->GetTransform()->LocalPosition() != place) button->GetTransform()->SetLocalPosition(place);
    }
}

Handle<PopupIAP> PopupIAP::createOn(const Handle<Transform>& parent) {
    return Instantiate(Resources::Load<PopupIAP>(TemplatePath::popupIAP), parent);
}

Handle<BtnRestore> BtnRestore::createOn(const Handle<Transform>& parent) {
    return Instantiate(Resources::Load<BtnRestore>("prefabs/BtnRestore"), parent);
}

void BtnRestore::onClick() {
    if (ZQEAPI::ignoreButtonDoubleClick()) return;
    Tarvo::InAppPurchase::Instance()->restore();
}

void QRVItemAmountView::Step(EIAPTab tab, int amount) {
    m_iconCoins->SetActive(tab != EIAPTab::Gems);
    m_iconGems->SetActive(tab == EIAPTab::Gems);
    m_textAmount->SetText(Format("X{0}", amount));
}

}  // namespace QRV
