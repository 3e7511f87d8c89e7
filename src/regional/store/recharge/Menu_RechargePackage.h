#pragma once

#include "regional/shell/events/QRVEventManager.h"
#include "regional/shell/menus/Menu.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
enum class SharkType : int;

namespace QRV {

class IAPRechargeRewards_CN;
class QRVRechargePackageItem;

/// The recharge event: one row for each reward, the total paid so far with a button that asks the operator again, and
/// a badge that says purchases count now. The total can be asked for once every three minutes.
class Menu_RechargePackage : public Menu {
public:
    static constexpr float _coolDownTime = 180;  // seconds between two questions for the total

    /// A shark was unlocked here: the carousel must load its sharks again when the menu is left.
    static inline bool needReloadShark = false;

    /// The row whose key is the shark's name, letter for letter.
    Handle<QRVRechargePackageItem> GetItem(SharkType sharkType) const;

    void OnRechargeInfoButtonClick();
    void OnTotalButtonClick();
    void OnRechargeButtonClick();
    void OnBackButtonClicked() override;
    void OnBackButtonClick();

    Handle<GameObject> m_CoolDown;
    Handle<Label> txtCoolDown;
    Handle<Label> m_totalText;
    Handle<GameObject> m_contentItem;
    std::vector<Handle<QRVRechargePackageItem>> m_rechargeItemList;  // in the order of the asset's rows
    Handle<GameObject> m_btnGrid;
    Handle<Button> btnRefresh;
    Handle<GameObject> m_imageRecharge;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshItemInfo();
    void OnRefreshRechargeUI(QRVEvents eventType, QRVEventArguments arguments);
    void StepCoolDown();
    void ShowModelsWhenUncovered();
    bool RowInView(const Handle<QRVRechargePackageItem>& row) const;
    void ShowCountingBadge();
    void SetRefreshUsable(bool usable);

    float _startCoolDownTime = 0;  // unscaled seconds since start-up; 0 while the button can be used
    bool isShow3DItems = true;
    Ref<IAPRechargeRewards_CN> m_rechargeConfig;
    int m_currentRechargeCount = 0;

    REGISTERED(Menu_RechargePackage, Menu);
};

}  // namespace QRV
