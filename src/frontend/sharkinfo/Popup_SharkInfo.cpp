/*
 * Fills a popup with one shark's facts and, in buying mode, drives its purchase through
 * BuyingProgress. SetShark is the entry point: it loads the record that the other steps read,
 * marks evolutions, fills the basic or the special panel, and then either hands over to ShowOffer
 * or shrinks the popup to plain information. The coin and gem buttons meet in BuyShark, which may
 * answer with a notice instead of a purchase, while the ads button runs a coroutine. Purchases by
 * either path report to OnSharkBought, which closes the popup on success.
 */
#include "frontend/sharkinfo/Popup_SharkInfo.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "frontend/popups/PopupTexts.h"
#include "frontend/sharkinfo/SharkPrices.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/discounts/SharkDiscountView.h"
#include "run/state/GameStats.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/AffordablePrice.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"

using namespace PopupTexts;

namespace {

// The layout without the box that skips the confirmation.
constexpr float kShortHeight = 791;
constexpr Vector2 kShortPanelPosition{-30, -39};
constexpr Vector2 kShortButtonsPosition{-30, 400};

// A shark with a power text needs a row here; PowerOf finds it by a linear search.
constexpr std::pair<SharkType, const char*> kPowerKeys[] = {
    {SharkType::horror, "FE_POPUP_SHARKINFOLAB_SHARKPOWER"},
    {SharkType::ice, "FE_POPUP_SHARKINFOLAB_ICESHARKPOWER"},
    {SharkType::robo, "FE_POPUP_SHARKINFOLAB_ROBOSHARKPOWER"},
    {SharkType::pyro, "FE_POPUP_SHARKINFOLAB_PYROSHARKPOWER"},
    {SharkType::narwhal, "FE_POPUP_SHARKINFOLAB_NARWHALSHARKPOWER"},
    {SharkType::ghost, "FE_POPUP_SHARKINFOLAB_GHOSTSHARKPOWER"},
    {SharkType::vodorivovu, "FE_POPUP_SHARKINFOLAB_VODORIVOVUPOWER"},
    {SharkType::wereshark, "FE_POPUP_SHARKINFOLAB_WERESHARKPOWER"},
    {SharkType::cookieCutter, "FE_POPUP_SHARKINFOLAB_COOKIECUTTERPOWER"},
    {SharkType::hyppocampus, "TID_SHARK_POWER_HERDHORSES_NAME"},
};

std::string PowerOf(SharkType shark) {
    for (const auto& [owner, key] : kPowerKeys) {
        if (owner == shark) return Localized(key);
    }
    // A shark without a row gets an empty text, which blanks the power label rather than leaving
    // old words in it.
    return {};
}

}  // namespace

REGISTER(Popup_SharkInfo::InfoPanel) {
    FIELD(m_sharkName);
    FIELD(m_description);
    FIELD(m_sharkImage);
    OPTIONAL_FIELD(m_eat0);
    OPTIONAL_FIELD(m_eat1);
    OPTIONAL_FIELD(m_noEatsText);
    FIELD(m_depthValue);
    FIELD(m_sizeValue);
    FIELD(m_healthValue);
    OPTIONAL_FIELD(m_specialSharkPowerLabel);
}

REGISTER(Popup_SharkInfo) {
    FIELD(m_evolvedIcon);
    FIELD(m_normalIcon);
    FIELD(m_evolveGlow);
    FIELD(m_textAndMore);
    FIELD(m_infoPanel);
    FIELD(m_infoPanelSpecial);
    FIELD(m_panelBasicSharks);
    FIELD(m_panelSpecialSharks);
    FIELD(m_cornerIcon);
    FIELD(m_okButton);
    FIELD(m_buyArea);
    FIELD(m_coinsButton);
    FIELD(m_gemsButton);
    FIELD(m_adsButton);
    FIELD(m_coinsLabel);
    FIELD(m_gemsLabel);
    FIELD(m_discountViewCoins);
    FIELD(m_discountViewGems);
    FIELD(m_dontAskAgainBox);
    FIELD(m_checkBoxTick);
    MESSAGE(OnButton_BuyWithCoins);
    MESSAGE(OnButton_BuyWithGems);
    MESSAGE(OnButton_BuyWithAds);
    MESSAGE(OnCheckBox_Clicked);
}

