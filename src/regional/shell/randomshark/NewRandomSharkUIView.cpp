/*
 * Builds the random shark offer from its template and handles its closing. On waking it stretches
 * the two shades, hides the odds, connects the buttons and copies the template's cell four times,
 * after which each copy fills itself from its index. The odds are a panel inside the same popup
 * that is switched on and off. Closing, by the button or after a buy tap, disconnects the buttons,
 * closes the popup and then tells the main menu's manager.
 */
#include "regional/shell/randomshark/NewRandomSharkUIView.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/randomshark/NewRandomSharkCell.h"

namespace {

constexpr float kOfferShadeOverhang = 1000;
// Two columns, at 442 and 1288, and two rows, at -367 and -796, filled left to right and then
// downwards. The position in this list becomes the cell's index, so index 2 is the lower left one.
// An added place would also need an entry in each list of NewRandomSharkCell.
constexpr Vector2 kCellPlaces[] = {{442, -367}, {1288, -367}, {442, -796}, {1288, -796}};
constexpr int kCellsBelowTheLastTwo = 2;  // the cells lie under the buy button and the odds

// Pushes the lower left corner out by 1000 and the upper right corner by as much, measured from
// the anchors. A shade anchored to its parent's edges thus covers 1000 units beyond every side.
void Overhang(const Handle<Image>& shade) {
    const Handle<RectTransform> rectangle = RectTransform::Require(*shade);
    rectangle->SetOffsetMin(Vector2(-kOfferShadeOverhang));
    rectangle->SetOffsetMax(Vector2(kOfferShadeOverhang));
}

}  // namespace

REGISTER(NewRandomShark) {
    FIELD(tcbg2_img);
    FIELD(txbox_img);
    FIELD(logo_);
    FIELD(slogan_img);
    FIELD(desceicon_btn);
    FIELD(desceicon_btnImg);
    FIELD(tcclose_btn);
    FIELD(tcclose_btnImg);
    FIELD(giftconbg_img);
    FIELD(packinfo_raw);
    FIELD(tcbuy_btn);
    FIELD(tcbuy_btnImg);
    FIELD(grshopprice_img);
    FIELD(havebuy_img);
    FIELD(tips_btn);
    FIELD(tips_btnImg);
    FIELD(tcbg_img);
    FIELD(tipbox_img);
    FIELD(tipclose_btn);
    FIELD(tipclose_btnImg);
    FIELD(tipclab2_raw);
    FIELD(tipclab1_lab);
    FIELD(图层1);
}

REGISTER(NewRandomSharkUIView) {
    MESSAGE(onCloseBtnClick);
    MESSAGE(onTipCloseBtnClick);
    MESSAGE(onDesBtnClick);
}

void NewRandomSharkUIView::Awake() {
    // Fetched first, because the rest of this method, AddCells and the click handlers all work
    // through it.
    componentObj = GetComponent<NewRandomShark>();
    Overhang(componentObj->tcbg2_img);
    Overhang(componentObj->tcbg_img);
    // The odds start hidden and appear when onDesBtnClick is called.
    componentObj->tcbg_img->GetGameObject()->SetActive(false);
    componentObj->tipclose_btn->onClick += {this, &NewRandomSharkUIView::onTipCloseBtnClick};
    componentObj->tcclose_btn->onClick += {this, &NewRandomSharkUIView::onCloseBtnClick};
    componentObj->desceicon_btn->onClick += {this, &NewRandomSharkUIView::onDesBtnClick};
    AddCells();
    componentObj->tipclab1_lab->SetFont(Resources::Load<Font>("StelwinFile/simhei"));
    componentObj->tipclab1_lab->SetText("概率说明");
    componentObj->tipclab2_raw->SetTexture(Resources::Load<Texture>("StelwinFile/Texture/rate"));
}

void NewRandomSharkUIView::AddCells() {
    const Handle<GameObject> pattern = componentObj->giftconbg_img->GetGameObject();
    const Handle<Transform> parent = pattern->GetTransform()->Parent();
    const Handle<GameObject> cells = GameObject::Create<RectTransform>("cells");
    cells->SetLayer(pattern->Layer());
    cells->GetTransform()->SetParent(parent, false);
    cells->AddComponent<Image>()->SetEnabled(false);
    const Handle<RectTransform> area = RectTransform::Require(*cells);
    // Anchors from 0 to 1 with zero offsets make the container exactly as large as the pattern's
    // parent, so the copies are laid out in the same area as the pattern.
    area->SetAnchorMin(Vector2(0));
    area->SetAnchorMax(Vector2(1));
    area->SetOffsetMin(Vector2(0));
    area->SetOffsetMax(Vector2(0));
    cells->GetTransform()->SetSiblingIndex(parent->ChildCount() - kCellsBelowTheLastTwo);

    for (int index = 0; index < std::ssize(kCellPlaces); ++index) {
        const Handle<GameObject> cell = Instantiate(pattern, cells->GetTransform());
        cell->SetName("cell" + std::to_string(index + 1));
        RectTransform::Require(*cell)->SetAnchoredPosition(kCellPlaces[index]);
        const Handle<NewRandomSharkCell> offer = cell->AddComponent<NewRandomSharkCell>();
        // Set before Init, which picks the picture, the name and the product by it.
        offer->index = index;
        // The offer's own close handler serves as the cell's callback, so a buy tap closes the
        // whole offer while the purchase goes on.
        offer->Init({this, &NewRandomSharkUIView::onCloseBtnClick});
    }
    // Hidden only after the loop, since a copy of an inactive object would be inactive as well.
    pattern->SetActive(false);
    for (const Handle<NewRandomSharkCell>& cell : cells->GetComponentsInChildren<NewRandomSharkCell>()) {
        // Init has already hidden the buy button of packs that are bought. If the first two are,
        // the third cell's button is selected; if all four are, no buy button is.
        if (!cell->buyButton->GetGameObject()->ActiveSelf()) continue;
        SetButtonSelectedByDefault(cell->buyButton->GetGameObject());  // for the keyboard and the gamepad
        break;
    }
}

Handle<Button> NewRandomSharkUIView::BackKeyButton() const {
    const Handle<Button> tip = componentObj->tipclose_btn;
    // While the odds are open their close button is active, so the first press of the back key
    // closes the odds and the next one closes the offer.
    return tip && tip->IsActiveAndEnabled() ? tip : componentObj->tcclose_btn;
}

void NewRandomSharkUIView::onTipCloseBtnClick() { componentObj->tcbg_img->GetGameObject()->SetActive(false); }

void NewRandomSharkUIView::onDesBtnClick() { componentObj->tcbg_img->GetGameObject()->SetActive(true); }

// Also runs as the cells' callback, not just from the close button. It removes the same three
// handlers that Awake added, so a handler added there needs its removal here.
void NewRandomSharkUIView::onCloseBtnClick() {
    componentObj->tipclose_btn->onClick -= {this, &NewRandomSharkUIView::onTipCloseBtnClick};
    componentObj->tcclose_btn->onClick -= {this, &NewRandomSharkUIView::onCloseBtnClick};
    componentObj->desceicon_btn->onClick -= {this, &NewRandomSharkUIView::onDesBtnClick};
    ClosePopup();
    // Told last, when the popup manager has already been asked to close this popup.
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
}
