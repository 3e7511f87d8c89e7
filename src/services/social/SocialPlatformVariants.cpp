/*
 * Implements the Game Center, GameCircle and debug platforms and derives the stores' achievement
 * ids from the shared table of game ids. The Apple class answers its requests at once with a
 * failure. The Amazon class parks a callback until one of its On... events takes it out and runs
 * it. The debug class does sign in, with a user id kept in the preferences, and its credentials
 * request goes through that same login.
 */
#include "services/social/SocialPlatformVariants.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "app/boot/Rozu.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "services/social/AchievementIds.h"
#include "ui/framework/Debug_Popup_AskUserToLogin.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/PopupManager.h"

namespace {

// One key for every kind of debug platform; Login reads and writes it, Logout blanks it.
constexpr std::string_view kDebugUserKey = "DEV_SocialUserID";
// In the current spelling of the ids, since StoreIdMap compares them with `current` and not with
// the stored form.
constexpr std::array<std::string_view, 9> kAppleGroupIds{
    "MS_BYSTANDERS_NAME",  "MS_MEGA_JELLY_NAME", "MS_MEGA_MINES_NAME",  "MS_PARAGLIDERS_NAME", "MS_HARPOON_NAME",
    "MS_FLYING_FISH_NAME", "MS_MEGA_BOATS_NAME", "MS_MEGA_SUNKEN_NAME", "MS_POINTS_6_NAME"};

/// The product id that the stores know an achievement by: "MS_TROPICAL_NAME" is "gulpy_tropical".
std::string StoreAchievementId(std::string_view id) {
    std::string_view core = id;
    // The cuts are made by length, without a check of the text. An id therefore has to start with
    // "MS_" and end with "_NAME": "MS_MEGA_JELLY_NAME" is cut to "MEGA_JELLY" and yields
    // "gulpy_mega_jelly", while one shorter than eight characters would be cut past its end.
    core.remove_prefix(std::string_view("MS_").size());
    core.remove_suffix(std::string_view("_NAME").size());
    return "gulpy_" + Text::ToLower(core);
}

// Keyed by the current id. With appleGroups, "MS_HARPOON_NAME" maps to "grp.gulpy_harpoon";
// without it, to "gulpy_harpoon". Ids outside kAppleGroupIds get no prefix in either case.
std::map<std::string, std::string> StoreIdMap(bool appleGroups) {
    std::map<std::string, std::string> ids;
    for (const auto& [stored, current] : SocialFeatures::kAchievementIds) {
        const bool grouped = appleGroups && std::ranges::find(kAppleGroupIds, current) != kAppleGroupIds.end();
        // If several stored ids lead to the same current one, emplace keeps the first entry; the
        // later ones would have had the same value.
        ids.emplace(current, (grouped ? "grp." : "") + StoreAchievementId(current));
    }
    return ids;
}

}  // namespace

const std::map<std::string, std::string>& SocialPlatform_Apple::mAchievementIdToAppleAchievementId() {
    // Built at the first call and then shared, so the returned reference stays valid.
    static const auto ids = StoreIdMap(true);
    return ids;
}

void SocialPlatform_Apple::GetCredentials(CredentialsCallback callback, bool /*silent*/) {
    callback(false, std::nullopt);
}

// IsLogged() is false in this class, so the callback gets its answer before the method returns.
void SocialPlatform_Apple::PostScore(int64_t /*score*/, Action<bool> callback) {
    if (!IsLogged()) callback(false);
}

void SocialPlatform_Apple::ObtainAchievementsStatus(Action<AchievementsStatus> callback) {
    if (!IsLogged()) callback(std::nullopt);
}

void SocialPlatform_Apple::PostAchievement(const std::string& id, Action<bool> callback) {
    // The login test comes first, so the id is not looked up while nobody is signed in.
    if (!IsLogged() || !mAchievementIdToAppleAchievementId().contains(id)) callback(false);
}

// Built without Apple's groups, so no id in this table has the "grp." prefix.
SocialPlatform_Amazon::SocialPlatform_Amazon() : mAchievementIdToAmazonAchievementId(StoreIdMap(false)) {
    mSocialPlatform = ESocialPlatform::AmazonCircle;
}

// There is room for one callback: a second Login before the first is answered takes its place.
void SocialPlatform_Amazon::Login(Action<bool> callback, bool /*silent*/) { mLoginCallback = std::move(callback); }

void SocialPlatform_Amazon::OnLoginSuccess() {
    // The member is emptied before the callback runs. If the callback calls Login again, its new
    // callback is kept; clearing afterwards would wipe it out.
    if (mLoginCallback) std::exchange(mLoginCallback, nullptr)(true);
    TarvoAnalytics::ReportSocialPlatformLoggin("Amazon_GameCircle", 0, "");
    TarvoAnalyticsOvrix::SetSocialPlatformPlayerID("unknown");
}

void SocialPlatform_Amazon::OnLoginFailed(const std::string& /*error*/) {
    if (mLoginCallback) std::exchange(mLoginCallback, nullptr)(false);
}

