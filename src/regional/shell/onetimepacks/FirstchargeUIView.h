#pragma once

#include "engine/core/Register.h"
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

/// The parts of the templates of the new first charge and the assistance pack, which are laid out alike.
class ChargePackParts : public QRV::UIBinding {
public:
    Handle<Image> bg1;
    Handle<Image> tcbg_img;
    Handle<Image> charge_img;
    Handle<Image> charge1_img;
    Handle<Button> tcbuy_btn;
    Handle<Image> tcbuy_btnImg;
    Handle<Button> tcclose_btn;
    Handle<Image> tcclose_btnImg;

protected:
    using UIBinding::UIBinding;

    REGISTERED(ChargePackParts, UIBinding);
};

/// The parts of the new first charge's template.
class NewFirstcharge : public ChargePackParts {
public:
    NewFirstcharge() : ChargePackParts("NewFirstcharge") {}

    REGISTERED(NewFirstcharge, ChargePackParts);
};

/// The parts of the assistance pack's template.
class AssistanceGift : public ChargePackParts {
public:
    AssistanceGift() : ChargePackParts("AssistanceGift") {}

    REGISTERED(AssistanceGift, ChargePackParts);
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

/// A one-time pack's popup over `Binding`, the component that holds the parts of its template. The table of packs in
/// FirstchargeUIView.cpp gives each binding its row.
template <class Binding>
class OneTimePackView : public OneTimePackUIView {
public:
    Handle<Binding> componentObj;

private:
    const PackRow& Row() const override;
    Parts BindParts() override;

    REGISTERED_TEMPLATE(OneTimePackView, OneTimePackUIView) {}
};

/// Sells the double-eleven first charge.
class FirstchargeUIView : public OneTimePackView<Firstcharge> {
    REGISTERED(FirstchargeUIView, OneTimePackView<Firstcharge>);
};

/// Sells the new first charge.
class NewFirstchargeUIView : public OneTimePackView<NewFirstcharge> {
    REGISTERED(NewFirstchargeUIView, OneTimePackView<NewFirstcharge>);
};

/// Sells the assistance pack.
class AssistanceGiftUIView : public OneTimePackView<AssistanceGift> {
    REGISTERED(AssistanceGiftUIView, OneTimePackView<AssistanceGift>);
};

/// Sells the dragon-fish gift.
class ItemGiftUIView : public OneTimePackView<ItemGift> {
    REGISTERED(ItemGiftUIView, OneTimePackView<ItemGift>);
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
