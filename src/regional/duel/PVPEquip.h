#pragma once

#include "frontend/equip/MenuEdit_ItemView.h"
#include "regional/shell/menus/Menu.h"

class SharkLoader;
class ShopItem;
enum class SharkType : int;
namespace QRV {
class QRVCountdownRealtime;
}

/// The minute before a duel run: the player's shark, and a strip of the antidotes and flak jackets that it may still
/// buy for the run. The run starts on play or when the countdown ends. There is no way back: the wager is taken.
class PVPEquip : public QRV::Menu {
public:
    static constexpr int countdownSeconds = 60;

    /// Antidotes for the sharks below type 5, flak jackets for those below 6.
    static bool shopItemCanBePopulated(const ShopItem& item, SharkType sharkType);

    void setup(SharkType sharkType);
    void onButtonPlay();
    void onButtonLeft();
    void onButtonRight();
    void OnBackButtonClicked() override {}

    virtual void onBuy(const Handle<MenuEdit_ItemView>& cell);
    virtual void onShowInfo(const Handle<MenuEdit_ItemView>& cell);

    Handle<SharkLoader> sharkLoader;
    Handle<QRV::QRVCountdownRealtime> countdownRealtime;
    Handle<GameObject> left;
    Handle<GameObject> right;
    Handle<Transform> scrollViewContent;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnCountdownComplete();
    /// Waits until no popup and no spinner shows.
    Routine StartWhenFree();
    void StartRun();
    void FinishPurchase(const Handle<MenuEdit_ItemView>& cell);

    bool m_started = false;  // the run is on its way

    REGISTERED(PVPEquip, QRV::Menu);
};
