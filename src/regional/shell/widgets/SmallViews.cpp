/*
 * Registers the components that have no source file of their own and defines the few methods that
 * some of them need. Those methods are independent of one another: a console label, a currency
 * amount, a fit to the parent and a popup opener.
 */
#include "regional/shell/widgets/SmallViews.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "regional/shell/debug/ShowLogManager.h"
#include "regional/shell/widgets/EmptyComponents.h"
#include "regional/shell/widgets/PlatformSwitches.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"

REGISTER(QRVChronograph) {}
REGISTER(GUIResolutionSwitchController) {}
REGISTER(GUIShowPicture) {}
REGISTER(GameSparksVantor) {}
REGISTER(UpgradeMenuSheet) {}
REGISTER(TarvoSocialButtonView) {}

REGISTER(ShowLogManager) {}

void ShowLogManager::Awake() {
    // The label is kept in a static, and the object outlives scene changes so that it stays valid.
    s_console = GetComponent<Label>();
    s_console->SetFont(Resources::Load<Font>("StelwinFile/simhei"));
    s_console->SetText("");
    KeepAcrossScenes(this);
}

namespace QRV {

REGISTER(QRVDisableGBOnAndroid) {}
REGISTER(QRVDisableGBOniOS) {}

REGISTER(CurrencyView) {
    FIELD(icon);
    FIELD(amount);
}

void CurrencyView::Show(int count, bool isGems) {
    icon->SetSprite(Atlas::GetCurrencySprite(isGems));
    // The current culture decides how the digits are grouped.
    amount->SetText(ToText(count, format, Localization::instance()->CurrentCultureInfo()));
}

REGISTER(ScaleInParent) { FIELD(max); }

void ScaleInParent::Awake() {
    rectTransform = RectTransform::Of(*this);
    rectTransformParent = GetTransform()->Parent().As<RectTransform>();
}

// The smallest of the three factors wins, which keeps the shape. A 400 by 200 rectangle in a 600
// by 250 parent has room for 1.5 and 1.25: with max 2 it becomes 500 by 250, with max 1 it stays
// as it is. It works from the present size, so a rectangle that already fits exactly is not
// changed again.
void ScaleInParent::fixScale() {
    if (!rectTransform || !rectTransformParent) return;
    const Vector2 size = rectTransform->SizeDelta();
    // A zero side would divide by zero below.
    if (size.x == 0 || size.y == 0) return;
    // Size deltas can be negative, and a negative factor would flip the rectangle.
    const Vector2 room = glm::abs(rectTransformParent->SizeDelta() / size);
    rectTransform->SetSizeDelta(size * std::min({max, room.x, room.y}));
}

REGISTER(QRVShowSharkInfo) {
    // Templates store this field under the name "shark".
    FIELD_AS(sharkType, "shark");
    MESSAGE(onClick);
}

void QRVShowSharkInfo::showSharkInfo(SharkType shark) {
    PopupManager::Instance()
        ->OpenPopup<Popup_SharkInfo>(EPopupType::SharkInfo)
        ->SetShark(shark, nullptr, false, false, false);
}

}  // namespace QRV
