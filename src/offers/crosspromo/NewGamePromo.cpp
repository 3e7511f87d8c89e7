/*
 * Chooses one game to advertise and shows its button while the internet can be reached. Remote
 * configuration fills static switches and per-promotion overrides; the first button to start
 * without a choice copies these into its own list and takes the first active id that qualifies.
 * The choice is static, so buttons that start later reuse it and only set up their picture and
 * label. From then on Update shows or hides the button as the connection comes and goes. Session
 * counts live in the preferences, by promotion id, and limit how often a game is offered.
 */
#include "offers/crosspromo/NewGamePromo.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DeviceQuality.h"
#include "services/platform/CountryLocator.h"

namespace {

constexpr float kReachabilityCheckSeconds = 2.5f;
constexpr const char* kSessions = "sessions";
constexpr const char* kInstallations = "installations";

const std::string& Country() { return CountryLocator::Instance()->GetCountry(); }

// Splits the comma-separated ids, trims them and drops blanks: "a, ,b" gives "a" and "b". The
// order is kept, and SetPromo treats it as the order of preference.
std::vector<std::string> PromoIds() {
    std::vector<std::string> ids;
    for (const std::string& id : Text::Split(NewGamePromo::mActivePromosIds, ',')) {
        if (std::string trimmed = Text::Trim(id); !trimmed.empty()) ids.push_back(std::move(trimmed));
    }
    return ids;
}

}  // namespace

REGISTER(NewGamePromo::Platform) {
    FIELD(enabled);
    FIELD(bundle);
    FIELD(shopURL);
}

REGISTER(NewGamePromo::Promo) {
    FIELD(id);
    FIELD(texturePath);
    FIELD(minDeviceType);
    FIELD(countriesAllowed);
    FIELD(maxSessions);
    FIELD(maxInstallations);
    FIELD(Google);
    FIELD(iOS);
    FIELD(Amazon);
}

REGISTER(NewGamePromo) {
    FIELD(m_buttonRoot);
    // The one field that may stay unset, hence the tests before the label is used.
    OPTIONAL_FIELD(m_adLabel);
    FIELD(m_rawImage);
    FIELD(m_allPromos);
    MESSAGE(OnButtonPress);
}

void NewGamePromo::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    // The first key wins when both are present; with neither, the current value stays.
    mEnabled = provider.HasVariable("NewGamePromo.Enabled")
                   ? provider.GetVariableBoolean("NewGamePromo.Enabled", mEnabled)
                   : provider.GetVariableBoolean("Biz.NewGameButton.Enabled", mEnabled);
    mShowAdLabel = provider.GetVariableBoolean("NewGamePromo.ShowAdLabel", mShowAdLabel);
    mActivePromosIds = provider.GetVariableString("NewGamePromo.ActivePromosIds", mActivePromosIds);

    bool lookUpCountry = false;
    if (provider.HasVariable("NewGamePromo.ActivePromosIdsByCountry")) {
        // Without a known country the general list of ids stays in force, and the lookup requested
        // at the end can serve a later load.
        if (Country().empty()) {
            lookUpCountry = true;
        } else {
            const Value byCountry = provider.GetVariableObject("NewGamePromo.ActivePromosIdsByCountry");
            for (const auto& [countries, ids] : byCountry.AsMap()) {
                // The key may name several countries and is searched as text, ignoring case:
                // "us,ca" matches the country "CA". The first matching entry ends the search.
                if (!Text::Contains(Text::ToUpper(countries), Text::ToUpper(Country()))) continue;
                // A null entry empties the list, which makes SetPromo give up: this is how a
                // country can be left without promotions.
                mActivePromosIds = ids.IsNull() ? "" : ids.ToString();
                break;
            }
        }
    }
    // Runs after the active ids are settled, because overrides are read for those ids only. The
    // maps are not cleared, so an override from an earlier load stays until a new value replaces
    // it.
    for (const std::string& id : PromoIds()) {
        const std::string prefix = Concat("NewGamePromo.", id, ".");
        if (provider.HasVariable(prefix + "CountriesAllowed")) {
            mCountriesAllowed[id] = provider.GetVariableString(prefix + "CountriesAllowed", "");
            lookUpCountry = true;
        }
        // Text that names no device type adds no override, and the promotion keeps its own
        // minimum.
        if (const auto type = TryParseEnum<PlatformUtils::DeviceType>(
                provider.GetVariableString(prefix + "MinDeviceType", ""), engine::Casing::Ignore)) {
            mMinDeviceType[id] = *type;
        }
        if (provider.HasVariable(prefix + "MaxSessions"))
            mMaxSessions[id] = provider.GetVariableInt(prefix + "MaxSessions", 0);
        if (provider.HasVariable(prefix + "MaxInstallations"))
            mMaxInstallations[id] = provider.GetVariableInt(prefix + "MaxInstallations", 0);
    }
    // Requested once, after the loop, however many promotions are limited to certain countries.
    if (lookUpCountry) CountryLocator::Instance()->FindCountry();
}

void NewGamePromo::Awake() {
    if (!mPromo) HideButton();
}

// Deactivates the whole object that carries this component, whereas HideButton switches off
// m_buttonRoot alone.
void NewGamePromo::OnEnable() { GetGameObject()->SetActive(false); }

void NewGamePromo::Start() {
    // With a choice already made, only the picture and label are set here; showing the button is
    // left to Update, at its next connection check.
    if (!mPromo) return SetPromo();
    m_rawImage->SetTexture(Resources::Load<Texture>(mPromo->texturePath));
    if (m_adLabel) m_adLabel->SetActive(mShowAdLabel);
}

