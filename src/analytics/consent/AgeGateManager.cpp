/*
 * Keeps the player's age, country, accepted terms revision and consent ticks in memory and mirrors
 * them in Preferences. InitializeAndStart restores them, starts a country lookup and requests ad
 * consent with the child flag. AskUserAgeAsync picks a layout and shows the popup; its close
 * callback goes through OnAgeAnswered, which stores the answer and requests consent again, and
 * listeners of OnAgeReported are told last. Child checks use either the cached mUserIsAChild or a
 * fresh test of mAge, and the two can differ while no age is known.
 */
#include "analytics/consent/AgeGateManager.h"

#include <algorithm>

#include "app/config/LegalSite.h"
#include "app/localization/Localization.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/popups/Popup_AgeGate.h"
#include "offers/ads/VideoAdsManager.h"
#include "services/consent/UserMessagingPlatformManager.h"
#include "services/device/PlatformUtils.h"
#include "services/platform/CountryLocator.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr const char* kCountry = "AgeGate.country";
constexpr const char* kAge = "AgeGate.age";
constexpr const char* kAgeSetAt = "AgeGate.ageSetAt";
constexpr const char* kLegalTermsRevision = "AgeGate.legalTermsRev";
constexpr const char* kConfirmDone = "AgeGate.ConfirmDone";
constexpr const char* kInABTest = "AgeGate.InABTest";
constexpr const char* kLayout = "AgeGate.Layout";
constexpr const char* kAnalyticsTick = "AgeGate.GDPR_Tick1";
constexpr const char* kMarketingTick = "AgeGate.GDPR_Tick2";

constexpr std::string_view mEuropeCountries[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                 "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                                 "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

}  // namespace

std::string AgeGateManager::URL_LEGAL_DOCS() { return kLegalSite.Text(); }

AgeGateManager* AgeGateManager::Instance() {
    if (!mIntance) mIntance = new AgeGateManager();
    return mIntance;
}

void AgeGateManager::InitializeAndStart() {
    if (std::exchange(mInitialized, true)) return;
    // The load comes first because the consent request reads the child flag, and because a country
    // found by the lookup must not be overwritten by the stored one.
    LoadData();
    CountryLocator::Instance()->FindCountry(/*discardCachedCountry=*/true, {this, &AgeGateManager::OnCountryFound});
    RequestConsent();
}

void AgeGateManager::OnCountryFound(bool success, const std::string& country) {
    if (!success) return;
    mCountry = country;
    SaveData();
}

void AgeGateManager::RequestConsent() const {
    if (!VideoAdsManager::Instance()->IsAvailableForThisPlatform()) return;
    Tarvo::TaskExtensions::FireAndForget(
        UserMessagingPlatformManager::Instance()->RequestConsentUmpAsync(IsUserAChild()));
}

void AgeGateManager::LoadData() {
    LoadDataTarvo();
    // With no age stored, mAge is -1, and -1 <= 15 would make the player a child. Clearing the
    // flag makes the player an adult until OnAgeSet runs.
    mUserIsAChild = false;
}

void AgeGateManager::LoadDataTarvo() {
    mAge = Preferences::GetInt(kAge, mAge);
    mAgeSetAt = Preferences::GetInt(kAgeSetAt, mAgeSetAt);
    mCountry = Preferences::GetString(kCountry, mCountry);
    mlegalTermsRevision = Preferences::GetInt(kLegalTermsRevision);
    mConfirmPopupDone = Preferences::GetInt(kConfirmDone) != 0;
    mInABTest = Preferences::GetInt(kInABTest) != 0;
    mLayout = ELayout{Preferences::GetInt(kLayout)};
    // In a European layout, an age without a finished popup is dropped, so
    // IsUserAgeQueryCompletedTarvo stays false. This must precede the child test at the end, which
    // reads mAge.
    if (mLayout != ELayout::NonEurope && !mConfirmPopupDone) mAge = -1;
    AnalyticsTickState = Preferences::GetInt(kAnalyticsTick, 1) != 0;
    MarketingTickState = Preferences::GetInt(kMarketingTick, 1) != 0;
    mUserIsAChild = IsThisAgeAChild(mAge);
}

void AgeGateManager::SaveData() const {
    Preferences::SetString(kCountry, mCountry);
    Preferences::SetInt(kAge, mAge);
    Preferences::SetInt(kAgeSetAt, mAgeSetAt);
    Preferences::SetInt(kLegalTermsRevision, mlegalTermsRevision);
    Preferences::SetInt(kConfirmDone, mConfirmPopupDone);
    Preferences::SetInt(kInABTest, mInABTest);
    Preferences::SetInt(kLayout, static_cast<int>(mLayout));
    Preferences::SetInt(kAnalyticsTick, AnalyticsTickState);
    Preferences::SetInt(kMarketingTick, MarketingTickState);
    Preferences::Save();
}

