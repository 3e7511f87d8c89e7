/*
 * Decides on every frame what the pack button offers, and keeps the gem and purchase records
 * behind it. Update runs checkRandomPack, which looks first for gems to claim, then for a gift
 * pack still to be bought, and hides the button when it finds neither. showButton stores the
 * chosen mode and onClicked opens the matching popup. The static currentDateBlock ties the rest
 * together: gems, saveTheGachaGems, claimGems, getCurrentPackProduct and randomPackPurchased build
 * their save keys from its start, and without a block they return zero or null or do nothing.
 */
#include "regional/store/QRVRandomPack.h"

#include <charconv>

#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/Debug.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/keys/QRVConfigValues.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/menus/QRVMenu.h"
#include "regional/shell/randomshark/NewRandomSharkCell.h"
#include "regional/shell/randomshark/NewRandomSharkManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "regional/shell/widgets/DateTimeObserver.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QRVPopupRandomPack.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/PopupManager.h"

REGISTER(QRV::OddsInt) {
    FIELD(v);
    FIELD(odds);
}

REGISTER(QRV::OddsString) {
    FIELD(v);
    FIELD(odds);
}

REGISTER(QRV::RandomInt) { FIELD(oddsValues); }

REGISTER(QRV::RandomString) { FIELD(oddsValues); }

