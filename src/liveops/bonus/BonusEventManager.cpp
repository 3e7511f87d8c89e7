/*
 * Works out from three dates whether the growth bonus is counting down or running, and builds its
 * title, timer text and popups from that. Both phase tests go through IsReadyToShow, so clearing
 * mEnabled, as ApplyRemoteConfig does, ends the countdown, the event and the interstitial
 * together.
 */
#include "liveops/bonus/BonusEventManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "foundation/utilities/UtilValues.h"
#include "ui/framework/PopupManager.h"

namespace {

using TarvoAnalytics::NewPopupAction;

int WholeSecondsUntil(DateTime moment) {
    // Clamped before the cast, since converting a double outside the int range is undefined. A
    // moment already past gives a negative number.
    return static_cast<int>(std::clamp<double>((moment - DateTime::Now()).TotalSeconds(), INT32_MIN, INT32_MAX));
}

}  // namespace

bool BonusEventManager::IsReadyToShow() const { return mEnabled && TarvoAnalytics::m_GameLoopCount > 0; }

bool BonusEventManager::IsEventInCountDown() const {
    const DateTime now = DateTime::Now();
    // The ranges include their first moment and exclude their last, so at exactly m_bonusStartDate
    // the countdown is over and the event is running.
    return IsReadyToShow() && now >= m_bonusCountDate && now < m_bonusStartDate;
}

bool BonusEventManager::IsEventRunning() const {
    const DateTime now = DateTime::Now();
    return IsReadyToShow() && now >= m_bonusStartDate && now < m_bonusExpireDate;
}

std::string BonusEventManager::LocalizedTitle() const {
    if (m_bonusType != EBonusType::Growth) return {};
    return Localization::instance()->Get("FE_EVENT_DOUBLE_GROWTH_WEEKEND_TITLE");
}

std::string BonusEventManager::GetLocalised_CountdownTime_Or_EndTime() const {
    const auto text = [](const char* key, DateTime moment) {
        return Localization::instance()->Get(key) + " " +
               Util::TimeLeftToString(WholeSecondsUntil(moment), true, false);
    };
    if (IsEventInCountDown()) return text("FE_EVENT_DOUBLE_GROWTH_START", m_bonusStartDate);
    if (IsEventRunning()) return text("FE_EVENT_DOUBLE_GROWTH_END", m_bonusExpireDate);
    return {};
}

void BonusEventManager::ShowInfoPopup() {
    if (m_bonusType != EBonusType::Growth) return;
    Localization& texts = *Localization::instance();
    const std::string message =
        texts.Get("FE_EVENT_DOUBLE_GROWTH_WEEKEND_DESC") + "\n\n" + GetLocalised_CountdownTime_Or_EndTime();
    PopupManager::Instance()->OpenShowMessage(texts.Get("FE_EVENT_DOUBLE_GROWTH_WEEKEND_TITLE"), message,
                                              {this, [](ECloseAction) {
                                                   TarvoAnalytics::ReportNewsPopupAction("BonusPopup", "MainMenu",
                                                                                         NewPopupAction::Closed);
                                               }});
    // Shown is reported right after the popup is opened, Closed only from its callback.
    TarvoAnalytics::ReportNewsPopupAction("BonusPopup", "MainMenu", NewPopupAction::Shown);
}

// True means that the popup was opened and has taken the callback. On false the callback is not
// used, so the caller must carry on by itself.
bool BonusEventManager::TryDisplayInterstitial(Action<ECloseAction> callback) {
    if (!IsEventInCountDown() && !IsEventRunning()) return false;
    const int now = Util::GetUnixTimestamp();
    const int shownAt = engine::Preferences::GetInt(kInterstitialShownAtKey, 0);
    // A key that was never stored reads as 0, which looks like a very old showing. With a
    // frequency of 3600, a showing at 10000 blocks the popup up to 13599 and allows it from 13600.
    if (static_cast<int64_t>(now) - shownAt < m_interstitialFrequencyTime || m_bonusType != EBonusType::Growth ||
        m_growthWeekenInstertitalShown)
        return false;
    // This flag lives in memory, while the time stored below also holds back the popup after a
    // restart.
    m_growthWeekenInstertitalShown = true;
    PopupManager::Instance()->OpenPopup<UIPopup>(EPopupType::GrowthWeekendInterstitial, std::move(callback));
    engine::Preferences::SetInt(kInterstitialShownAtKey, now);
    return true;
}

void BonusEventManager::ApplyRemoteConfig(RemoteConfigManager& /*provider*/) { mEnabled = false; }
