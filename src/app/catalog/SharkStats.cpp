/*
 * Keeps one record for each playable shark and answers questions about kind, order and ownership
 * from it. `Init` must come first: it builds the table, loads the powers, sizes the level bands
 * and then sets a new player's state. Kinds come from fixed lists, with evolved forms mapped to
 * their base for ladder positions, while ownership comes from the two lock flags in each record's
 * progress.
 */
#include "app/catalog/SharkStats.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "services/social/SocialPlatform.h"

namespace {

using enum SharkType;

constexpr int kStartingGems = 5;

// Pairs run from evolved form to base. Too many pairs fail to compile, but too few leave
// zero-valued ones at the end, so keep the list and `numBasicSharksEvolvedTypes` in step.
constexpr std::pair<SharkType, SharkType> m_evolvedToBase[SharkStats::numBasicSharksEvolvedTypes] = {
    {hammerheadEvolved, hammerhead}, {mosasaurEvolved, mosasaur}, {sharkjiraEvolved, sharkjira},
    {tigerEvolved, tiger},           {xenoEvolved, xeno},         {abyssharkEvolved, abysshark},
    {vevararaEvolved, vevarara},     {dinoEvolved, dino},
};

int IndexOf(const std::vector<SharkType>& list, SharkType type) {
    const auto found = std::ranges::find(list, type);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Sets the level fields along with both locks, but leaves `growth()` as it was.
void SetLocksForDebugging(SharkProgress& progress, bool locked) {
    progress.buyLocked = progress.playLocked = locked;
    progress.currentLevelGrowth = locked ? 0 : 1;
    progress.sizeLevel = locked ? 0 : 2;
}

}  // namespace

std::vector<SharkType> SharkStats::mSpecialSharkOrder;

SharkStats::SharkStats(Ref<SharkStatsContent> content) : mContent(std::move(content)) {}

Ref<SharkStats> SharkStats::OfRoot() { return Rozu::_Instance->_SharkStats; }

void SharkStats::Init(const std::string& specialPowersJson) {
    InitStatsTables();
    mSharkSpecialPowers.Load(specialPowersJson);
    for (const Ref<Stats>& stats : m_allStats) {
        // The number of growth amounts decides the level count and replaces the one in the
        // content.
        stats->SetMaxNumLevels(static_cast<int>(stats->growthPerLevel().size()));
        // One band for each amount, made before `SetDefaultProgress` passes the bands to
        // `GetTotal`.
        stats->levelBands.assign(stats->growthPerLevel().size(), 0);
    }
    SetDefaultProgress();
}

void SharkStats::InitStatsTables() {
    m_allStats.clear();
    // A record's position equals its enum value. `GetStats` indexes by that, so the playable types
    // must run from 0 without gaps.
    for (int type = 0; type < numPlayerSharkTypes; ++type) {
        m_allStats.push_back(New<Stats>(mContent->Of(static_cast<SharkType>(type))));
    }
}

void SharkStats::SetDefaultProgress() {
    Currency = 0;
    PremiumCurrency = kStartingGems;
    for (const Ref<Stats>& stats : m_allStats) {
        SharkProgress& progress = stats->m_progress;
        // True for all but the reef shark, whose record comes from this same table, so a new
        // player owns just that one.
        progress.buyLocked = progress.playLocked = stats != GetStats(reef);
        progress.SetGrowth(0);
        progress.speedLevel = progress.biteLevel = progress.boostLevel = 0;
        GetTotal(stats->maxNumLevels(), stats->growthPerLevel(), stats->levelBands);
    }
    // Set before the refresh, which derives its figures for the current shark.
    currentShark = reef;
    RefreshCurrentSharkStats();
}

const std::vector<SharkType>& SharkStats::basicTypes() {
    // The order is the ladder, since positions here are compared as ranks. The length must stay
    // equal to `numBasicSharkTypes`, where the searches for the highest shark start.
    static const std::vector<SharkType> m_basicTypes{reef,      mako,      hammerhead, tiger,    greatWhite, megalodon,
                                                     alien,     mosasaur,  xeno,       moby,     dino,       devada,
                                                     sharkjira, abysshark, kraken,     luminite, vevarara,   viking};
    return m_basicTypes;
}

const std::vector<SharkType>& SharkStats::noveltyTypes() {
    // `SetLastPlayedNoveltyShark` takes the last entry, so a new novelty shark belongs at the end.
    static const std::vector<SharkType> m_noveltyTypes{horror, ice,        robo,      pyro,         box,        narwhal,
                                                       ghost,  vodorivovu, wereshark, cookieCutter, hyppocampus};
    return m_noveltyTypes;
}

const std::vector<SharkType>& SharkStats::GetSpecialSharksOrder() {
    return mSpecialSharkOrder.empty() ? noveltyTypes() : mSpecialSharkOrder;
}

bool SharkStats::IsPlayable(SharkType type) { return type > none && static_cast<int>(type) < numPlayerSharkTypes; }

bool SharkStats::IsNoveltyShark(SharkType type) { return GetNoveltyIndex(type) >= 0; }

bool SharkStats::IsEvolvedShark(SharkType type) { return GetBasicSharkFromEvolved(type) != type; }

// A type that is no evolved form comes back unchanged, which is how `IsEvolvedShark` tells the two
// apart.
SharkType SharkStats::GetBasicSharkFromEvolved(SharkType type) {
    for (const auto& [evolved, base] : m_evolvedToBase) {
        if (evolved == type) return base;
    }
    return type;
}

// `tigerEvolved` becomes `tiger` and gives 3, the same rank as its base.
int SharkStats::GetBasicIndex(SharkType type) { return IndexOf(basicTypes(), GetBasicSharkFromEvolved(type)); }

int SharkStats::GetNoveltyIndex(SharkType type) { return IndexOf(noveltyTypes(), type); }

int SharkStats::indexOfBasicSharksOrder(SharkType type) { return IndexOf(OfRoot()->m_basicSharksOrder(), type); }

int SharkStats::indexOfSpecialSharksOrder(SharkType type) { return IndexOf(GetSpecialSharksOrder(), type); }

SharkType SharkStats::ParseSharkType(std::string_view name) { return TryParseEnum<SharkType>(name).value_or(none); }

// Megalodon has rank 5, so the great white at 4 fails and the alien at 6 passes. Novelty sharks
// have rank -1 and fail.
bool SharkStats::IsMegaShark() const { return GetBasicIndex(currentShark) >= GetBasicIndex(megalodon); }

Ref<SharkStats::Stats> SharkStats::GetStats(int index) const {
    // Before the tables are built, callers get the shared blank record instead of null. Afterwards
    // -1 gives the first record, and a number past the end gives the last.
    return m_allStats.empty() ? Stats::Nop() : m_allStats[Clamp(index, 0, numPlayerSharkTypes - 1)];
}

Ref<SharkStats::Stats> SharkStats::GetSharkStatsByNameId(std::string_view nameId) const {
    const SharkType type = ParseEnum<SharkType>(nameId);
    // Without this test `GetStats` would clamp a value that is no shark to some real shark's
    // record.
    return IsPlayable(type) ? GetStats(type) : nullptr;
}

std::string SharkStats::GetPlayerName() const {
    const std::string userName = SocialPlatform::InstanceForFeatures()->mSocialUserName;
    return userName.empty() ? Localization::instance()->Get("FE_GAMESPARKS_GENERIC_PLAYER", "") : userName;
}

bool SharkStats::IsSharkUnlocked(SharkType type) const { return !GetStats(type)->m_progress.buyLocked; }

bool SharkStats::IsSharkOwned(SharkType type) const { return !GetStats(type)->m_progress.playLocked; }

SharkType SharkStats::GetHighestUnlockedShark() const {
    // Searches down from the top, so gaps below do not matter. It stops at 0 without testing it,
    // so the reef shark is the answer even when nothing is unlocked.
    int index = numBasicSharkTypes - 1;
    while (index > 0 && !IsSharkUnlocked(basicTypes()[index])) --index;
    return basicTypes()[index];
}

int SharkStats::GetHighestOwnedSharkIndex() const {
    // With only reef and tiger owned this ends at 3, the tiger's place in the ladder.
    int index = numBasicSharkTypes - 1;
    while (index > 0 && !IsSharkOwned(basicTypes()[index])) --index;
    return index;
}

SharkType SharkStats::GetHighestOwnedShark() const { return basicTypes()[GetHighestOwnedSharkIndex()]; }

// Counts over the whole table, with evolved forms and `box` included, so it can exceed
// `GetOwnedSharksCount`.
int SharkStats::getNumOfSharkOwn() const {
    const auto owned = [](const Ref<Stats>& stats) { return !stats->m_progress.playLocked; };
    return static_cast<int>(std::ranges::count_if(m_allStats, owned));
}

int SharkStats::GetNumOfSharksUnlocked() const {
    return static_cast<int>(std::ranges::count_if(basicTypes(), [this](SharkType type) { return IsSharkOwned(type); }));
}

bool SharkStats::HasUnlockedAnyNoveltyShark() const {
    return std::ranges::any_of(noveltyTypes(), [this](SharkType type) { return IsSharkOwned(type); });
}

void SharkStats::GetOwnedSharks(std::vector<SharkType>& sharks) const {
    const auto listed = [this](SharkType type) { return type != box && IsSharkOwned(type); };
    sharks.clear();
    // Basic sharks come first in the designers' order, then the special ones. An owned shark that
    // neither order lists is left out.
    std::ranges::copy_if(m_basicSharksOrder(), std::back_inserter(sharks), listed);
    std::ranges::copy_if(GetSpecialSharksOrder(), std::back_inserter(sharks), listed);
}

std::vector<SharkType> SharkStats::GetOwnedSharks() const {
    std::vector<SharkType> sharks;
    GetOwnedSharks(sharks);
    return sharks;
}

int SharkStats::GetOwnedSharksCount() const { return static_cast<int>(GetOwnedSharks().size()); }

// The condition picks which of the two fields is assigned, and the other keeps its shark.
void SharkStats::UpdateLastPlayedShark() {
    (IsCurrentNoveltyShark() ? m_lastPlayedNoveltyShark : lastPlayedBasicShark) = currentShark;
}

void SharkStats::SetLastPlayedNoveltyShark(SharkType) { m_lastPlayedNoveltyShark = noveltyTypes().back(); }

void SharkStats::UnlockAllSharks() {
    for (const Ref<Stats>& stats : m_allStats) SetLocksForDebugging(stats->m_progress, false);
}

void SharkStats::UnlockAllSharksExceptEvolutions() {
    for (const Ref<Stats>& stats : m_allStats) {
        if (!stats->isEvolution()) SetLocksForDebugging(stats->m_progress, false);
    }
}

void SharkStats::LockAllSharks() {
    for (const Ref<Stats>& stats : m_allStats) {
        // The reef shark and the evolved forms keep whatever state they had.
        if (stats != GetStats(reef) && !stats->isEvolution()) SetLocksForDebugging(stats->m_progress, true);
    }
}
