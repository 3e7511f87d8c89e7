/*
 * Decides whether blood may be shown, from the player's country and age. The native location is
 * checked first, and only if it is not listed is CountryLocator asked, which answers through a
 * callback. A list from ApplyRemoteConfig counts only for checks made after it, so it should come
 * before Init.
 */
#include "app/progress/MiscManager.h"

#include <algorithm>

#include "analytics/consent/AgeGateManager.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Text.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/platform/CountryLocator.h"

void MiscManager::Init() { CheckToDisableBlood(); }

void MiscManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    const std::string countries = provider.GetVariableString("Misc.CountriesToDisableBlood", "");
    if (!countries.empty()) mCountriesWithNoBlood = Text::Split(countries, ',');
}

bool MiscManager::IsCountryWithNoBlood(std::string_view countryCode) const {
    const auto matches = [countryCode](const std::string& entry) { return Text::EqualsIgnoreCase(entry, countryCode); };
    return std::ranges::any_of(mCountriesWithNoBlood, matches);
}

// The country's verdict is stored, while the age is asked again on each call.
bool MiscManager::IsBloodAllowed() const { return mBloodAllowed && AgeGateManager::Instance()->IsUserAnAdult(); }

void MiscManager::CheckToDisableBlood() {
    if (IsCountryWithNoBlood(TarvoNativeBinding::GetUserLocation())) {
        mBloodAllowed = false;
        return;
    }
    const auto onCountryFound = [this](bool success, const std::string& country) {
        if (success && IsCountryWithNoBlood(country)) mBloodAllowed = false;
    };
    CountryLocator::Instance()->FindCountry(false, {this, onCountryFound});
}
