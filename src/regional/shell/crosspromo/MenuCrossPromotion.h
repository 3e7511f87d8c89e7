#pragma once

#include "regional/shell/crosspromo/CrossPromotion.h"
#include "regional/shell/menus/Menu.h"

namespace engine {
class RawImage;
}
class UILocalizePro;

namespace QRV {

class CurrencyView;
class MenuCrossPromotion;
class ScrollView;
class Selectable;

/// One sibling game's page: its picture, name and gems, and a button that installs or opens it, or claims its gems
/// once it is installed.
class CrossPromotionView : public Component {
public:
    static constexpr const char* pathPrefix = "crossPromotion/app";
    static constexpr const char* pathIcon = "crossPromotion/appIcon";
    static constexpr const char* pathBG = "crossPromotion/appBG";

    void setup(const Ref<CrossPromotion::App>& app, const Handle<MenuCrossPromotion>& owner);
    /// The page and its background cover the canvas, of that size.
    void fitCanvas(Vector2 canvas);
    void clicked();
    void clickedClaim();

    Handle<RawImage> bg;
    Handle<RawImage> icon;
    Handle<CurrencyView> reward;
    Handle<UILocalizePro> appName;
    Handle<UILocalizePro> tipInfo;
    Handle<GameObject> play;
    Handle<GameObject> claim;
    Ref<CrossPromotion::App> cpApp;
    Handle<MenuCrossPromotion> menu;
    Handle<GameObject> rewardRoot;
    Handle<GameObject> infoRoot;

private:
    void Awake() override;
    void Update() override;
    bool isBlocked() const;

    REGISTERED(CrossPromotionView, Component);
};

/// The sibling games, a page each across the whole screen, with dots and arrows; it turns the page by itself when left
/// alone for a while.
class MenuCrossPromotion : public Menu {
public:
    static constexpr float intervalSeconds = 20;

    void showApp(int index);
    void updateIndex(int index);
    void onValueChanged(Vector2 position);
    /// The menu fills the canvas: its size is the canvas's in the units of its layout.
    Vector2 canvasSize() const;
    void moveLeft();
    void moveRigth();
    void OnBackButtonClicked() override;

    Handle<CrossPromotionView> crossPromotionView;
    Handle<ScrollView> scrollView;
    Handle<Selectable> dotTemplate;
    Handle<Transform> dotParent;
    Handle<GameObject> left;
    Handle<GameObject> right;
    int currentIndex = 0;
    int maxIndex = 0;
    float width = 0;
    float idleSeconds = 0;
    std::vector<Handle<Selectable>> selectables;

private:
    void Awake() override;
    void Update() override;
    void coverCanvas();
    void addPage(const Ref<CrossPromotion::App>& app, int index);
    void updateArrows();
    /// Lays the pages out anew across the canvas, whose width changes with the window's.
    void layOutPages();
    void onDotClicked(const Handle<Selectable>& dot);

    std::vector<Handle<CrossPromotionView>> pages;

    REGISTERED(MenuCrossPromotion, Menu);
};

}  // namespace QRV
