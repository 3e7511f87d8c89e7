#pragma once

#include "foundation/Prelude.h"
#include "regional/store/QRVDate.h"
#include "regional/store/RandomObject.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace QRV {

class DateTimeObserver;
class PackLocalStoreProduct;
class QRVMenu;

/// The main menu's button of the random shark packs. Every frame it decides whether it shows, and whether it sells a
/// pack or offers the gems that a bought pack drew; it holds the table of those gems and draws them. A date-keyed
/// weekend offer of one pack, with a popup of its own, is carried here too, though nothing starts it.
class QRVRandomPack : public Component {
public:
    /// Draws the gems, then opens the gem popup in claim mode or the pack popup in buy mode.
    void onClicked(const Handle<QRVMenu>& menu);
    std::vector<int32_t> allGemsItems() const { return randomGems.allValues(); }
    int32_t generateOneRandomGems();
    void saveTheGachaGems();
    void claimGems();

    static const std::vector<int32_t>& getAllGemsItems() { return _allGemsItems; }
    static int32_t getRandomGems() { return _randomGems; }
    /// Draws the gems that the gem popup's reel lands on, by the odds of the menu's button.
    static void drawRandomGems() { _randomGems = _gemOdds.random(0); }
    /// Those of the block on offer.
    static int32_t gems();
    static Ref<PackLocalStoreProduct> getCurrentPackProduct();
    static void randomPackPurchased();

    Handle<DateTimeObserver> endDateObserver;
    Handle<Label> xDiscount;
    Handle<Label> packName;
    RandomInt randomGems;
    RandomString randomPID;
    Handle<GameObject> packIcon;
    Handle<GameObject> gemsIcon;
    bool isClaimGemsShow = false;
    int32_t gachaGems = 0;  // drawn last by `generateOneRandomGems`
    Handle<Button> button;
    bool isAllDayOpen = true;  // not only at the weekend; and no countdown

    static inline std::optional<QRVDateBlock> currentDateBlock;  // of the pack on offer or to claim
    static inline std::vector<int32_t> _allGemsItems;
    static inline int32_t _randomGems = 0;  // the gems that the gem popup's reel lands on
    static inline RandomInt _gemOdds;       // `randomGems` of the menu's button

private:
    static constexpr int kClaimDays = 3;
    static constexpr int kAllDaysLong = 10000;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void checkRandomPack();
    std::optional<QRVDateBlock> checkClaimGems();
    void showButton(bool isGems, const DateTime& endDateTime);
    void hideButton();
    static bool isNeedPurchasePID(const std::string& productId);
    void openNewRandomGemsPanel();
    void RandomGemsAct();

    std::optional<QRVDateBlock> checkPack();
    static DateTime deadlineClaimGems(const std::string& dateKey);
    void showPurchasePopup();
    void showClaimPopup();
    void OnNewRandomSharkParkRechargeed();

    bool m_rollOwed = false;  // the pack in claim mode was paid, but its gems were never drawn

    REGISTERED(QRVRandomPack, Component);
};

}  // namespace QRV