void SocialPlatform_Amazon::GetCredentials(CredentialsCallback callback, bool /*silent*/) {
    ZQ::SocialPlatform.Error("SocialPlatform AMAZON doesn't support GetCredentials!");
    callback(false, std::nullopt);
}

void SocialPlatform_Amazon::PostScore(int64_t /*score*/, Action<bool> callback) {
    if (!IsLogged()) callback(false);
}

void SocialPlatform_Amazon::OnReportScoreSuccess(const std::string& /*leaderboardId*/) {
    // An event that finds no callback waiting is ignored, and a repeated one cannot answer twice.
    if (mReportScoreCallback) std::exchange(mReportScoreCallback, nullptr)(true);
}

void SocialPlatform_Amazon::OnReportScoreFailed(const std::string& /*leaderboardId*/, const std::string& /*error*/) {
    if (mReportScoreCallback) std::exchange(mReportScoreCallback, nullptr)(false);
}

void SocialPlatform_Amazon::ObtainAchievementsStatus(Action<AchievementsStatus> callback) {
    // Returns before storing, so a refused request does not displace a callback that is already
    // waiting.
    if (!IsLogged()) return callback(std::nullopt);
    mObtainAchievementsCallback = std::move(callback);
}

void SocialPlatform_Amazon::PostAchievement(const std::string& id, Action<bool> callback) {
    if (!IsLogged()) return callback(false);
    if (mAchievementIdToAmazonAchievementId.contains(id)) mReportAchievementCallback = std::move(callback);
}

void SocialPlatform_Amazon::OnReportAchievementSuccess(const std::string& /*achievementId*/) {
    if (mReportAchievementCallback) std::exchange(mReportAchievementCallback, nullptr)(true);
}

void SocialPlatform_Amazon::OnReportAchievementFailed(const std::string& /*achievementId*/,
                                                      const std::string& /*error*/) {
    if (mReportAchievementCallback) std::exchange(mReportAchievementCallback, nullptr)(false);
}

const std::vector<std::string>& SocialPlatform_Debug::mAchievementsIds() {
    // Filled by a lambda that runs once, at the first call; the ids keep the order of the table.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const auto& [stored, current] : SocialFeatures::kAchievementIds) all.emplace_back(current);
        return all;
    }();
    return ids;
}

void SocialPlatform_Debug::Login(Action<bool> callback, bool /*silent*/) {
    // The saved user wins over the one in memory. If either gives an id, the login succeeds at
    // once without the popup.
    mSocialUserID = Preferences::GetString(kDebugUserKey, mSocialUserID);
    if (!mSocialUserID.empty()) return callback(true);

    const auto popup = PopupManager::Instance()->GetPopup<Debug_Popup_AskUserToLogin>(EPopupType::DebugAskUserToLogin);
    popup->SetTitle("Platform: " + ToText(mSocialPlatform));
    // The popup is gone by the time it calls back; its memory stays while it is held.
    const Ref<Debug_Popup_AskUserToLogin> kept = popup.Get();
    popup->ShowPopup({this, [this, kept, callback](ECloseAction action) {
                          // The platform's name is put in front, so the same test user gets a
                          // different id on each kind of platform.
                          const std::string candidate = ToText(mSocialPlatform) + "_" + kept->mUserSelected;
                          if (action == ECloseAction::PopupXButton || candidate.empty()) return callback(false);
                          // Saved at once, so that the next Login finds this user and skips the
                          // popup.
                          Preferences::SetString(kDebugUserKey, candidate);
                          Preferences::Save();
                          mSocialUserID = candidate;
                          mSocialUserName = "Player " + candidate;
                          callback(true);
                      }});
}

void SocialPlatform_Debug::Logout() {
    // Both copies have to go: with only the member cleared, the next Login would read the user
    // back from the preferences.
    mSocialUserID.clear();
    Preferences::SetString(kDebugUserKey, "");
    Preferences::Save();
}

void SocialPlatform_Debug::GetCredentials(CredentialsCallback callback, bool silent) {
    // Login ignores `silent`, so asking for credentials can open the popup when no user is known.
    Login({this,
           [this, callback](bool success) {
               if (!success) return callback(false, std::nullopt);
               // An expiry of -1 is below the one-second minimum, so these credentials carry none.
               callback(true, SocialPlatformCredentials(mSocialUserID, std::string(kPlaceholderToken), -1));
           }},
          silent);
}

void SocialPlatform_Debug::PostAchievement(const std::string& /*id*/, Action<bool> callback) {
    constexpr int kChances = 10, kSuccesses = 5;
    // Draws of 0 to 4 out of 0 to 9 count as a success. The draw is made when the wait ends, not
    // when the post is requested. After a failure the id stays in the list of SocialFeatures, so
    // the next flush tries it again.
    Rozu::Wait(Random::Range(1.0f, 2.0f), {this, [callback] { callback(Random::Range(0, kChances) < kSuccesses); }});
}
