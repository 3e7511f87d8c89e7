/*
 * Keeps the calendar and the rewards of the weekly invaders season. InitTarvo copies the
 * definitions out of the game content and then lets TryEnableIt start a season if none runs. The
 * season id is the number of whole weeks since MONDAY, and the end time is worked out from it.
 * mCurrentSeasonId carries the state: above 0 a season runs, below 1 a new one may start, and
 * ApplySeasonEnd closes a season by setting -1. Starting and ending a season both finish by saving
 * the game.
 */
#include "liveops/invaders/ReduvIvudirodManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Content_SuperSharks.h"
#include "engine/platform/Preferences.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/QRVGGJManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"

namespace {

constexpr const char* kInvadersInfoShownKey = "ReduvIvudirod.InfoShown";
constexpr int kInvaderDaysPerSeason = 7;

SharkStats& InvaderBalances() { return *Rozu::_Instance->_SharkStats; }

// A season ends where the next week starts: id 2 gives 2 * 7 + 7 = 21 days after 5 January 1970,
// so Monday 26 January, 00:00 UTC.
DateTime InvaderSeasonEnd(int seasonId) {
    return ReduvIvudirodManager::MONDAY.AddDays(seasonId * kInvaderDaysPerSeason + kInvaderDaysPerSeason);
}

}  // namespace

const DateTime ReduvIvudirodManager::MONDAY(1970, 1, 5, 0, 0, 0, DateTimeKind::Utc);

Ref<SuperSharkDef> Invader::mDef() const { return ReduvIvudirodManager::Instance()->GetDef(mDefIndex); }

// Gives null for an index outside the table, which can happen because Load takes the index from
// the save while the table comes from the content.
Ref<SuperSharkDef> ReduvIvudirodManager::GetDef(int index) const {
    if (index < 0 || index >= static_cast<int>(mSuperSharksDefs.size())) return nullptr;
    return mSuperSharksDefs[index];
}

void ReduvIvudirodManager::Init() {
    mEnabled = true;
    // While this is false IsAvailable fails, so the InitTarvo call below starts no season by
    // itself; Load brings back the saved value.
    mEnabledInSettings = false;
    InitTarvo();
}

void ReduvIvudirodManager::InitTarvo() {
    const Ref<Content_SuperSharks> content = Rozu::_Instance ? Rozu::_Instance->m_settingsSuperSharks : nullptr;
    if (content) {
        mSuperSharksDefs = content->m_SuperSharksDef;
        mSeasonRewardsDefs = content->m_SeasonRewardsDef;
        mMissionsDefs = {{EChallenge::Sharkeater, content->m_SharkeaterMissionsDef},
                         {EChallenge::Nemesis, content->m_NemesisMissionsDef},
                         {EChallenge::Massacre, content->m_MassacreMissionsDef},
                         {EChallenge::Friend, content->m_FriendMissionsDef}};
        m_firstSpawnTime = content->m_firstSpawnTime;
    }
    // Has to follow the copying above, because a new season draws its missions and rewards from
    // these tables.
    TryEnableIt();
    // The end is not part of the save, so a loaded season gets it here from its id.
    if (mCurrentSeasonId > 0) mSeassonEndsAt = InvaderSeasonEnd(mCurrentSeasonId);
}

bool ReduvIvudirodManager::IsAvailable() const {
    // mDisableNewSeasons blocks only while no season runs; one that has started can still be
    // played to its end.
    if ((mDisableNewSeasons && mCurrentSeasonId < 1) || !mEnabledInSettings || !mEnabled) return false;
    return TarvoAnalytics::GetMaxSharkProgression() >= MIN_SHARK_PROGRESSION;
}

void ReduvIvudirodManager::TryEnableIt() {
    if (IsAvailable() && mCurrentSeasonId < 1 && !mDisableNewSeasons) CreateNewSeason();
}

void ReduvIvudirodManager::CreateNewSeason() {
    CreateNewSeasonTarvo({kNoOwner, [] {
                              QRVGGJManager::Instance()->DAZMgr->CreateNewSeason();
                              QRV::QRVTool::setUserDataByKey(INV_PURCHASED_KEY, Value(false));
                          }});
}

void ReduvIvudirodManager::CreateNextSeason() {
    if (!mDisableNewSeasons) CreateNewSeason();
}

