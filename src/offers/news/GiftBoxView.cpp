/*
 * Fills a front-end box with a discounted shark's percent and remaining time. Start does the one
 * lookup of the discount, sets the labels, turns on one of three sprites and shows the root only
 * if a discount was found. Update then rewrites the timer until the discount ends or the shark is
 * no longer locked for play, and hides the root. The configuration lives in statics shared by all
 * instances and is read in Start, so it has to be loaded before then.
 */
#include "offers/news/GiftBoxView.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "services/device/PlatformUtils.h"

namespace {

constexpr std::string_view kTestGroupKey = "GiftBoxABTest";
constexpr int kPercent = 100;

}  // namespace

REGISTER(GiftBoxView) {
    FIELD(mRoot);
    FIELD(mPresentSprite);
    FIELD(mPiggyBankSprite);
    FIELD(mSharkSprite);
    FIELD(mTitleLabel);
    FIELD(mTimerLabel);
    MESSAGE(OnButtonPressed);
}

void GiftBoxView::LoadRemoteConfiguration(RemoteConfigManager& configuration) {
    // On a console the statics keep the values they already have.
    if (PlatformUtils::Instance().IsConsole) return;
    mIconToBeUsed = configuration.GetVariableString("GiftBox.IconToUse", mIconToBeUsed);
    mEnabled = configuration.GetVariableBoolean("GiftBox.Enabled", mEnabled);
}

void GiftBoxView::OnButtonPressed() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
}

void GiftBoxView::Start() {
    if (!mEnabled) return mRoot->SetActive(false);
    mSharkDiscount = SharkDiscountsManager::Instance()->FindSharkWithDiscount(false);
    std::string icon;
    if (mSharkDiscount) {
        mTimerLabel->SetText(Util::TimeLeftToString(mSharkDiscount->GetSecondsLeft()));
        mGiftType = EGiftType::SharkDiscount;
        mTitleLabel->SetText(Localization::instance()->Get("FE_SHOP_ITEM_PROMO_DISCOUNT", DiscountPercentText()));
        icon = "Shark";
    }
    // ShowIcon only turns sprites on, so all three are turned off first.
    for (const Handle<Image>& image : {mPresentSprite, mPiggyBankSprite, mSharkSprite}) {
        image->GetGameObject()->SetActive(false);
    }
    // A discount has already chosen "Shark", so the configured icon, and with it the A/B test,
    // comes into play only without one.
    if (icon.empty()) icon = mIconToBeUsed;
    if (icon == "abTesting") icon = IconOfTheTest();
    ShowIcon(icon);
    mRoot->SetActive(static_cast<bool>(mSharkDiscount));
}

std::string GiftBoxView::DiscountPercentText() const {
    const SharkProgress& progress = SharkStats::OfRoot()->GetStats(mSharkDiscount->sharkType)->m_progress;
    if (progress.buyLocked && mSharkDiscount->gemsDiscount > 0) {
        // The cast drops the fraction: a discount of 0.255 is shown as "25".
        return std::to_string(static_cast<int>(mSharkDiscount->gemsDiscount * kPercent));
    }
    if (progress.playLocked && mSharkDiscount->coinsDiscount > 0) {
        return std::to_string(static_cast<int>(mSharkDiscount->coinsDiscount * kPercent));
    }
    return "";
}

std::string GiftBoxView::IconOfTheTest() const {
    int group = Preferences::GetInt(kTestGroupKey, -1);
    // A stored group is zero or more, so the default of -1 marks a player who has none yet.
    const bool isNew = group < 0;
    if (isNew) {
        group = Random::Range(0, 2);
        Preferences::SetInt(kTestGroupKey, group);
    }
    if (!mABTestMetricSent) {
        // The flag is static, so a second box in the same process does not report again.
        mABTestMetricSent = true;
        TarvoAnalytics::ReportABTestExperiment("GiftBoxICON", group == 0 ? "GiftBox_Present" : "GiftBox_Pig", isNew,
                                               {});
    }
    return group == 0 ? "GiftBox" : "PiggyBank";
}

void GiftBoxView::ShowIcon(std::string_view icon) {
    // A name that matches none of the three leaves every sprite off.
    if (icon == "GiftBox") mPresentSprite->GetGameObject()->SetActive(true);
    if (icon == "PiggyBank") mPiggyBankSprite->GetGameObject()->SetActive(true);
    if (icon == "Shark") mSharkSprite->GetGameObject()->SetActive(true);
}

void GiftBoxView::Update() {
    // Start leaves the discount null when it finds none, and the lines below dereference it.
    if (!mSharkDiscount || !mRoot->ActiveSelf()) return;
    mTimerLabel->SetText(Util::TimeLeftToString(mSharkDiscount->GetSecondsLeft()));
    const SharkProgress& progress = SharkStats::OfRoot()->GetStats(mSharkDiscount->sharkType)->m_progress;
    if (!mSharkDiscount->IsAlive() || !progress.playLocked) mRoot->SetActive(false);
}
