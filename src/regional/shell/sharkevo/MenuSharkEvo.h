#pragma once

#include "regional/shell/menus/Menu.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
struct AdResult;
class SharkLoader;
class UILocalizePro;
class UIMenu_Main_SharkProgress;
enum class SharkType : int;

namespace QRV {

/// The evolved form of the shark shown on the main menu: the shark in view, its prices and today's trial runs, with
/// buttons to buy it for coins or gems, or to play one run with it for a video or for gems.
class MenuSharkEvo : public Menu {
public:
    static constexpr Vector2 kGemsButtonBesideCoins{495, -102.9f};
    static constexpr Vector2 kGemsButtonAlone{310, -102.9f};

    void setup(SharkType sharkType);

    void OnBackButtonClicked() override;
    void sharkInfoClick();
    void buyWithCoin();
    void buyWithGem();
    void trialWithAd();
    void trialWithGem();
    void gotoRecharge();

    Handle<SharkLoader> sharkLoader;
    Handle<UIMenu_Main_SharkProgress> sharkProgress;
    Handle<Label> priceCoin;
    Handle<Label> priceGem;
    Handle<Label> priceTrial;
    Handle<UILocalizePro> trialAdInfo;
    Handle<UILocalizePro> trialGemInfo;
    Handle<GameObject> trialAd;
    Handle<GameObject> trialGem;
    Handle<Button> buyCoin;
    Handle<Button> buyGems;
    Handle<GameObject> getSharkViaRecharge;
    SharkType shark{};

private:
    void setTrial(const Handle<GameObject>& root, bool enable, int remaining);
    void saveAndStartGame();
    void OnBought(bool bought);
    void OnVideo(const AdResult& result);
    void OnGemTrialPaid(bool paid);

    REGISTERED(MenuSharkEvo, Menu);
};

}  // namespace QRV
