/*
 * Shows reward videos through the channel's player and keeps the limits on how many may be watched
 * for coins and for gems. ShowAd stores the caller's callback and a deadline, then starts the
 * video; the answer comes back through the event bus or, if none arrives in time, through Tick,
 * and both end in HandleAnswer. The limits are separate from that path: the caller asks for the
 * videos left and counts a watched one itself, which also writes both tallies to the preferences.
 * Coins and gems share the same helpers through VideoTally.
 */
#include "offers/ads/VideoAdsManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/utilities/UtilValues.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/store/QRVVantorPlayerReceiver.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr const char* kNoAnswer = "no result from java";
constexpr const char* kProvider = "none";
constexpr const char* kVideoPlace = "video";
constexpr double kEchoGuardMinutes = 2;
constexpr double kHoursInInterval = 24;
constexpr char kShownAtSeparator = ';';

/// One currency's bookkeeping of the video limits, under its preference keys.
struct VideoTally {
    int& count;
    DateTime& resetAt;
    std::vector<DateTime>& shownAt;
    const char* countKey;
    const char* resetAtKey;
    const char* shownAtKey;
};

// The comparison is strict: a video shown exactly 24 hours ago still counts.
bool IsPastInterval(DateTime shownAt, DateTime now) { return shownAt + TimeSpan::FromHours(kHoursInInterval) < now; }

// Asking also tidies up: an expired count or expired times are dropped here, in memory only, until
// the next save.
int AdsLeftIn(VideoTally tally) {
    const DateTime now = DateTime::Now();
    if (VideoAdsManager::m_resetMethod == VideoAdsManager::EResetMethod::DAILY) {
        if (now >= tally.resetAt) tally.count = 0;
    } else {
        std::erase_if(tally.shownAt, [now](DateTime shownAt) { return IsPastInterval(shownAt, now); });
        // With four counted videos of which two are older than a day, two times remain and the
        // count falls to 2; a limit of 5 then leaves 3. A count with no times behind it, as after
        // a change from DAILY, falls to 0.
        tally.count = std::min(tally.count, static_cast<int>(tally.shownAt.size()));
    }
    // The limit can be lowered remotely below what was already watched, so the result is held at
    // 0.
    return std::max(0, VideoAdsManager::m_maxAdsByInterval - tally.count);
}

// Gives the time until the next change of the tally, whether or not videos are left. The result is
// negative once that moment has passed.
int SecondsLeftIn(const VideoTally& tally) {
    const DateTime now = DateTime::Now();
    DateTime end = tally.resetAt;
    if (VideoAdsManager::m_resetMethod == VideoAdsManager::EResetMethod::HOURS) {
        if (tally.shownAt.empty()) return 0;
        // Times are appended as videos are shown, so the front is the oldest and the first to
        // expire: shown 23 hours ago, it gives 3600 seconds.
        end = tally.shownAt.front() + TimeSpan::FromHours(kHoursInInterval);
    }
    return static_cast<int>((end - now).TotalSeconds());
}

// An expired daily count is not cleared here but in AdsLeftIn, which therefore has to run first on
// a new day.
void CountVideoIn(VideoTally tally) {
    ++tally.count;
    if (VideoAdsManager::m_resetMethod == VideoAdsManager::EResetMethod::HOURS) {
        tally.shownAt.push_back(DateTime::Now());
    } else {
        // The daily count holds until the coming midnight, however late in the day the video was
        // watched.
        tally.resetAt = DateTime::Today().AddDays(1);
    }
}

void SaveTally(const VideoTally& tally) {
    engine::Preferences::SetInt(tally.countKey, tally.count);
    engine::Preferences::SetInt(tally.resetAtKey, Util::GetUnixTimestamp(tally.resetAt));
    if (tally.shownAt.empty()) return;
    // A negative limit would turn into a huge size when cast, so it is raised to 0 first.
    const size_t kept = static_cast<size_t>(std::max(0, VideoAdsManager::m_maxAdsByInterval));
    // Only the newest times are kept: with a limit of 3 and five times, the two oldest go. The
    // erase works on the manager's list, not just on the stored text.
    if (tally.shownAt.size() > kept)
        tally.shownAt.erase(tally.shownAt.begin(), tally.shownAt.end() - static_cast<std::ptrdiff_t>(kept));
    std::vector<std::string> pieces;
    for (DateTime shownAt : tally.shownAt) pieces.push_back(std::to_string(Util::GetUnixTimestamp(shownAt)));
    engine::Preferences::SetString(tally.shownAtKey, Text::Join(std::string(1, kShownAtSeparator), pieces));
}

