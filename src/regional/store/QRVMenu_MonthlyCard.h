#pragma once

#include "regional/shell/menus/Menu.h"

namespace engine {
class Button;
class Label;
class NarrowPlacement;
}  // namespace engine
class UILocalizePro;
namespace Tarvo {
class IAPResult;
}  // namespace Tarvo

namespace QRV {

class CardType;
class PackLocalStoreProduct;

/// One privilege card in its menu: what it gives, its price, and its buy or claim button.
class CardUI : public Component {
public:
    void setup(int32_t coinsPerDay, int32_t gemsPerDay, int32_t percent, const Ref<CardType>& cardType);
    void buy();
    void claimReward();

    Handle<Button> btnBuy;
    Handle<Label> txtPrice;
    Handle<Button> btnClaim;  // its colour effect greys it, and its dot says a reward waits
    Handle<UILocalizePro> txtClaim;
    Handle<Label> remainingDays;
    std::string productID;
    Ref<PackLocalStoreProduct> product;
    int32_t dailyCoins = 0;
    int32_t dailyGems = 0;
    int32_t dailyLevels = 1;
    Ref<CardType> card;

private:
    void Awake() override;
    void OnDestroy() override;

    void refreshBuy();
    void refreshClaim();
    void requestBuy();
    void requestBuyFun(std::optional<std::string> orderId);
    void sendClaim();
    void tipRetry(Action<> retry);
    void CardResCallBackFun(std::string productId, std::string orderId);
    /// The order that waits to be registered: the one that the store handed over, else one kept since it was paid.
    std::optional<std::string> WaitingOrder() const;
    void FillText(std::string_view name, std::string text);

    std::string _orderid;

    REGISTERED(CardUI, Component);
};

/// The weekly and the monthly privilege card. Its content shows once the server has told both cards' state and the
/// store has handed over what it still held.
class QRVMenu_MonthlyCard : public Menu {
public:
    static constexpr int32_t weeklyCoinsDailyAmout = 2000;
    static constexpr int32_t weeklyGemsDailyAmout = 23;
    static constexpr int32_t weeklySalePercent = 1438;
    static constexpr int32_t monthlyCoinsDailyAmout = 1800;
    static constexpr int32_t monthlyGemsDailyAmout = 15;
    static constexpr int32_t monthlySalePercent = 1867;

    void OnBuyWeeklyButtonClick();
    void OnBuyMonthlyButtonClick();
    void OnWeeklyClaimButtonClick();
    void OnMonthlyClaimButtonClick();
    void OnBackButtonClicked() override;
    /// In a window too narrow for both cards.
    void OnShowWeeklyCard();
    void OnShowMonthlyCard();

    Handle<CardUI> weekly;
    Handle<CardUI> monthly;
    Handle<GameObject> contentObj;
    Handle<NarrowPlacement> cardTabs;  // where it applies, one card shows at a time

private:
    void Start() override;
    void Update() override;
    void ShowCards();
    Routine Prepare();

    bool m_monthlyShown = false;  // of the two, in a narrow window
    void OnConsolidated(Ref<Tarvo::IAPResult> result);
    void ShowFailure(std::string_view title, std::string_view message);

    REGISTERED(QRVMenu_MonthlyCard, Menu);
};

}  // namespace QRV
