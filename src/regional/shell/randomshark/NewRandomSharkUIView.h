#pragma once

#include "regional/shell/popups/StelwinUIPopup.h"
#include "regional/shell/widgets/UIBinding.h"

namespace engine {
class Button;
class Image;
class Label;
class RawImage;
}  // namespace engine

/// The parts of the random shark offer's template.
class NewRandomShark : public QRV::UIBinding {
public:
    NewRandomShark() : UIBinding("NewRandomShark") {}

    Handle<Image> tcbg2_img;  // dims what lies behind
    Handle<Image> txbox_img;
    Handle<Image> logo_;
    Handle<Image> slogan_img;
    Handle<Button> desceicon_btn;  // opens the odds
    Handle<Image> desceicon_btnImg;
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;
    Handle<Image> giftconbg_img;  // the cell that the four copy
    Handle<RawImage> packinfo_raw;
    Handle<Button> tcbuy_btn;
    Handle<Image> tcbuy_btnImg;
    Handle<Image> grshopprice_img;
    Handle<Image> havebuy_img;
    Handle<Button> tips_btn;
    Handle<Image> tips_btnImg;
    Handle<Image> tcbg_img;  // the odds
    Handle<Image> tipbox_img;
    Handle<Button> tipclose_btn;
    Handle<Image> tipclose_btnImg;
    Handle<RawImage> tipclab2_raw;
    Handle<Label> tipclab1_lab;
    Handle<Image> 图层1;

    REGISTERED(NewRandomShark, UIBinding);
};

/// The random shark offer: four sharks, each a pack of its own, whose purchase brings a draw of gems.
class NewRandomSharkUIView : public StelwinUIPopup {
public:
    void onCloseBtnClick();
    void onTipCloseBtnClick();
    void onDesBtnClick();
    bool noAffectedOther() const override { return true; }

    Handle<NewRandomShark> componentObj;

private:
    void Awake() override;
    /// The open description's close button first.
    Handle<Button> BackKeyButton() const override;
    void AddCells();

    REGISTERED(NewRandomSharkUIView, StelwinUIPopup);
};