void LoadTally(VideoTally tally) {
    tally.count = engine::Preferences::GetInt(tally.countKey, tally.count);
    const int resetAt = engine::Preferences::GetInt(tally.resetAtKey, 0);
    // A stored 0 or a missing entry keeps the moment set by the constructor. That moment has
    // already passed, so in DAILY mode the first AdsLeftIn starts from 0.
    if (resetAt > 0) tally.resetAt = Util::GetDateTimeFromUnixTimestamp(resetAt);
    const std::string shownAt = engine::Preferences::GetString(tally.shownAtKey);
    if (shownAt.empty()) return;
    tally.shownAt.clear();
    for (const std::string& piece : Text::Split(shownAt, kShownAtSeparator)) {
        // A piece that is no whole number is skipped and the other times still load.
        if (const std::optional<int> seconds = TryParseInt(piece))
            tally.shownAt.push_back(Util::GetDateTimeFromUnixTimestamp(*seconds));
    }
}

// Rewards are held as text. One that is no number, such as "ItemName", yields 0, as do a missing
// manager and an unknown location.
int RewardAt(const Tarvo::Ads::AdManager* manager, AdLocationName name) {
    if (!manager) return 0;
    const AdLocation* location = manager->GetAdLocation(name);
    if (!location) return 0;
    return TryParseInt(location->Reward, NumberStyle::Any).value_or(0);
}

}  // namespace

std::string AdResult::ToString() const { return Format("Type: {0}, Message: {1}", EnumName(Type), Message); }

VideoAdsManager::VideoAdsManager() : m_coinsAdCountResetAt(DateTime::Now()), m_gemsAdCountResetAt(DateTime::Now()) {}

VideoAdsManager::~VideoAdsManager() = default;

void VideoAdsManager::Initialize() {
    const QRVEventBus::Listener listener{this, &VideoAdsManager::OnShowVideoADEnd};
    // Removing the listener before adding it keeps a repeated Initialize from leaving two
    // registrations, which would handle and report each video twice.
    QRVEventBus::Instance()->DeregisterEvent(QRVEvents::ShowVideoADEnd, listener);  // a new boot in this process
    QRVEventBus::Instance()->RegisterEvent(QRVEvents::ShowVideoADEnd, listener);
    InitializeTarvo();
}

// Has to run before the engine starts, since the engine's coroutine and the readiness check use
// m_manager without testing it.
void VideoAdsManager::InitializeTarvo() {
    LoadAdLimitData();
    m_manager = New<Tarvo::Ads::AdManager>();
    m_manager->AddAdLocation(AdLocationName::endGameAd, "", AdType::Interstitial);
    m_manager->AddAdLocation(AdLocationName::v4vcCoins, "1000", AdType::V4VC);
    m_manager->AddAdLocation(AdLocationName::v4vcGems, "2", AdType::V4VC);
    for (AdLocationName name :
         {AdLocationName::SaveMe, AdLocationName::RunReward, AdLocationName::DailyReward, AdLocationName::SharkUpgrade})
        m_manager->AddAdLocation(name, "ItemName", AdType::V4VC);
}

void VideoAdsManager::ShowAd(AdLocationName /*locationName*/, Action<const AdResult&> callback, bool /*forceShow*/,
                             std::optional<std::string> adType, std::optional<std::string> rewardType) {
    // On this channel the request ends with the failure popup; the callback is not run and the
    // tracking values stay as they were.
    if (QRV::Channel::type() == QRV::ChannelType::m233) {
        PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed({});
        GUIRoot::Instance()->SetSpinner(false);
        return;
    }
    adTracking = std::move(adType);
    rewardTracking = std::move(rewardType);
    if (QRV::ChannelFeatureManager::isActive(QRV::ChannelFeature::noAd)) {
        if (callback) callback(AdResult(AdResultType::Failure, "Failure"));
        GUIRoot::Instance()->SetSpinner(false);
        PopupManager::Instance()->ShowNotification(Localization::instance()->Get(QRV::TextKey::sharkRadioTipDesc22),
                                                   {});
        return;
    }
    QRVVantorPlayerReceiver::scTriggerTime = DateTime::Now() - TimeSpan::FromMinutes(kEchoGuardMinutes);
    // Callback and deadline are in place before the player is called, so an answer that arrives
    // during the call already finds them. A request made while another is waiting takes over its
    // callback.
    showAdCallback = std::move(callback);
    m_answerDeadline = Time::UnscaledNow() + kAnswerTimeoutSeconds;
    IAPCNManager::Instance().ShowVideoAD();
}

void VideoAdsManager::Tick() {
    // The operator may never answer; the caller's spinner must not wait for good.
    if (m_answerDeadline && Time::UnscaledNow() >= *m_answerDeadline)
        HandleAnswer(AdResult(AdResultType::Failure, kNoAnswer));
}

