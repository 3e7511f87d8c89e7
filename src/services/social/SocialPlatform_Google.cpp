/*
 * Signs the player in to Google Play Games through the Java client and uses that session for
 * scores, achievements and server codes. Requests that expect an answer pass a proxy from
 * Answering, so their results are handled on the main thread. Login stores the player's id, which
 * RefreshCredentials later pairs with a fresh code; GetCredentials therefore signs in first when
 * there is no session. One map, built in the constructor, translates achievement ids, forwards to
 * report them and backwards to read their status.
 */
#include "services/social/SocialPlatform_Google.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "app/boot/Rozu.h"
#include "engine/core/Format.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "services/device/DeviceInfo.h"
#include "services/social/AchievementIds.h"
#include "shop/storesdk/VantorDispatcher.h"

namespace {

constexpr std::string_view kClientClass = "com.google.android.gms.games.PlayGamesClient";
constexpr std::string_view kAvailabilityClass = "com.google.android.gms.common.GoogleApiAvailability";
constexpr std::string_view kSignedInKey = "GOOGLE_PLUS_SIGNED_IN";
constexpr std::string_view kIdPrefix = "CgkIvY7m8rQUEA";  // the product's, shared by its leaderboard and achievements
constexpr double kCompleted = 100;                        // percent

JavaObject Client() { return Bridge::FindClass(kClientClass); }

/// A callback proxy for the client, whose answer is handled on the main thread.
JavaObject Answering(std::function<void(const JavaArguments&)> onMainThread) {
    // The handler and the arguments are captured by value, because the inner task may run after
    // onResult has returned. The client gets an empty value back, not the handler's result.
    return JavaObject::Make("PlayGamesAnswer").Define("onResult", [onMainThread](const JavaArguments& arguments) {
        Morvane::VantorDispatcher::RunOnMainThread([onMainThread, arguments] { onMainThread(arguments); });
        return JavaValue();
    });
}

// Pads the index to three digits: kind 'A' with index 7 gives the prefix followed by A007.
std::string GoogleId(char kind, int index) { return Format("{0}{1}{2:000}", kIdPrefix, kind, index); }

}  // namespace

SocialPlatform_Google::SocialPlatform_Google() {
    int index = 0;
    // The Google id comes from the position in kAchievementIds, counted from 1, so the third entry
    // gets A003. Inserting, removing or reordering entries shifts the ids of those after them; new
    // ones belong at the end.
    for (const auto& [stored, current] : SocialFeatures::kAchievementIds) {
        mAchievementIdToGoogleAchievementId.emplace(current, GoogleId('A', ++index));
    }
    mSocialPlatform = ESocialPlatform::GooglePlay;
    try {
        Client().Call("setDebugLogging", true);
    } catch (const std::exception&) {
        // The switch is a convenience; a client without it still works.
    }
}

std::string SocialPlatform_Google::LeaderboardId() { return GoogleId('L', 1); }

void SocialPlatform_Google::Login(Action<bool> callback, bool silent) {
    // One sign-in runs at a time. A later caller is queued and gets the running attempt's result;
    // its own silent flag is not used.
    if (mLoginInProccess) {
        mPendingLoginCallbacks += std::move(callback);
        return;
    }
    // Has to come before _isAvailable is read, which is false until the first check has run.
    CheckGooglePlayServicesAvailable();
    if (!_isAvailable) return callback(false);
    // Set after the availability check, so that a refusal doesn't leave later callers queued
    // behind an attempt that never started.
    mLoginInProccess = true;
    Client().Call("signOut");
    Client().Call("authenticate", silent, Answering([this, callback](const JavaArguments& arguments) {
                      OnAuthenticated(callback, arguments.at(0).AsBool());
                  }));
}

// The id and name are stored before the callbacks run, because the one from GetCredentials starts
// RefreshCredentials, which reads mSocialUserID.
void SocialPlatform_Google::OnAuthenticated(Action<bool> callback, bool success) {
    if (success) {
        mSocialUserID = Client().Call("getUserId").AsString();
        mSocialUserName = Client().Call("getUserDisplayName").AsString();
        TarvoAnalytics::ReportSocialPlatformLoggin("GooglePlay", 0, "");
        TarvoAnalyticsOvrix::SetSocialPlatformPlayerID(mSocialUserID);
    }
    // Written on failure too, so it reflects how the latest finished attempt ended. Logout leaves
    // it as it is.
    Preferences::SetInt(kSignedInKey, success ? 1 : 0);
    Preferences::Save();
    callback(success);
    // The queue is emptied before its callbacks run, so the same waiters are not called again by
    // the next sign-in.
    const Event<bool> pending = std::exchange(mPendingLoginCallbacks, {});
    pending(success);
    mLoginInProccess = false;
}

