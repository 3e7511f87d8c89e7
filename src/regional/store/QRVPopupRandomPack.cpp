/*
 * Fills one popup in two modes: showPackContent offers the current pack with its price, shark and
 * gem reel, and showClaimGems offers gems that were drawn earlier. Both keep the QRVRandomPack
 * they are given, which later draws, saves and pays the gems. A draw runs from checkGachaGems,
 * which picks the amount and the reel's target, through Update, which moves the reel, to
 * EndTheDrawSoon, which saves the amount and refreshes the texts. The amount on show is read back
 * through QRVRandomPack::gems(), where 0 is treated as not drawn yet.
 */
#include "regional/store/QRVPopupRandomPack.h"

#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/widgets/GemReel.h"
#include "regional/shell/widgets/SmallViews.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QRVRandomPack.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace QRV {
namespace {

constexpr float kDrawEndDelay = 0.2f;

}  // namespace

REGISTER(QRVPopupRandomPack) {
    FIELD(noProducts);
    FIELD(content);
    FIELD(packContent);
    FIELD(gachaGems);
    FIELD(claimGems);
    FIELD(gemsAmount);
    FIELD(price);
    FIELD(priceOriginal);
    FIELD(description);
    FIELD(donatePercent);
    FIELD(gachaGemsRoot);
    FIELD(sharkInfoButton);
    FIELD(sharkSprite);
    FIELD(sharkName);
    MESSAGE(checkGachaGems);
    MESSAGE(checkBuyPack);
    MESSAGE(checkClaimGems);
    MESSAGE(claimGemsClick);
}

void QRVPopupRandomPack::showPackContent(const Handle<QRVRandomPack>& button) {
    randomPack = button;
    const Ref<PackLocalStoreProduct> pack = QRVRandomPack::getCurrentPackProduct();
    // A pack without remote store data has no price to show, so it is handled like no pack at all;
    // the price line below relies on this test.
    const bool sold = pack && pack->RemoteProductInfo();
    noProducts->GetGameObject()->SetActive(!sold);
    content->SetActive(sold);
    if (!sold) return;
    claimGems->SetActive(false);
    packContent->SetActive(true);
    price->SetText(pack->RemoteProductInfo()->FormattedPrice());
    priceOriginal->SetText(pack->OriginalPrice());
    // The pack must hold at least one shark for front() to be valid. The type goes into the member
    // before updateGachaGems runs, because that method reads it for the shark's name.
    sharkType = pack->Goods().Sharks().front();
    sharkSprite->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(sharkType));
    sharkName->SetText(SharkStats::OfRoot()->GetStats(sharkType)->LocalisedName());
    sharkInfoButton->sharkType = sharkType;
    updateGachaGems();
}

void QRVPopupRandomPack::updateGachaGems() {
    const int32_t gems = QRVRandomPack::gems();
    Localization& texts = *Localization::instance();
    // The share is whole-number arithmetic: 60 gems give 60 * 100 / 250 = 24, and 33 give 13 with
    // the fraction dropped.
    donatePercent->SetText(gems == 0 ? "??" : texts.Get(TextKey::percent, gems * 100 / PercentDenominator));
    const std::string name = SharkStats::OfRoot()->GetStats(sharkType)->LocalisedName();
    description->SetText(gems == 0 ? "??"
                                   : Format(texts.Get(TextKey::randomPackDescription), name, Format("{0:N0}", gems)));
    gachaGems->SetActive(gems == 0);
    if (gems != 0 || !randomPack) return;
    // The sorted list is kept because checkGachaGems passes the same list to GemReel::Target to
    // find where the drawn amount stops.
    allGemsItems = GemReel::Sorted(randomPack->allGemsItems());
    GemReel::Build(gachaGemsRoot, allGemsItems, moveDirection);
}

void QRVPopupRandomPack::checkGachaGems(const Handle<GameObject>& clicked) {
    if (!clicked || !randomPack) return;
    // Keeps a second click from drawing again while the reel is moving.
    if (const Handle<Button> button = clicked->GetComponent<Button>()) button->SetInteractable(false);
    const int32_t drawn = randomPack->generateOneRandomGems();
    gachaGemsRootY = GemReel::Target(allGemsItems, drawn, moveDirection);
    isGachaing = true;
    // Heads for the target: a root at -100 with a target of 300 gets 1, and one at or above its
    // target gets -1.
    moveDirection = gachaGemsRoot->LocalPosition().y < static_cast<float>(gachaGemsRootY) ? 1 : -1;
    QRVTracking::Instance()->findTreasure();
}

void QRVPopupRandomPack::Update() {
    if (GemReel::Step(gachaGemsRoot, gachaGemsRootY, moveDirection)) StartRoutine(EndTheDrawSoon());
}

Routine QRVPopupRandomPack::EndTheDrawSoon() {
    co_await Seconds(kDrawEndDelay);
    isGachaing = false;
    // Saving comes first because updateGachaGems reads the amount back from the save, and a
    // nonzero amount makes it hide the reel.
    randomPack->saveTheGachaGems();
    updateGachaGems();
}

void QRVPopupRandomPack::checkBuyPack() {
    const Ref<PackLocalStoreProduct> pack = QRVRandomPack::getCurrentPackProduct();
    if (!pack) return;
    BuyingProgress::Instance()->BuyIAP(pack, TarvoAnalytics::EIAPOrigin::QRV,
                                       {this, [this, pack](BuyingProgress::Result result) {
                                            // Any other result leaves the popup open and records
                                            // nothing.
                                            if (result != BuyingProgress::Result::Purchased) return;
                                            QRVRandomPack::randomPackPurchased();
                                            const auto sharks = pack->Goods().Sharks();
                                            UIMenu_Main::onSharksBought({sharks.begin(), sharks.end()});
                                            closeAccepted();
                                        }});
}

void QRVPopupRandomPack::showClaimGems(const Handle<QRVRandomPack>& button) {
    randomPack = button;
    // The two modes share one view, so this one switches off the parts that only the selling mode
    // shows.
    noProducts->GetGameObject()->SetActive(false);
    gachaGems->SetActive(false);
    packContent->SetActive(false);
    content->SetActive(true);
    claimGems->SetActive(true);
    gemsAmount->SetText(Localization::instance()->Get(TextKey::xGems, QRVRandomPack::gems()));
}

void QRVPopupRandomPack::checkClaimGems() {
    if (randomPack) randomPack->claimGems();
    closeAccepted();
}

void QRVPopupRandomPack::closeAccepted() {
    if (const Handle<UIPopup> popup = ZQEAPI::getUIPopup(GetTransform())) popup->Close(ECloseAction::AcceptButton);
}

}  // namespace QRV