void NewGamePromo::Update() {
    if (!mPromo) return;
    mTimer += Time::Delta();
    // The connection is polled about every 2.5 seconds instead of each frame, and the button is
    // touched only when its state has to change.
    if (mTimer <= kReachabilityCheckSeconds) return;
    mTimer = 0;
    const bool reachable = Tarvo::TarvoUtilities::InternetReachable();
    if (reachable && !IsButtonActive) ShowButton();
    if (!reachable && IsButtonActive) HideButton();
}

void NewGamePromo::SetPromo() {
    const PlatformUtils& platform = PlatformUtils::Instance();
    if (!mEnabled || platform.IsConsole || TarvoAnalytics::m_GameLoopCount < 1 || mActivePromosIds.empty() ||
        m_allPromos.empty()) {
        return;
    }
    // Must come before the search, since Qualifies reads the limits from the promotions and not
    // from the override maps.
    OverwriteDatasFromRemoteConfiguration();
    for (const std::string& id : PromoIds()) {
        const auto found =
            std::ranges::find_if(m_allPromos, [&](const Promo& promo) { return promo.id == id && Qualifies(promo); });
        if (found == m_allPromos.end()) continue;
        mPromo = *found;
        return ShowChosen();
    }
    // Reached when no promotion qualifies. Nothing is shown this time, but with the session counts
    // back at 0, a game that had used up its sessions can be chosen at the next attempt.
    // Installation counts are left as they are.
    for (const Promo& promo : m_allPromos) SetPersistentInt(promo.id, kSessions, 0);
}

bool NewGamePromo::Qualifies(const Promo& promo) const {
    if (!IsStoreAvailable(promo)) return false;
    // A promotion limited to certain countries is refused while the player's country is unknown.
    if (!promo.countriesAllowed.empty() &&
        (Country().empty() || !Text::Contains(Text::ToUpper(promo.countriesAllowed), Text::ToUpper(Country())))) {
        return false;
    }
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() < Tarvo::ToDeviceQuality(promo.minDeviceType)) {
        return false;
    }
    // With a limit of 3, stored counts of 0, 1 and 2 pass and 3 is refused. A limit below 1 skips
    // the check.
    if (promo.maxSessions >= 1 && GetPersistentInt(promo.id, kSessions) >= promo.maxSessions) return false;
    return promo.maxInstallations < 1 || GetPersistentInt(promo.id, kInstallations) < promo.maxInstallations;
}

void NewGamePromo::ShowChosen() {
    m_rawImage->SetTexture(Resources::Load<Texture>(mPromo->texturePath));
    // Offline, the picture is ready but the button stays hidden until Update finds a connection.
    if (Tarvo::TarvoUtilities::InternetReachable()) ShowButton();
}

void NewGamePromo::OverwriteDatasFromRemoteConfiguration() {
    for (Promo& promo : m_allPromos) {
        if (const auto found = mCountriesAllowed.find(promo.id); found != mCountriesAllowed.end())
            promo.countriesAllowed = found->second;
        if (const auto found = mMinDeviceType.find(promo.id); found != mMinDeviceType.end())
            promo.minDeviceType = found->second;
        if (const auto found = mMaxSessions.find(promo.id); found != mMaxSessions.end())
            promo.maxSessions = found->second;
        if (const auto found = mMaxInstallations.find(promo.id); found != mMaxInstallations.end())
            promo.maxInstallations = found->second;
    }
}

// Needs a chosen promotion, because the session count is stored under its id.
void NewGamePromo::ShowButton() {
    m_buttonRoot->SetActive(true);
    IsButtonActive = true;
    if (m_adLabel) m_adLabel->SetActive(mShowAdLabel);
    // The flag lets each component count one session at most, so a button that vanishes and
    // returns with the connection is not counted again.
    if (!std::exchange(mMaxSessionCountAlreadyIncremented, true)) {
        SetPersistentInt(mPromo->id, kSessions, GetPersistentInt(mPromo->id, kSessions) + 1);
    }
}

void NewGamePromo::HideButton() {
    m_buttonRoot->SetActive(false);
    IsButtonActive = false;
}

void NewGamePromo::RemovePromo() {
    if (!mPromo) return;
    HideButton();
    // Clears the shared choice, so Update does nothing on any button until SetPromo finds a new
    // one.
    mPromo.reset();
}

void NewGamePromo::OnButtonPress() {
    // Without a store address the press is neither reported nor acted on.
    if (!mPromo || GetStoreURL().empty()) return;
    TarvoAnalytics::ReportNewGameButtonClicked(mPromo->id);
    Browser::Open(GetStoreURL());
}

// Reads the same store entry that IsStoreAvailable tested when the promotion was chosen.
std::string NewGamePromo::GetStoreURL() { return mPromo ? mPromo->Google.shopURL : std::string(); }

int NewGamePromo::GetPersistentInt(std::string_view promoId, std::string_view key) {
    // The key joins the id and the counter's name, as in "NewGamePromo.SiblingGame.sessions", so
    // buttons that show the same game share its counters.
    return engine::Preferences::GetInt(Concat("NewGamePromo.", promoId, ".", key));
}

void NewGamePromo::SetPersistentInt(std::string_view promoId, std::string_view key, int value) {
    engine::Preferences::SetInt(Concat("NewGamePromo.", promoId, ".", key), value);
}
