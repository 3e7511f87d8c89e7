#pragma once

#include "regional/shell/popups/PopIn.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "regional/shell/widgets/UIBinding.h"

namespace engine {
class Button;
class Image;
class RawImage;
}  // namespace engine
namespace QRV {
class PackLocalStoreProduct;
}  // namespace QRV

/// The parts of the double-eleven first charge's template.
class Firstcharge : public QRV::UIBinding {
public:
    Firstcharge() : UIBinding("Firstcharge") {}

    Handle<Image> bg1;
    Handle<Image> tcbg_img;  // dims what lies behind
    Handle<Image> firstcharge_img;
    Handle<Image> firstcharge1_img;
    Handle<Button> tcbuy_btn;
    Handle<Image> tcbuy_btnImg;
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;

    REGISTERED(Firstcharge, UIBinding);
};

/// The parts of the new first charge's template.
class NewFirstcharge : public QRV::UIBinding {
public:
    NewFirstcharge() : UIBinding("NewFirstcharge") {}

    Handle<Image> bg1;
    Handle<Image> tcbg_img;
    Handle<Image> charge_img;
    Handle<Image> charge1_img;
    Handle<Button> tcbuy_btn;
    Handle<Image> tcbuy_btnImg;
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;

    REGISTERED(NewFirstcharge, UIBinding);
};

/// The parts of the assistance pack's template.
class AssistanceGift : public QRV::UIBinding {
public:
    AssistanceGift() : UIBinding("AssistanceGift") {}

    Handle<Image> bg1;
    Handle<Image> tcbg_img;
    Handle<Image> charge_img;
    Handle<Image> charge1_img;
    Handle<Button> tcbuy_btn;
    Handle<Image> tcbuy_btnImg;
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;

    REGISTERED(AssistanceGift, UIBinding);
};

/// The parts of the dragon-fish gift's template.
class ItemGift : public QRV::UIBinding {
public:
    ItemGift() : UIBinding("ItemGift") {}

    Handle<Image> tcbg_img;
    Handle<Image> itemgift_img;
    Handle<Button> buy_btn;
    Handle<Image> buy_btnImg;
    Handle<RawImage> tcbuyjg_raw;  // the price, as a picture
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;

    REGISTERED(ItemGift, UIBinding);
};

/// The parts of the pirate pack's template.
class Pirate : public QRV::UIBinding {
public:
    Pirate() : UIBinding("Pirate") {}

    Handle<Image> bg1;
    Handle<RawImage> bg_raw;
    Handle<Button> wupingprice_btn;
    Handle<Image> wupingprice_btnImg;
    Handle<Image> wuping_img;
    Handle<Image> title_img;
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;

    REGISTERED(Pirate, UIBinding);
};

/// One of the four popups that sell a one-time pack and then close: each pops in, buys its pack once through the
/// store and closes a second after the payment.
class OneTimePackUIView : public StelwinUIPopup {
public:
    void onCloseBtnClick();
    void onChargeBtnClick();
    bool noAffectedOther() const override { return true; }

    bool successToCose = false;  // paid, and closing
    float successToNum = 0;      // seconds since the payment

    /// What tells the one-time packs apart, beside their templates: the pack that each sells, the two lines it logs and
    /// where its purchase is kept.
    struct PackRow {
        const char* packName;      // the pack's analytics name in the store
        const char* notFoundLine;  // logged when the store lacks the pack
        const char* failedLine;    // logged when the payment fails
        void (*recordBought)();
    };

protected:
    /// The parts of its template that the popup works with.
    struct Parts {
        Handle<Image> shade;  // dims what lies behind
        Handle<Button> close;
        Handle<Button> buy;
    };

    /// This popup's row of the table of packs.
    virtual const PackRow& Row() const = 0;
    /// Finds the template's component and, in it, the parts.
    virtual Parts BindParts() = 0;
    Handle<Image> Shade() const { return m_parts.shade; }
    Handle<Button> CloseButton() const { return m_parts.close; }
    Handle<Button> BuyButton() const { return m_parts.buy; }
    Handle<Button> BackKeyButton() const override { return CloseButton(); }

    void Awake() override;
    void Update() override;

private:
    void AfterPurchase(bool paid);
    void ApplyScale();

    Parts m_parts;
    PopIn m_popIn;

    REGISTERED(OneTimePackUIView, StelwinUIPopup);
};

/// Sells the double-eleven first charge.
class FirstchargeUIView : public OneTimePackUIView {
public:
    Handle<Firstcharge> componentObj;

private:
    const PackRow& Row() const override;
    Parts BindParts() override;

    REGISTERED(FirstchargeUIView, OneTimePackUIView);
};

/// Sells the new first charge.
class NewFirstchargeUIView : public OneTimePackUIView {
public:
    Handle<NewFirstcharge> componentObj;

private:
    const PackRow& Row() const override;
    Parts BindParts() override;

    REGISTERED(NewFirstchargeUIView, OneTimePackUIView);
};

/// Sells the assistance pack.
class AssistanceGiftUIView : public OneTimePackUIView {
public:
    Handle<AssistanceGift> componentObj;

private:
    const PackRow& Row() const override;
    Parts BindParts() override;

    REGISTERED(AssistanceGiftUIView, OneTimePackUIView);
};

/// Sells the dragon-fish gift.
class ItemGiftUIView : public OneTimePackUIView {
public:
    Handle<ItemGift> componentObj;

private:
    const PackRow& Row() const override;
    Parts BindParts() override;

    REGISTERED(ItemGiftUIView, OneTimePackUIView);
};

/// Sells the pirate set, and then shows its first four items one after another.
class PirateUIView : public StelwinUIPopup {
public:
    void onBackBtnClick();
    void onBuyBtnClick();
    bool noAffectedOther() const override { return true; }

    Handle<Pirate> componentObj;

private:
    void Awake() override;
    void AfterPurchase(bool paid);
    Handle<Button> BackKeyButton() const override { return componentObj->tcclose_btn; }

    REGISTERED(PirateUIView, StelwinUIPopup);
};
