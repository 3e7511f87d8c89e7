#pragma once

#include "regional/shell/menus/Menu.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Tarvo {
class IAPResult;
}  // namespace Tarvo

namespace QRV {

class PackLocalStoreProduct;
class QRVShopItemInfoView;

/// The full-screen menu of a shark pack: its shark, coins and shop items, the old price, the discount and, once the
/// store has answered, the price.
class QRVMenuDino : public Menu {
public:
    static constexpr const char* infoFormat = "{0}x{1}";

    void setup(const Ref<PackLocalStoreProduct>& pack);
    void OnBackButtonClicked() override;
    void onBuy();
    void onSharkInfo();

    Handle<Image> iconCoin;
    Handle<Label> labelCoin;
    Handle<QRVShopItemInfoView> itemRow;  // the pattern, copied once for each shop item
    Ref<PackLocalStoreProduct> pack;
    Handle<Label> priceOriginal;
    Handle<Label> priceRuling;
    Handle<Label> discount;
    Handle<GameObject> sharkInfoButton;

private:
    void OnDestroy() override;
    void OnConsolidated(Ref<Tarvo::IAPResult> result);
    void OnBought();

    bool m_awaitingTheStore = false;  // its spinner is on until the store answers

    REGISTERED(QRVMenuDino, Menu);
};

/// A regional menu's button for a shark pack: it names the pack, shows its buy marker while the pack's shark is locked,
/// and opens the pack's menu. It hides where the store has no such pack.
class QRVIAPShark : public Component {
public:
    Ref<PackLocalStoreProduct> pack() const;
    void setup(const Handle<UIMenu>& holder);
    void clicked();

    Handle<GameObject> buttonGO;
    Handle<Label> nameLabel;
    std::string pid;
    Handle<UIMenu> menu;

private:
    void Awake() override;
    void Update() override;
    /// Where no menu was given, the main menu's overlay that holds it decides.
    bool IsHolderBlocked() const;

    REGISTERED(QRVIAPShark, Component);
};

}  // namespace QRV