void ReduvIvudirodManager::CreateNewSeasonTarvo(Action<> onCreated) {
    mCurrentSeasonId = CalculateSeasonId();
    TarvoAnalytics::mInvadersSessionId = mCurrentSeasonId;
    mKills.clear();
    mInvadersKilledInCurrentRun = 0;
    mSeasonReward = FindSeasonReward();
    // A complete list of missions carries over into the new season with its progress. Otherwise
    // the slots are made first, as CreateNewMission ignores a slot beyond the list's size.
    if (mMissions.size() != MISSION_LENGTH) {
        mMissions.assign(MISSION_LENGTH, nullptr);
        CreateNewMission(0, EChallenge::Sharkeater);
        CreateNewMission(1, EChallenge::Nemesis);
        CreateNewMission(2, EChallenge::Massacre);
    }
    mSeassonEndsAt = InvaderSeasonEnd(mCurrentSeasonId);
    // Runs before the save, once the season's own state is set.
    if (onCreated) onCreated();
    Rozu::SaveGame();
}

int ReduvIvudirodManager::CalculateSeasonId() {
    // The cast drops the started week: 20.3 days / 7 = 2.9 gives id 2, and day 21 gives id 3.
    return static_cast<int>((DateTime::UtcNow() - MONDAY).TotalDays() / kInvaderDaysPerSeason);
}

int ReduvIvudirodManager::GetSeasonSecondsLeft() const { return static_cast<int>(GetSeasonTimeSpan().TotalSeconds()); }

TimeSpan ReduvIvudirodManager::GetSeasonTimeSpan() const {
    // Turns negative once the season has ended, which is what OnGamePlay_GameRunInit tests for.
    return mSeassonEndsAt - QRV::ServerTimeManager::serverUTCNow();
}

bool ReduvIvudirodManager::SessionStartedPopupShown() const {
    // Comparing ids instead of keeping a flag makes the popup count as not shown again as soon as
    // a new season has another id.
    return Preferences::GetInt(kInvadersInfoShownKey, 0) == mCurrentSeasonId;
}

void ReduvIvudirodManager::SetSessionStartedPopupShown(bool /*shown*/) {
    Preferences::SetInt(kInvadersInfoShownKey, mCurrentSeasonId);
}

void ReduvIvudirodManager::ApplySeasonEnd(int coinsToReward, Vector3 position) {
    if (coinsToReward > 0) {
        // Paid before the flight, so that a quit or a kill on the way keeps the season's reward.
        InvaderBalances().AddCurrency(coinsToReward, SharkStats::EAddCurrencyMode::None);
        if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) {
            bar->PlayCurrencies(position, coinsToReward, ECurrencyType::Coins);
        }
        TarvoAnalytics::ReportInvadersRewards(EChallenge::Season, "Coins", coinsToReward);
    }
    // The save comes after both the payment and this change, so that a restart does not find the
    // season still open with its coins already paid.
    mCurrentSeasonId = -1;
    Rozu::SaveGame();
}

const std::vector<SeasonReward>& ReduvIvudirodManager::GetRewards() {
    // Filled on first use, since the list is not saved. Once found, the tiers stay as they are
    // until a new season is created, even if the player gets a higher shark meanwhile.
    if (mSeasonReward.empty()) mSeasonReward = FindSeasonReward();
    return mSeasonReward;
}

std::vector<SeasonReward> ReduvIvudirodManager::FindSeasonReward() const {
    if (mSeasonRewardsDefs.empty()) return {};
    const int highest = static_cast<int>(InvaderBalances().GetHighestOwnedShark());
    std::vector<SeasonReward> rewards = mSeasonRewardsDefs.front().rewards;
    // The last matching entry wins, so the table must rise by minSharkType. With minimums of 0, 4
    // and 8 and a highest shark of 5, the second entry replaces the first and the third is passed
    // over. The first entry applies without a test.
    for (size_t index = 1; index < mSeasonRewardsDefs.size(); ++index) {
        if (highest >= static_cast<int>(mSeasonRewardsDefs[index].minSharkType))
            rewards = mSeasonRewardsDefs[index].rewards;
    }
    return rewards;
}

bool ReduvIvudirodManager::IsAvailableForThisPlatformTarvo() { return !PlatformUtils::Instance().IsConsole; }