void Popup_SharkInfo::SetShark(SharkType sharkType, Ref<SharkDiscount> discount, bool isBuying, bool useGems,
                               bool fromOffers) {
    m_sharkType = sharkType;
    m_sharkTypeStats = SharkStats::OfRoot()->GetStats(sharkType);
    // This needs the record loaded just above, and it has to run before ShowOffer, which reads
    // both m_isEvolution and the lock that it may clear.
    ShowEvolutionMarks();
    m_sharkDiscount = std::move(discount);
    m_isBuying = isBuying;
    m_useGems = useGems;
    m_cornerIcon->SetSprite(Resources::Load<Sprite>(Concat("Textures/SharkIcons/IC_ingame_shark_", sharkType)));

    const bool basic = SharkStats::IsBasicShark(sharkType);
    m_panelBasicSharks->SetActive(basic);
    m_panelSpecialSharks->SetActive(!basic);
    SetupPanel(basic ? m_infoPanel : m_infoPanelSpecial);

    if (fromOffers) {
        m_okButton->SetActive(false);
    } else {
        SetButtonSelectedForJoystick(m_gemsButton->GetGameObject());
    }
    // In buying mode ShowOffer takes over the layout and the focus; the lines below serve only the
    // plain information view.
    if (m_isBuying) return ShowOffer();

    m_buyArea->SetActive(false);
    Shorten(basic ? m_panelBasicSharks : m_panelSpecialSharks, m_okButton);
    mPopupRoot->SetAnchoredPosition(kZero2);
    SetButtonSelectedForJoystick(m_okButton);
}

void Popup_SharkInfo::ShowEvolutionMarks() {
    m_isEvolution = m_sharkTypeStats->isEvolution();
    if (m_isEvolution) {
        m_evolvedIcon->SetActive(true);
        m_normalIcon->SetActive(false);
        // This writes into the shark's record, not into a copy held by the popup, so ShowOffer
        // then sees an evolution as unlocked. The coin ladder therefore does not hold evolutions
        // back.
        m_sharkTypeStats->m_progress.buyLocked = false;
    }
    m_evolveGlow->SetActive(m_isEvolution);
    m_textAndMore->SetActive(m_isEvolution);
}

// The confirmation box is hidden here, so the root gets the smaller height and the panel and the
// buttons move to the positions that fit it. The caller passes whichever button group is on show:
// the OK button for information, the buy area for an evolution.
void Popup_SharkInfo::Shorten(const Handle<GameObject>& panel, const Handle<GameObject>& buttons) {
    m_dontAskAgainBox->SetActive(false);
    mPopupRoot->SetSize(kVertical, kShortHeight);
    RectTransform::Require(*panel)->SetAnchoredPosition(kShortPanelPosition);
    RectTransform::Require(*buttons)->SetAnchoredPosition(kShortButtonsPosition);
}

void Popup_SharkInfo::ShowOffer() {
    m_okButton->SetActive(false);
    m_discountViewCoins->Setup(m_sharkDiscount, /*showGems=*/false);
    m_discountViewGems->Setup(m_sharkDiscount, /*showGems=*/true);
    // Both labels and both button choices below use this one discounted price, so what is shown
    // and what is hidden agree.
    const SharkPrices price(*m_sharkTypeStats, m_sharkDiscount);
    m_gemsLabel->SetText(Amount(price.gems));
    m_coinsLabel->SetText(Amount(price.coins));
    AffordablePrice::Watch(m_gemsLabel, price.gems, true);
    AffordablePrice::Watch(m_coinsLabel, price.coins, false);
    m_checkBoxTick->SetActive(BuyingProgress::m_dontAskConfirmBuy);

    const bool buyLocked = m_sharkTypeStats->m_progress.buyLocked;
    // The lock changes the look of the button here; BuyShark tests the lock again when coins are
    // chosen and explains what is missing.
    if (buyLocked) m_coinsButton->RenderAs_Disabled();
    // An evolution goes by its price alone: with 0 gems the focus lands on coins, whatever
    // m_useGems says. For other sharks a lock sends the focus to gems, because gems can buy past
    // it, and otherwise the caller's wish decides.
    const bool prefersGems = m_isEvolution ? price.gems > 0 : buyLocked || m_useGems;
    SetButtonSelectedForJoystick((prefersGems ? m_gemsButton : m_coinsButton)->GetGameObject());
    if (m_isEvolution) {
        // Only an evolution can lose its gem button here, whereas the coin button below is hidden
        // for any shark whose coin price is 0.
        m_gemsButton->GetGameObject()->SetActive(price.gems > 0);
        Shorten(m_panelBasicSharks, m_buyArea);
    }
    m_coinsButton->GetGameObject()->SetActive(price.coins > 0);
}

void Popup_SharkInfo::SetupPanel(const InfoPanel& panel) { SetupPanelTarvo(panel, Localized("GAME_UNIT_DISTANCE")); }

// Depth and size share the one unit text, which is appended without a space: a depth of 120 with
// the unit "m" reads "120m".
void Popup_SharkInfo::SetupPanelTarvo(const InfoPanel& panel, const std::string& distanceUnit) {
    const SharkRecord& shark = *m_sharkTypeStats;
    panel.m_sharkName->SetText(shark.LocalisedName());
    panel.m_sharkImage->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(m_sharkType));
    panel.m_depthValue->SetText(Concat(shark.healthDrainDepthMax(), distanceUnit));
    panel.m_sizeValue->SetText(Concat(shark.sizeMetresMax(), distanceUnit));
    panel.m_healthValue->SetText(ToText(shark.healthMax()));
    panel.m_description->SetText(shark.LocalisedDescription());
    ShowPrey(panel);
    if (panel.m_specialSharkPowerLabel) panel.m_specialSharkPowerLabel->SetText(PowerOf(m_sharkType));
}

