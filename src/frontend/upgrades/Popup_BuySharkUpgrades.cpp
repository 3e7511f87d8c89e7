/*
 * Connects three attribute rows to one shark's saved levels and raises those levels by purchase or
 * by ad. Both routes end in ApplyUpgrade, which redraws the row and saves, but only the ad route
 * increments the level here. A third route, the one-key button, changes the record elsewhere and
 * then has the rows refreshed.
 */
#include "frontend/upgrades/Popup_BuySharkUpgrades.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/upgrades/EvolveAttribute.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/store/OneKeyFullButton.h"
#include "shop/buying/BuyingProgress.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

// Must stay ascending and without gaps: IsUpgradeType compares only with the first and last entry,
// and LevelOf and RowOf use the type as an array index in this same order.
constexpr std::array kTypes{Popup_BuySharkUpgrades::UPGRADE_TYPE_BITE, Popup_BuySharkUpgrades::UPGRADE_TYPE_SPEED,
                            Popup_BuySharkUpgrades::UPGRADE_TYPE_BOOST};

bool IsUpgradeType(int type) { return type >= kTypes.front() && type <= kTypes.back(); }

}  // namespace

REGISTER(Popup_BuySharkUpgrades) {
    FIELD(m_biteAttrib);
    FIELD(m_speedAttrib);
    FIELD(m_boostAttrib);
    MESSAGE(OnBuyUpgrade);
    MESSAGE(OnButton_WatchAD);
}

// Returns a reference into the shark's own record, so incrementing the result changes the progress
// that gets saved.
int& Popup_BuySharkUpgrades::LevelOf(int type) const {
    SharkProgress& progress = m_currentSharkStats->m_progress;
    return *std::array{&progress.biteLevel, &progress.speedLevel, &progress.boostLevel}[type];
}

Handle<EvolveAttribute> Popup_BuySharkUpgrades::RowOf(int type) const {
    return std::array{m_biteAttrib, m_speedAttrib, m_boostAttrib}[type];
}

bool Popup_BuySharkUpgrades::IsAtMaximum(int type) const {
    return LevelOf(type) >= std::ssize(m_currentSharkStats->costPerLevel());
}

void Popup_BuySharkUpgrades::Setup(SharkType sharkType) {
    m_currentShark = sharkType;
    m_currentSharkStats = SharkStats::OfRoot()->GetStats(sharkType);
    for (const int type : kTypes) {
        // The row needs its record before SetProgress can count the levels.
        RowOf(type)->Setup(m_currentSharkStats);
        RowOf(type)->SetProgress(LevelOf(type));
        ShowCost(type);
    }
    TarvoAnalytics::ReportTopUpFunnelStart(true);
    AddOneKeyFullButton();
}

// The current level is the index of the next price: at level 2, entry 2 pays for level 3. At the
// maximum there is no such entry, and the row keeps its maximum text.
void Popup_BuySharkUpgrades::ShowCost(int type) {
    if (!IsAtMaximum(type)) RowOf(type)->SetCost(m_currentSharkStats->costPerLevel().at(LevelOf(type)));
}

void Popup_BuySharkUpgrades::AddOneKeyFullButton() {
    oneKeyFullButton = QRV::OneKeyFullButton::create(mPopupContent->GetTransform(), m_currentSharkStats,
                                                     {this, &Popup_BuySharkUpgrades::OnOneKeyFullBought});
    if (!oneKeyFullButton) return;
    btnOK = Util::FindSubObjectTransform(mPopupContent, "BtnOk");
    // The new button is placed from OK's old position, so this precedes the move of OK. With OK at
    // x 0, they end at -150 and 150.
    oneKeyFullButton->GetTransform()->SetLocalPosition(btnOK->LocalPosition() - spacing);
    btnOK->SetLocalPosition(btnOK->LocalPosition() + spacing);
}

void Popup_BuySharkUpgrades::OnOneKeyFullBought() {
    for (const int type : kTypes) {
        RowOf(type)->SetProgress(LevelOf(type));
        ShowCost(type);
    }
    hideOneKeyFullButton();
}

void Popup_BuySharkUpgrades::hideOneKeyFullButton() {
    // OK moves back only when `hide` returns true; an unconditional shift would push it further
    // left on each call.
    if (oneKeyFullButton && oneKeyFullButton->hide()) btnOK->SetLocalPosition(btnOK->LocalPosition() - spacing);
}

void Popup_BuySharkUpgrades::OnBuyUpgrade(int type) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    // The level is not raised here, so ApplyUpgrade relies on the purchase having raised it before
    // the answer arrives.
    const auto onAnswer = [this, type](bool bought) {
        if (!bought) return;
        ApplyUpgrade(type);
        hideOneKeyFullButton();
    };
    BuyingProgress::Instance()->BuySharkUpgrade(m_currentShark, type, {this, onAnswer});
}

void Popup_BuySharkUpgrades::WatchAd(int type, bool reportsErrors) {
    if (Rozu::ShouldIgnoreButtonClick() || (IsUpgradeType(type) && IsAtMaximum(type))) return;
    const auto onResult = [this, type, reportsErrors](const AdResult& result) {
        GUIRoot::Instance()->SetSpinner(false);
        if (result.Type == AdResultType::Success) {
            // The maximum is checked again because the level may have risen while the ad was
            // playing. A type outside the three raises nothing, yet the game is still saved.
            if (IsUpgradeType(type) && !IsAtMaximum(type)) ++LevelOf(type);
            ApplyUpgrade(type);
        } else if (result.Type == AdResultType::Failure || (reportsErrors && result.Type == AdResultType::Error)) {
            PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed();
        }
    };
    GUIRoot::Instance()->SetSpinner(true);
    VideoAdsManager::Instance()->ShowAd(AdLocationName::SharkUpgrade, {this, onResult});
}

void Popup_BuySharkUpgrades::ApplyUpgrade(int type) {
    if (IsUpgradeType(type)) {
        RowOf(type)->SetNextUpgrade(LevelOf(type));
        ShowCost(type);
    }
    Rozu::SaveGame(false);
}