void VideoAdsManager::OnShowVideoADEnd(QRVEvents /*eventType*/, std::span<const std::any> mParams) {
    AdResult result(AdResultType::Failure, kNoAnswer);
    if (!mParams.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // unexpected parameter ends as the prepared failure.
        if (const AdResult* given = std::any_cast<AdResult>(&mParams.front())) result = *given;
    }
    HandleAnswer(result);
}

void VideoAdsManager::HandleAnswer(const AdResult& result) {
    // Cleared before the callback runs, because the callback may ask for another video and set a
    // new deadline, which must survive.
    m_answerDeadline.reset();
    // Success leaves the flag as it was; an Error sets it and any other outcome clears it.
    if (result.Type != AdResultType::Success) closeSaveVideoMid = result.Type == AdResultType::Error;
    // One answer for each request: a second one, or one after the wait gave up, finds nobody waiting.
    const Action<const AdResult&> callback = std::exchange(showAdCallback, {});
    if (callback) {
        callback(result);
    } else if (callback.OwnerIsGone()) {
        // Whoever asked went while the advert played (its popup closed with the run): the spinner it raised for the
        // answer would otherwise hold every touch for good.
        if (const auto gui = GUIRoot::Instance()) gui->SetSpinner(false);
    }
    // Reported even when nobody was waiting, so a late answer after a timeout adds a second report
    // for the same request.
    TarvoAnalytics::ReportAdEnd(result.Type == AdResultType::Success, kProvider, std::string_view(kVideoPlace), 0);
}

int VideoAdsManager::GetCoinRewardXTarvo(AdLocationName adLocationName) const {
    return RewardAt(m_manager.Get(), adLocationName);
}

int VideoAdsManager::GetGemRewardXTarvo(AdLocationName adLocationName) const {
    return RewardAt(m_manager.Get(), adLocationName);
}

namespace {

// The keys name the values already stored on players' devices; changing one makes the old tally
// unreadable.
VideoTally CoinTally(int& count, DateTime& resetAt, std::vector<DateTime>& shownAt) {
    return {count, resetAt, shownAt, "CoinsAdsCount", "CoinsAdsLimitResetAt", "CoinsAdsShownAt"};
}

VideoTally GemTally(int& count, DateTime& resetAt, std::vector<DateTime>& shownAt) {
    return {count, resetAt, shownAt, "GemsAdsCount", "GemsAdsLimitResetAt", "GemsAdsShownAt"};
}

}  // namespace

int VideoAdsManager::GetAdsLeftForCoins() {
    return AdsLeftIn(CoinTally(m_coinsAdsCount, m_coinsAdCountResetAt, m_coinsAdShownAt));
}

int VideoAdsManager::GetAdsLeftForGems() {
    return AdsLeftIn(GemTally(m_gemsAdsCount, m_gemsAdCountResetAt, m_gemsAdShownAt));
}

int VideoAdsManager::GetSecondsLeftForNextAdforCoins() const {
    // VideoTally holds non-const references, so a const method has to cast to build one.
    // SecondsLeftIn only reads through them.
    auto& self = const_cast<VideoAdsManager&>(*this);
    return SecondsLeftIn(CoinTally(self.m_coinsAdsCount, self.m_coinsAdCountResetAt, self.m_coinsAdShownAt));
}

int VideoAdsManager::GetSecondsLeftForNextAdforGems() const {
    auto& self = const_cast<VideoAdsManager&>(*this);
    return SecondsLeftIn(GemTally(self.m_gemsAdsCount, self.m_gemsAdCountResetAt, self.m_gemsAdShownAt));
}

void VideoAdsManager::IncreaseCoinsAdCount() {
    CountVideoIn(CoinTally(m_coinsAdsCount, m_coinsAdCountResetAt, m_coinsAdShownAt));
    SaveAdLimitData();
}

void VideoAdsManager::IncreaseGemsAdCount() {
    CountVideoIn(GemTally(m_gemsAdsCount, m_gemsAdCountResetAt, m_gemsAdShownAt));
    SaveAdLimitData();
}

void VideoAdsManager::SaveAdLimitData() {
    SaveTally(CoinTally(m_coinsAdsCount, m_coinsAdCountResetAt, m_coinsAdShownAt));
    SaveTally(GemTally(m_gemsAdsCount, m_gemsAdCountResetAt, m_gemsAdShownAt));
    engine::Preferences::Save();
}

void VideoAdsManager::LoadAdLimitData() {
    LoadTally(CoinTally(m_coinsAdsCount, m_coinsAdCountResetAt, m_coinsAdShownAt));
    LoadTally(GemTally(m_gemsAdsCount, m_gemsAdCountResetAt, m_gemsAdShownAt));
}