void Popup_SharkInfo::ShowPrey(const InfoPanel& panel) {
    const std::vector<std::string>& prey = m_sharkTypeStats->eatIconsName();
    // The text for a shark without prey and the pictures are switched on every call, so a panel
    // filled a second time keeps nothing from the shark before.
    if (panel.m_noEatsText) panel.m_noEatsText->SetActive(prey.empty());
    const std::array pictures{panel.m_eat0, panel.m_eat1};
    for (size_t index = 0; index < pictures.size(); ++index) {
        if (!pictures[index]) continue;
        // With one prey name the first picture shows and the second is hidden. Names past the
        // second are not shown, as there are just two pictures.
        pictures[index]->GetGameObject()->SetActive(index < prey.size());
        if (index < prey.size()) {
            pictures[index]->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetByIconName(prey[index]));
        }
    }
}

void Popup_SharkInfo::BuyShark(bool useGems) {
    const Action<bool> onAnswer{this, &Popup_SharkInfo::OnSharkBought};
    // Evolutions leave before the score and ladder checks, and take no choice of currency.
    if (m_isEvolution) return BuyingProgress::Instance()->BuyEvolvedShark(m_sharkType, m_sharkDiscount, onAnswer);

    const bool special = SharkStats::IsNoveltyShark(m_sharkType);
    const int scoreNeeded = m_sharkTypeStats->UnlockSpecialSharkAtScore();
    // A novelty shark bought with coins needs a high enough best score: if 5000 is needed, 4999
    // brings the notice and 5000 goes on to the purchase. Gems skip this check.
    if (special && !useGems && Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore) < scoreNeeded) {
        PopupManager::Instance()->ShowNotification(
            Format(Localized("TID_UNLOCK_GET_SHARK_SCORE"), Amount(scoreNeeded)));
    } else if (useGems || special || !m_sharkTypeStats->m_progress.buyLocked) {
        // Gems and novelty sharks pass the ladder lock; a basic shark for coins gets here only
        // when its lock is off.
        BuyingProgress::Instance()->BuyShark(m_sharkType, m_sharkDiscount, onAnswer, useGems);
    } else {
        const std::span order(SharkStats::OfRoot()->m_basicSharksOrder());
        // A negative index, for a shark that is not in the order, becomes 0 and gives an empty
        // span. A shark at index 3 gives the three before it, at 0 to 2.
        const size_t sharksBefore = std::max(SharkStats::indexOfBasicSharksOrder(m_sharkType), 0);
        PopupManager::Instance()->ShowNotification(LockedNotice(order.first(sharksBefore)));
    }
}

// Walks back from the nearest earlier shark, gathering evolutions until it has also taken the
// first shark that is not one. For the order A, B, B1, B2, where B1 and B2 are evolutions, it
// gathers B2, B1, B and leaves A out.
std::string Popup_SharkInfo::LockedNotice(std::span<const SharkType> sharksBefore) {
    std::vector<std::string> names;
    for (auto type = sharksBefore.rbegin(); type != sharksBefore.rend(); ++type) {
        const Ref<SharkRecord> shark = SharkStats::OfRoot()->GetStats(*type);
        names.push_back(shark->LocalisedShortName());
        if (!shark->isEvolution()) break;
    }
    // With no shark before, or with just one name gathered, there is no list to join, so the
    // general text is used.
    if (names.size() < 2) return Localized("TID_LEVELUP_PREVIOUS_SHARK");

    // The last name fills its own place in the text: B2, B1, B becomes "B2, B1" and "B".
    const std::string last = names.back();
    names.pop_back();
    return Format(Localized("TID_LEVELUP_PREVIOUS_SHARK_EVOLUTIONS"), Text::Join(", ", names), last);
}

void Popup_SharkInfo::OnButton_BuyWithAds() { FireAndForget(BuyWithAdsAsync()); }

Task<> Popup_SharkInfo::BuyWithAdsAsync() {
    const bool bought = co_await BuyingProgress::Instance()->BuySharkWithAdsAsync(m_sharkType);
    // The popup may be destroyed while the ad purchase is awaited, so its members must not be used
    // before this check.
    if (!IsDestroyed()) OnSharkBought(bought);
}

void Popup_SharkInfo::OnSharkBought(bool bought) {
    if (!bought) return;
    Close(ECloseAction::AcceptButton);
    if (!m_isEvolution) Tarvo::LiveEventsManager::Instance()->mTryToFindEvent = true;
}

void Popup_SharkInfo::OnCheckBox_Clicked() {
    // The flag is static in BuyingProgress, so the choice outlives this popup, and it is saved at
    // once.
    BuyingProgress::m_dontAskConfirmBuy = !BuyingProgress::m_dontAskConfirmBuy;
    m_checkBoxTick->SetActive(BuyingProgress::m_dontAskConfirmBuy);
    Rozu::SaveGame();
}