// Checks once per object and keeps the outcome. Devices not made by Huawei count as available
// without being asked, and so does one whose check throws: only a nonzero result code turns
// sign-in off.
void SocialPlatform_Google::CheckGooglePlayServicesAvailable() {
    if (std::exchange(_alreadyCheckedIfIsAvailable, true)) return;
    if (!Tarvo::DeviceManufacturersInfo::IsHuaweiDevice()) {
        _isAvailable = true;
        return;
    }
    try {
        const JavaObject availability = Bridge::FindClass(kAvailabilityClass).Call("getInstance").AsObject();
        const JavaObject activity = Bridge::FindClass(Bridge::kPlayerClass).Get("currentActivity").AsObject();
        const int result = availability.Call("isGooglePlayServicesAvailable", activity).ToInt();
        // Zero is the success code of Google Play services. A result of 1, for instance, makes
        // Login answer false without contacting the client.
        _isAvailable = result == 0;
        if (!_isAvailable)
            ZQ::SocialPlatform.Warn(Format("Google Play Services are NOT available. Result code: {0}", result));
    } catch (const std::exception& error) {
        ZQ::SocialPlatform.Warn(Format("Exception while checking Google Play Services: {0}", error));
        _isAvailable = true;
    }
}

bool SocialPlatform_Google::IsLogged() { return Client().Call("isAuthenticated").AsBool(); }

void SocialPlatform_Google::Logout() { Client().Call("signOut"); }

// With a session, goes straight to the server code; otherwise signs in first and asks for the code
// only if that succeeds. A failed sign-in is passed on as false with no credentials.
void SocialPlatform_Google::GetCredentials(CredentialsCallback callback, bool silent) {
    if (IsLogged()) {
        Rozu::_Instance->StartRoutine(RefreshCredentials(std::move(callback)));
        return;
    }
    Login({this,
           [this, callback](bool success) {
               if (!success) return callback(false, std::nullopt);
               Rozu::_Instance->StartRoutine(RefreshCredentials(callback));
           }},
          silent);
}

// Polls once a frame until the client has answered, then reports through the callback. Needs the
// mSocialUserID that a successful Login stored.
Routine SocialPlatform_Google::RefreshCredentials(CredentialsCallback callback) {
    struct Holder {
        std::optional<std::string> code;
        bool ready = false;
    };
    // Shared by the coroutine and the client's answer, so it stays alive for whichever of them
    // finishes last.
    const auto holder = std::make_shared<Holder>();
    Client().Call("requestServerSideAccess", true, Answering([holder](const JavaArguments& arguments) {
                      if (!arguments.at(0).IsNull()) holder->code = arguments.at(0).AsString();
                      // Set last, and for a null answer too, since the waiting loop looks at this
                      // flag alone.
                      holder->ready = true;
                  }));
    while (!holder->ready) co_await NextFrame();
    // A missing or empty code would be refused by the game server: the request failed.
    if (!holder->code || holder->code->empty()) {
        callback(false, std::nullopt);
        co_return;
    }
    callback(true, SocialPlatformCredentials(mSocialUserID, holder->code, TOKEN_EXPIRATION));
}

void SocialPlatform_Google::ShowLeaderboard() {
    if (IsLogged()) Client().Call("showLeaderboard", LeaderboardId());
}

void SocialPlatform_Google::PostScore(int64_t score, Action<bool> callback) {
    if (!IsLogged()) return callback(false);
    Client().Call("submitScore", score, LeaderboardId(),
                  Answering([callback](const JavaArguments& arguments) { callback(arguments.at(0).AsBool()); }));
}

void SocialPlatform_Google::ShowAchievements() {
    if (Client().Call("isAuthenticated").AsBool()) Client().Call("showAchievements");
}

void SocialPlatform_Google::ObtainAchievementsStatus(Action<AchievementsStatus> callback) {
    if (!IsLogged()) return callback(std::nullopt);
    Client().Call("loadAchievements", Answering([this, callback](const JavaArguments& arguments) {
                      const Value& loaded = arguments.at(0);
                      // Nothing loaded is reported as no status at all, whereas a list holding
                      // only unknown ids gives an empty map.
                      if (!loaded.IsList() || loaded.Count() == 0) return callback(std::nullopt);
                      std::map<std::string, bool> status;
                      for (int i = 0; i < loaded.Count(); ++i) {
                          const Value& item = loaded[i];
                          // The map is keyed by the game's own id, so the Google id has to be
                          // searched for. Each Google id has its own index, so the first match is
                          // the only one.
                          for (const auto& [id, googleId] : mAchievementIdToGoogleAchievementId) {
                              if (googleId != item["id"].ToString()) continue;
                              status[id] = item["completed"].ToBool();
                              break;
                          }
                      }
                      callback(std::move(status));
                  }));
}

// An id that is not in the map fails just like a missing session: the callback gets false and
// nothing is sent.
void SocialPlatform_Google::PostAchievement(const std::string& id, Action<bool> callback) {
    const auto found = mAchievementIdToGoogleAchievementId.find(id);
    if (!Client().Call("isAuthenticated").AsBool() || found == mAchievementIdToGoogleAchievementId.end()) {
        return callback(false);
    }
    const std::string googleId = found->second;
    Client().Call("reportProgress", googleId, kCompleted,
                  Answering([id, googleId, callback](const JavaArguments& arguments) {
                      const bool success = arguments.at(0).AsBool();
                      if (success) {
                          ZQ::SocialPlatform.Log(Format("Reporting ACHIEVEMENT SUCCESS: {0} [{1}]", id, googleId));
                      } else {
                          ZQ::SocialPlatform.Warn(Format("Reporting ACHIEVEMENT FAILED: {0} [{1}]", id, googleId));
                      }
                      callback(success);
                  }));
}
