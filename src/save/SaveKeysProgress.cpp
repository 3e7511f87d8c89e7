/*
 * Builds the save steps for statistics, sharks, missions, currencies, secret shark visibility and
 * seasonal finds. Steps that belong to one shark are bundled and skipped on load when the stored
 * shark count does not reach that shark. Order matters between the groups: choosing the last
 * played shark looks at the evolved flag, which the shark steps restore, so those have to be
 * applied first.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/NewMission.h"
#include "regional/shell/sharkevo/DataSharkEvo.h"
#include "run/state/GameStats.h"
#include "save/SaveKeys.h"

namespace SaveKeys {
namespace {

constexpr int kSharkCount = SharkStats::numPlayerSharkTypes;

SharkStats& Catalogue() { return *Rozu::_Instance->_SharkStats; }

/// The steps of one shark, which an apply skips when the save knows fewer sharks.
Step OfShark(int shark, Steps steps) {
    Step step = Together(std::move(steps));
    // The old read is copied into the lambda before step.read is overwritten. Capturing the step
    // by reference would make the new read call itself.
    step.read = [shark, read = step.read] {
        if (shark < Save::GetInt32("NumSharks", kSharkCount)) read();
    };
    return step;
}

Steps ProgressOf(int shark) {
    SharkRecord& record = *Catalogue().GetStats(shark);
    auto& progress = record.m_progress;
    const std::string prefix = Format("SharkProgress[{0}].", shark);
    // Relies on sizeLevel being loaded already, so this step has to stay behind the SizeLevel key
    // in the list below.
    const auto readGrowth = [&record, &progress, prefix] {
        progress.SetGrowth(Save::GetFloat(prefix + "Growth", 0));
        // This flag has no key of its own and starts as false after each load.
        progress.hasBeenUnlocked = false;
        // A shark at its top level counts as fully grown whatever was stored: with 10 levels and
        // size level 10, a saved growth of 0.4 becomes 1.
        if (progress.sizeLevel == record.maxNumLevels()) progress.SetGrowth(1);
    };
    // Without a stored value, shark 0 is open and the others are locked, so a fresh save has one
    // shark to play.
    return {Key(prefix + "BuyLocked", progress.buyLocked, shark != 0),
            Key(prefix + "PlayLocked", progress.playLocked, shark != 0),
            Key(prefix + "HasBeenVisited", progress.hasBeenVisited),
            Key(prefix + "SpeedLevel", progress.speedLevel),
            Key(prefix + "BiteLevel", progress.biteLevel),
            Key(prefix + "BoostLevel", progress.boostLevel),
            Key(prefix + "CurrentLevelGrowth", progress.currentLevelGrowth),
            Key(prefix + "SizeLevel", progress.sizeLevel, 1),
            {[&progress, prefix] { Put(prefix + "Growth", progress.growth()); }, readGrowth},
            Key(prefix + "isEvolved", record.IsEvolved),
            Key(prefix + "ShowEvolved", record.ShowEvolved, true),
            Key(prefix + "ShowEvolveNotification", record.ShowEvolveNotification, true)};
}

void ReadLastPlayedSharks() {
    SharkStats& catalogue = Catalogue();
    const int saved = Save::GetInt32("LastPlayedBasicShark", 0);
    // An index outside the catalogue falls back to shark 0 before it is used for a lookup.
    const auto basic = static_cast<SharkType>(saved >= 0 && saved < kSharkCount ? saved : 0);
    const SharkRecord& record = *catalogue.GetStats(basic);
    const bool hasEvolved = record.IsEvolved && record.evolvedSharkType() != SharkType::none;
    // The save is read as a basic type, but the live field holds the evolved form once the shark
    // has evolved: saved type 3 with IsEvolved set yields the evolved type of 3.
    catalogue.lastPlayedBasicShark = hasEvolved ? record.evolvedSharkType() : basic;
    const int novelty = Save::GetInt32("LastPlayedNoveltyShark", static_cast<int>(SharkType::horror));
    catalogue.SetLastPlayedNoveltyShark(novelty >= 0 && novelty < kSharkCount ? static_cast<SharkType>(novelty)
                                                                              : SharkType::horror);
    // The current shark follows the last played basic one; the stored CurrentSharkType is not
    // consulted here.
    catalogue.currentShark = catalogue.lastPlayedBasicShark;
}

/// What older saves called the key.
SecretSharkVisibility FormerVisibilityOf(SharkType shark) {
    using enum SharkType;
    // Spelled out, since the names cannot all be derived from the enum: sharkjira is stored under
    // a different word. A type that is not listed gets the silhouette state without a look at the
    // save.
    constexpr std::pair<SharkType, const char*> kFormerKeys[] = {
        {megalodon, "LastMegalodonVisibility"}, {alien, "LastAlienVisibility"},
        {mosasaur, "LastMosasaurVisibility"},   {xeno, "LastXenoVisibility"},
        {moby, "LastMobyVisibility"},           {dino, "LastDinoVisibility"},
        {devada, "LastDevadaVisibility"},       {sharkjira, "LastSharkzillaVisibility"}};
    for (const auto& [type, key] : kFormerKeys) {
        if (type == shark) return Get(key, SecretSharkVisibility::siluette);
    }
    return SecretSharkVisibility::siluette;
}

}  // namespace

Steps Statistics() {
    Steps steps;
    for (const GameStats::StatsType type : EnumValues<GameStats::StatsType>()) {
        if (type == GameStats::StatsType::eMaxStats) continue;
        // The key contains the enumerator's name, so reordering the enum is harmless but renaming
        // an entry loses its saved value.
        const std::string key = "GameStats[" + EnumName(type) + "]";
        steps.push_back({[=] { Put(key, Rozu::_Instance->_GameStats->GetStat(type)); },
                         [=] { Rozu::_Instance->_GameStats->SetStat(type, Save::GetLong(key, 0)); }});
    }
    return steps;
}

Steps Sharks() {
    // Writes the count that OfShark compares with on load; it has no read of its own.
    Steps steps{{[] { Put("NumSharks", kSharkCount); }}};
    for (int shark = 0; shark < kSharkCount; ++shark) steps.push_back(OfShark(shark, ProgressOf(shark)));
    return steps;
}

Step LockRefresh() {
    // Has no write, so it adds nothing to the save and acts only when one is applied.
    return {nullptr, [] { Catalogue().RefreshLocks(); }};
}

Steps Missions() {
    Steps steps;
    const auto& sets = Rozu::_Instance->_MissionAchievementsManager->newMissions;
    for (int set = 0; set < std::ssize(sets); ++set) {
        Steps ofSet;
        for (int index = 0; index < std::ssize(sets[set]); ++index) {
            if (const Handle<NewMission> mission = sets[set][index]) {
                // Both indexes are part of the key, so moving a mission within its set gives it
                // another mission's status.
                const std::string key = Concat("MissionStatus[", set, "][", index, "]");
                ofSet.push_back({[=] { Put(key, mission->m_status); },
                                 [=] { mission->m_status = Get(key, decltype(mission->m_status){}); }});
            } else {
                // An empty slot still uses up its index, so the missions after it keep their keys.
                // The error is logged on writing.
                ofSet.push_back({[=] {
                    ZQ::Persistence.Error(Format("Null mission found at mission set {0}, with index {1}", set, index));
                }});
            }
        }
        // The set number doubles as the shark number, so sets of sharks unknown to the save are
        // skipped.
        steps.push_back(OfShark(set, std::move(ofSet)));
    }
    return steps;
}

Steps LastPlayedAndBalances() {
    SharkStats& catalogue = Catalogue();
    const auto writeSharks = [&catalogue] {
        // An evolution trial lends its shark for one run: a save written then keeps the player's own.
        const Handle<QRV::DataSharkEvo> trial = QRV::DataSharkEvo::Instance();
        Put("CurrentSharkType", trial->currentSharkToSave());
        Put("LastPlayedBasicShark", trial->lastPlayedBasicSharkToSave());
        Put("LastPlayedNoveltyShark", catalogue.lastPlayedNoveltyShark());
    };
    return {{writeSharks, ReadLastPlayedSharks},
            Key("StandardCurrency", catalogue.Currency),
            Key("PremiumCurrency", catalogue.PremiumCurrency),
            Key("CoinMultiplierEnabled", catalogue.CoinMultiplierEnabled)};
}

Steps SecretSharks() {
    Steps steps;
    for (const SharkType shark : SharkStats::basicTypes()) {
        SharkRecord& record = *Catalogue().GetStats(shark);
        const std::string key = "Last" + EnumName(shark) + "Visibility";
        const auto read = [&record, key, shark] {
            // Checked again on reading, whereas the choice to write is made once, when the list is
            // built.
            if (!record.isSecretShark()) return;
            record.m_lastVisibility = Get(key, SecretSharkVisibility::invalid);
            // The invalid state marks a key that was not found, and only then is the former key
            // tried.
            if (record.m_lastVisibility == SecretSharkVisibility::invalid)
                record.m_lastVisibility = FormerVisibilityOf(shark);
        };
        // Only the write half of the key is used, because the plain read would not fall back to
        // the former name.
        steps.push_back({record.isSecretShark() ? Key(key, record.m_lastVisibility).write : nullptr, read});
    }
    return steps;
}

Steps SeasonalFinds() {
    Steps steps{Key("SharkOfLibertyPieces", Catalogue().SharkOfLibertyPieces)};
    for (size_t index = 0; index < Catalogue().PumpkinsCollected.size(); ++index) {
        const std::string key = Format("PumpkinsCollected[{0}]", index);
        // The index and key are copied, while the catalogue is looked up on each run.
        steps.push_back({[=] { Put<bool>(key, Catalogue().PumpkinsCollected[index]); },
                         [=] { Catalogue().PumpkinsCollected[index] = Get(key, false); }});
    }
    return steps;
}

}  // namespace SaveKeys