namespace QRV {
namespace {

// Callers test the result, since an id may not lead to a pack product.
Ref<PackLocalStoreProduct> PackOf(std::string_view productId) {
    return Tarvo::InAppPurchase::Instance()->GetByProductId(productId).As<PackLocalStoreProduct>();
}

/// The saved amounts are whole numbers; one that reads otherwise counts as none.
int AmountOf(const Value& saved) {
    // The text needs a name of its own because from_chars returns a pointer into it. Checking that
    // pointer against the end rejects trailing characters: "120" gives 120, while "12.5" stops at
    // the point and gives 0. A number too large for int sets an error and also gives 0.
    const std::string text = saved.ToString();
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    return error == std::errc() && end == text.data() + text.size() ? amount : 0;
}

std::string Localised(const char* key) { return Localization::instance()->Get(key); }

}  // namespace

REGISTER(QRVRandomPack) {
    // The optional fields are the ones that showButton tests before use, so a button may be laid
    // out without them.
    OPTIONAL_FIELD(endDateObserver);
    OPTIONAL_FIELD(xDiscount);
    OPTIONAL_FIELD(packName);
    FIELD(randomGems);
    FIELD(randomPID);
    OPTIONAL_FIELD(packIcon);
    OPTIONAL_FIELD(gemsIcon);
    FIELD(isAllDayOpen);
    MESSAGE(onClicked);
}

void QRVRandomPack::Awake() { button = GetComponent<Button>(); }

void QRVRandomPack::Start() {
    // The static copies let getAllGemsItems and drawRandomGems work without a button at hand. They
    // hold the table of the button that started last.
    _allGemsItems = randomGems.allValues();
    _gemOdds = randomGems;
    QRVOnMainMenuOpenManager::Instance()->RandomGemsAct += {this, &QRVRandomPack::RandomGemsAct};
}

void QRVRandomPack::OnDestroy() {
    // Takes the same object and method as the subscription in Start, so that the manager does not
    // call a destroyed button.
    QRVOnMainMenuOpenManager::Instance()->RandomGemsAct -= {this, &QRVRandomPack::RandomGemsAct};
}

void QRVRandomPack::Update() { checkRandomPack(); }

void QRVRandomPack::checkRandomPack() {
    // The block is replaced on every frame, so it is empty whenever nothing is left to claim. Gems
    // to claim take precedence over a pack to sell.
    currentDateBlock = checkClaimGems();
    const DateTime now = DateTime::Now();
    if (currentDateBlock) return showButton(true, now);
    // One pack that can still be bought is enough to show the button; the loop does not record
    // which one it was.
    for (const char* productId : NewRandomSharkCell::giftPackList) {
        const Ref<PackLocalStoreProduct> pack = PackOf(productId);
        if (pack && pack->needPurchase()) return showButton(false, now);
    }
    hideButton();
}

std::optional<QRVDateBlock> QRVRandomPack::checkClaimGems() {
    NewRandomSharkManager& packs = *NewRandomSharkManager::Instance();
    const DateTime today = DateTime::Today();
    const Value drawn = QRVTool::getUserDataDictionaryByKey(NewRandomSharkManager::NEW_RANDOMSHARK_PACK_KEY);
    if (drawn.IsMap()) {
        for (const auto& [key, amount] : drawn.AsMap()) {
            // Entries with no amount left are passed over, and the first remaining one becomes the
            // current pack. Several drawn packs are therefore offered one at a time, in the map's
            // order.
            if (AmountOf(amount) == 0) continue;
            packs.currentPackStr = key;
            m_rollOwed = false;
            return QRVDateBlock(today, today.AddDays(kClaimDays));
        }
    }
    // A pack paid for whose roll was never recorded: its gem popup opens on the reel.
    if (const std::string owed = packs.firstOwedRoll(); !owed.empty()) {
        packs.currentPackStr = owed;
        m_rollOwed = true;
        return QRVDateBlock(today, today.AddDays(kClaimDays));
    }
    // m_rollOwed keeps its last value here. That has no effect, because showButton combines it
    // with isGems, which is false when this method finds nothing.
    return std::nullopt;
}

void QRVRandomPack::showButton(bool isGems, const DateTime& endDateTime) {
    isClaimGemsShow = isGems;
    // The two flags differ for an owed roll: the button is in claim mode and opens the gem popup,
    // while the manager's flag stays false because there is no drawn amount to claim yet.
    NewRandomSharkManager::Instance()->isClaimGemsShow = isGems && !m_rollOwed;
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (xDiscount) xDiscount->SetText(Localised(isGems ? "HP_BUTTON_RANDOM_D" : "HP_BUTTON_RANDOM_S"));
    if (packName) packName->SetText(Localised(isGems ? "HP_BUTTON_RANDOM_GEMS" : "HP_BUTTON_RANDOM"));
    if (gemsIcon) gemsIcon->SetActive(isGems);
    if (packIcon) packIcon->SetActive(!isGems);
    if (endDateObserver) {
        // Both calls pass the current time, which is no deadline, so an offer that is open all day
        // turns the observer's check off before handing the time over.
        if (isAllDayOpen) endDateObserver->check = false;
        endDateObserver->SetModel(endDateTime);
    }
    // The button's target graphic follows the icon that is visible in this mode.
    const Handle<GameObject>& picture = isGems ? gemsIcon : packIcon;
    if (button && picture) button->SetTargetGraphic(picture->GetComponent<Graphic>());
}

void QRVRandomPack::hideButton() {
    if (GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(false);
}

void QRVRandomPack::onClicked(const Handle<QRVMenu>& menu) {
    // The click may arrive without a menu; the one above this button in the hierarchy is then
    // asked whether touches are blocked.
    const Handle<QRVMenu> overlay = menu ? menu : GetComponentInParent<QRVMenu>();
    if (overlay && overlay->IsMenuTouchBlocked()) return;
    // Drawn before the popup opens, so that the amount its reel lands on is already fixed.
    _randomGems = randomGems.random(0);
    PopupManager::Instance()->StelwinOpenTop(isClaimGemsShow ? EPopupType::NewSharkRandomGames
                                                             : EPopupType::NewSharkChouJiang);
}

void QRVRandomPack::RandomGemsAct() { _randomGems = randomGems.random(0); }

void QRVRandomPack::openNewRandomGemsPanel() {
    PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkRandomGames);
}

bool QRVRandomPack::isNeedPurchasePID(const std::string& productId) {
    const Ref<PackLocalStoreProduct> pack = PackOf(productId);
    return pack && pack->needPurchase();
}

int32_t QRVRandomPack::generateOneRandomGems() {
    // The amount lives only in the member until saveTheGachaGems writes it; a second draw before
    // that replaces it.
    gachaGems = randomGems.random(0);
    return gachaGems;
}

int32_t QRVRandomPack::gems() {
    if (!currentDateBlock) return 0;
    // The default of 0 is also how the popup recognises a block whose gems have not been drawn.
    return QRVTool::getUserDataByKey(UserDataKey::randomPackGems(currentDateBlock->startString()), 0);
}

void QRVRandomPack::saveTheGachaGems() {
    if (!currentDateBlock) return;
    QRVTool::setUserDataByKey(UserDataKey::randomPackGems(currentDateBlock->startString()), Value(gachaGems));
    Rozu::SaveGame();
}

void QRVRandomPack::claimGems() {
    if (!currentDateBlock) return;
    // The payment and the claimed mark both come before the single SaveGame, so one save covers
    // the two.
    Currency::addGems(gems(), TarvoAnalytics::CURRENCY_SOURCES::Reward, SharkStats::EAddCurrencyMode::Animated);
    QRVTool::setUserDataByKey(UserDataKey::randomPackGemsClaimed(currentDateBlock->startString()), Value(true));
    Rozu::SaveGame();
}

Ref<PackLocalStoreProduct> QRVRandomPack::getCurrentPackProduct() {
    if (!currentDateBlock) return nullptr;
    const std::string dateKey = currentDateBlock->startString();
    Debug::LogError(dateKey);
    return PackOf(QRVTool::getUserDataByKey(UserDataKey::randomPackPID(dateKey), ""));
}

void QRVRandomPack::randomPackPurchased() {
    if (!currentDateBlock) return;
    const std::string dateKey = currentDateBlock->startString();
    // This is the time that deadlineClaimGems later counts from, stored under the same date key.
    QRVTool::setUserDataByKey(UserDataKey::randomPackPurchaseDateTime(dateKey), DateTime::Now());
    const Ref<PackLocalStoreProduct> pack = getCurrentPackProduct();
    QRVTracking::Instance()->purchasedRandomPack(pack ? pack->AnalyticsName() : "", gems());
}

// Finds the pack of the current block, drawing one at random the first time. At the weekend the
// start is moved back to Friday, so that all three days belong to one block: Friday runs from now
// to now + 3 days, Saturday from now - 1 to now + 2, and Sunday from now - 2 to now + 1, each
// ending on Monday. Other weekdays have no block unless isAllDayOpen is set.
std::optional<QRVDateBlock> QRVRandomPack::checkPack() {
    const DateTime now = DateTime::Now();
    DateTime start = now;
    int days = kAllDaysLong;
    if (!isAllDayOpen) {
        switch (now.DayOfWeek()) {
            case DayOfWeek::Friday: days = 3; break;
            case DayOfWeek::Saturday: start = now.AddDays(-1), days = 2; break;
            case DayOfWeek::Sunday: start = now.AddDays(-2), days = 1; break;
            default: return std::nullopt;
        }
    }
    const QRVDateBlock block(start, now.AddDays(days));
    const std::string dateKey = block.startString();
    const std::string saved = QRVTool::getUserDataByKey(UserDataKey::randomPackPID(dateKey), "");
    // A block keeps the pack it drew. Once that pack no longer needs buying, the block has no
    // offer rather than a second draw.
    if (!saved.empty()) return isNeedPurchasePID(saved) ? std::optional(block) : std::nullopt;

    // Only packs that can still be bought take part, so the draw comes back empty when none is
    // left.
    const std::string drawn =
        randomPID.random("", [](const OddsString& entry) { return isNeedPurchasePID(entry.Value()); });
    if (drawn.empty()) return std::nullopt;
    // Recorded under the key that getCurrentPackProduct reads, and that the next call checks
    // before drawing.
    QRVTool::setUserDataByKey(UserDataKey::randomPackPID(dateKey), Value(drawn));
    Rozu::SaveGame();
    return block;
}

DateTime QRVRandomPack::deadlineClaimGems(const std::string& dateKey) {
    const DateTime bought = QRVTool::getUserDataByKey(UserDataKey::randomPackPurchaseDateTime(dateKey), DateTime());
    // A default time means that no purchase was recorded; the default returned here has to be read
    // as no deadline.
    if (bought == DateTime()) return {};
    return bought + QRVConfigValues::randomPackClaimGemsTimeSpan;
}

void QRVRandomPack::showPurchasePopup() {
    const Ref<PackLocalStoreProduct> pack = getCurrentPackProduct();
    const std::string analytics = pack ? pack->AnalyticsName() : "";
    QRVTracking::Instance()->IAPPackClick(analytics + "_" + std::to_string(gems()), "MainMenu", "IAPShow");
    // The popup is created inside the callback, so it appears only when tryOpenIAP runs it.
    // packName is optional, and without it the title is empty.
    PopupManager::Instance()->tryOpenIAP(
        {this, [this] {
             const Handle<GameObject> view =
                 ZQEAPI::showOnPopup(TemplatePath::popupRandomPack, packName ? packName->GetText() : "", nullptr, true);
             view->GetComponent<QRVPopupRandomPack>()->showPackContent(this);
         }});
}

void QRVRandomPack::showClaimPopup() {
    const Handle<GameObject> view =
        ZQEAPI::showOnPopup(TemplatePath::popupRandomPack, packName ? packName->GetText() : "", nullptr, true);
    view->GetComponent<QRVPopupRandomPack>()->showClaimGems(this);
}

void QRVRandomPack::OnNewRandomSharkParkRechargeed() { randomPackPurchased(); }

}  // namespace QRV
