#pragma once

#include <array>

#include "regional/shell/popups/StelwinUIPopup.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Texture;
}  // namespace engine

/// The widgets of the mermaid popup's template, a set for each of its four items.
class Midautumn : public Component {
public:
    Handle<RawImage> bg_raw;
    Handle<Image> title_img;
    Handle<Button> tcclose_btn;
    Handle<GameObject> wuping1bg, wuping2bg, wuping3bg, wuping4bg;
    Handle<GameObject> wuping1pricebg, wuping2pricebg, wuping3pricebg, wuping4pricebg;
    Handle<Button> wuping1price_btn, wuping2price_btn, wuping3price_btn, wuping4price_btn;
    Handle<Image> wuping1exprice_img, wuping2exprice_img, wuping3exprice_img, wuping4exprice_img;
    Handle<GameObject> havebuy1_img, havebuy2_img, havebuy3_img, havebuy4_img;
    Handle<Image> wuping1_img, wuping2_img, wuping3_img, wuping4_img;

    REGISTERED(Midautumn, Component);
};

/// The mermaid popup: three mermaids sold as store packs and the vampire squid sold for coins. Other popups stay in
/// sight while it is open.
class MidautumnUIView : public StelwinUIPopup {
public:
    static constexpr int kItems = 4;

    /// The large pictures that it shows, to paint before it opens: its background and its items' pictures.
    static std::vector<Ref<Texture>> PicturesToPaintAhead();
    /// The copies of its background that its popup, `popup` read, draws as it grows in and at rest.
    static std::vector<Ref<Texture>> CopiesShown(const SceneThing& popup);

    bool noAffectedOther() const override { return true; }

    void OnCloseButtonClick();
    void OnBuyItem1();
    void OnBuyItem2();
    void OnBuyItem3();
    void OnBuyItem4();

    Handle<Midautumn> componentObj;

private:
    struct ItemWidgets {
        Handle<GameObject> panel;
        Handle<GameObject> priceBg;
        Handle<Button> buy;
        Handle<Image> formerPrice;
        Handle<GameObject> bought;
        Handle<Image> picture;
    };

    void Awake() override;
    Handle<Button> BackKeyButton() const override { return componentObj->tcclose_btn; }
    std::array<ItemWidgets, kItems> Widgets() const;
    std::array<Action<>, kItems> BuyActions();
    void ShowItem(int index, const std::string& itemId);
    void BuyPack(const char* analyticsName);
    void SetBuyButtonsEnabled(bool enabled);

    REGISTERED(MidautumnUIView, StelwinUIPopup);
};
