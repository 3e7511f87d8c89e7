/*
 * Shows one attribute's level as text and as two circles, together with its price or a maximum
 * notice. Setup has to come first, because the number of levels is read from the shark's record.
 * SetNextUpgrade adds the animated percentage and then passes through SetProgress.
 */
#include "frontend/upgrades/EvolveAttribute.h"

#include "app/catalog/SharkRecord.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/popups/PopupTexts.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/shell/widgets/Tween.h"
#include "shop/currency/AffordablePrice.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {
constexpr int kLevelsPerCircle = 5;
}

REGISTER(EvolveAttribute) {
    FIELD(m_txtProgress);
    OPTIONAL_FIELD(m_percentage);
    FIELD(m_btnPay);
    FIELD(m_btnAD);
    FIELD(m_priceLabel);
    FIELD(m_priceIcon);
    FIELD(m_imgCircleNormal);
    FIELD(m_imgCircleEvolved);
}

// The two tweens are told apart by component order alone: position first, colour second. With
// fewer than two, `at` throws.
void EvolveAttribute::Awake() {
    if (m_percentage) {
        const std::vector<Handle<QRV::Tween>> effects = m_percentage->GetComponents<QRV::Tween>();
        m_posTween = effects.at(0);
        m_colorTween = effects.at(1);
        m_percentage->GetGameObject()->SetActive(false);
    }
    m_imgCircleNormal->SetFillAmount(0);
    m_imgCircleEvolved->SetFillAmount(0);
}

int EvolveAttribute::LevelCount() const { return static_cast<int>(m_currentSharkStats->costPerLevel().size()); }

void EvolveAttribute::Setup(Ref<SharkRecord> shark) {
    m_currentSharkStats = std::move(shark);
    // Ads replace payment only if the platform supports them, the player is not ad-free and
    // upgrades by ad are switched on. Exactly one button ends up active.
    const bool byAd = VideoAdsManager::Instance()->IsAvailableForThisPlatform() &&
                      !GameProgress::BizLogic::IsAdsFree() && GameProgress::BizLogic::m_sharkUpgradesUsingADS;
    m_btnAD->GetGameObject()->SetActive(byAd);
    m_btnPay->GetGameObject()->SetActive(!byAd);
}

void EvolveAttribute::SetCost(int amount) {
    m_priceLabel->SetText(PopupTexts::Amount(amount));
    AffordablePrice::Watch(m_priceLabel, amount, false);
}

void EvolveAttribute::SetProgress(int level) {
    m_txtProgress->SetText(Concat(level, "/", LevelCount()));
    // The last level replaces the price and stops the watch that SetCost began, so SetCost should
    // not follow at the maximum.
    if (level == LevelCount()) {
        m_btnPay->RenderAs_Disabled();
        m_btnAD->RenderAs_Disabled();
        m_priceLabel->SetText(PopupTexts::Localized("FE_UPGRADE_MAXIMUM"));
        AffordablePrice::Forget(m_priceLabel);
        m_priceIcon->GetGameObject()->SetActive(false);
    }
    // Level 3 fills 0.6 of the first circle. Level 7 of 10 gives 1.4, of which the second circle
    // takes 0.4; only a shark with exactly ten levels uses it.
    const float circles = static_cast<float>(level) / kLevelsPerCircle;
    m_imgCircleNormal->SetFillAmount(circles);
    if (LevelCount() == 2 * kLevelsPerCircle && level > kLevelsPerCircle)
        m_imgCircleEvolved->SetFillAmount(circles - 1);
}

void EvolveAttribute::SetNextUpgrade(int level) {
    // Whole-number division rounds down, so level 1 of 3 shows +33%. A shark without levels shows
    // 0 instead of dividing by zero.
    m_percentage->SetText(Concat("+", LevelCount() == 0 ? 0 : level * 100 / LevelCount(), "%"));
    m_percentage->GetGameObject()->SetActive(true);
    m_colorTween->Play();
    m_posTween->Play();
    SetProgress(level);
}