// A later SaveData writes the values still in memory back under the deleted keys.
void AgeGateManager::DEV_Reset(EReset reset) {
    std::vector<const char*> keys;
    if (reset == EReset::ALL)
        keys = {kLegalTermsRevision, kConfirmDone, kInABTest, kLayout, kAnalyticsTick, kMarketingTick};
    if (reset == EReset::ALL || reset == EReset::AGE) keys.insert(keys.end(), {kAge, kAgeSetAt});
    if (reset == EReset::ALL || reset == EReset::COUNTRY) keys.push_back(kCountry);
    for (const char* key : keys) Preferences::DeleteKey(key);
}

bool AgeGateManager::IsUserAgeQueryCompletedTarvo() const {
    // Raising LEGAL_TERMS_REVISION makes answers stored under a lower revision count as
    // incomplete.
    return mAge >= 0 && mlegalTermsRevision >= LEGAL_TERMS_REVISION &&
           (mLayout == ELayout::NonEurope || mConfirmPopupDone);
}

bool AgeGateManager::IsUserAChild(EngineName engineName, EngineParam engineParam) const {
    if (mAge == 0) {
        ZQ::AgeGate.Error("The Game is asking for User Age before it was set!");
        return false;
    }
    // StoreFeature, and Analytics together with Ovrix, get false even for a child; other pairs get
    // the flag.
    const bool isTelemetry = engineName == EngineName::Analytics && engineParam == EngineParam::Ovrix;
    return mUserIsAChild && engineName != EngineName::StoreFeature && !isTelemetry;
}

bool AgeGateManager::AreCurrencyDiscountLabelsAllowed() const {
    // With a known country, only a child in DE is refused. Without one the age itself decides, so
    // an unset age of -1 is refused as well.
    return IsCountryLocated() ? !(mCountry == "DE" && mUserIsAChild) : !IsThisAgeAChild(mAge);
}

void AgeGateManager::OnAgeSet(int age) {
    mAge = age;
    mAgeSetAt = (DateTime::UtcNow() - DateTime::UnixEpoch()).Days();
    mUserIsAChild = IsThisAgeAChild(age);
    if (mUserIsAChild) AnalyticsTickState = MarketingTickState = false;
}

bool AgeGateManager::IsEuropeanCountry(std::string_view country) {
    // Codes must match exactly, in upper case. An empty code gives false here, whereas
    // ChooseLayout treats an unknown country as European.
    return std::ranges::count(mEuropeCountries, country) > 0;
}

void AgeGateManager::ChooseLayout() {
    const bool european = Tarvo::BuildPlatform::IsIosAndNotEditor() || !IsCountryLocated() ||
                          std::ranges::count(mEuropeCountries, mCountry) > 0;
    mLayout = european ? ELayout::EuropeV1 : ELayout::NonEurope;
    // European layouts start with both ticks off, even if the stored ones were on. Nothing is
    // saved at this point.
    if (european) AnalyticsTickState = MarketingTickState = false;
}

Task<> AgeGateManager::AskUserAgeAsync() {
    ChooseLayout();
    const EPopupType kind = mLayout == ELayout::NonEurope ? EPopupType::AgeGate : EPopupType::AgeGate_Europe;
    const Ref<Popup_AgeGate> popup = PopupManager::Instance()->GetPopup<Popup_AgeGate>(kind).Lock();
    const CompletionSource<> answered;
    popup->Setup(mAge, PlatformUtils::Instance().IsConsole);
    // The popup is kept in memory by this task, which waits for the callback.
    popup->ShowPopup({this, [this, slider = popup.Get(), answered](ECloseAction) {
                          // Any way of closing the popup counts as an answer. The data is stored
                          // before the task is released, so OnAgeReported listeners see the new
                          // state.
                          OnAgeAnswered(slider->GetCurrentAge());
                          answered.TrySetResult();
                      }});
    co_await answered.GetTask();
    OnAgeReported();
}

void AgeGateManager::OnAgeAnswered(int ageOnSlider) {
    mlegalTermsRevision = LEGAL_TERMS_REVISION;
    // Only an unset age (-1 or 0) is taken from the slider: a stored 30 stays 30 when the slider
    // says 12.
    if (mAge < 1) OnAgeSet(ageOnSlider);
    mConfirmPopupDone = true;
    SaveData();
    RequestConsent();
}

std::string AgeGateManager::GetLegalText(const std::string& folderName) {
    // Tries the current language, then English, for example Languages/EULA/English. The result is
    // empty when neither asset loads.
    for (const std::string& language : {Localization::instance()->CurrentLanguage(), std::string("English")}) {
        if (language.empty()) continue;
        if (const auto asset = Resources::Load<TextAsset>("Languages/" + folderName + "/" + language))
            return asset->text;
    }
    return {};
}
