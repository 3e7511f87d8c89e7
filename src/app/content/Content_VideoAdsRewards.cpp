/*
 * Keeps what a video ad pays for each shark, as coins and gems. The constructor sets built-in
 * rows, the remote configuration may replace them one by one, and lookups read whatever is there
 * at that moment.
 */
#include "app/content/Content_VideoAdsRewards.h"

#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Text.h"
#include "foundation/logging/ZQ.h"

VideoAdRewardTable::VideoAdRewardTable(std::string logPrefix) : m_logPrefix(std::move(logPrefix)) {
    using enum SharkType;
    for (const SharkType shark : {reef, mako, hammerhead}) mRewardsByShark[shark] = {200, 1};
    for (const SharkType shark : {tiger, greatWhite, megalodon}) mRewardsByShark[shark] = {350, 1};
    for (const SharkType shark : {alien, mosasaur, xeno}) mRewardsByShark[shark] = {500, 1};
    for (const SharkType shark : {moby, dino, devada}) mRewardsByShark[shark] = {750, 2};
    for (const SharkType shark : {sharkjira, abysshark, kraken, luminite, vevarara}) mRewardsByShark[shark] = {1000, 2};
}

// A shark without a row, such as viking, is paid like the reef shark. The reef row must therefore
// exist, or at() throws.
const VideoAdReward& VideoAdRewardTable::RowOf(SharkType sharkType) const {
    return mRewardsByShark.at(mRewardsByShark.contains(sharkType) ? sharkType : SharkType::reef);
}

// The member pointer picks the currency, so coins and gems share one search. The result is at
// least 1, even when no shark is owned.
int VideoAdRewardTable::BestOwned(int VideoAdReward::* currency) const {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    int best = 1;
    for (const SharkType shark : SharkStats::basicTypes()) {
        if (sharks->IsSharkUnlocked(shark) && sharks->IsSharkOwned(shark))
            best = std::max(best, RowOf(shark).*currency);
    }
    return best;
}

void VideoAdRewardTable::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    PopulateRewardsByShark(provider.GetVariableObject("VideoAdsRewards.RewardsByShark"));
}

void VideoAdRewardTable::PopulateRewardsByShark(const Value& rewards) {
    // Walks the existing rows rather than the remote entries, so a remote name without a built-in
    // row is ignored. A missing or malformed entry leaves its row as it was.
    for (auto& [shark, row] : mRewardsByShark) {
        const std::string name = EnumName(shark);
        if (!rewards.Contains(name)) continue;
        const std::string text = rewards[name].ToString();
        const std::string subject = "'" + text + "' for shark: " + name;
        const std::vector<std::string> parts = Text::Split(text, ':');
        if (parts.size() < 2) {
            // "350:1" splits into 350 coins and 1 gem, while "350" alone ends here.
            ZQ::VideoAdsRewards.Error(m_logPrefix + "Minimum two values in format '<coins:gems>' required: " + subject);
        } else if (const auto coins = TryParseInt(parts[0]), gems = TryParseInt(parts[1]); coins && gems) {
            // The condition tests whether both numbers parsed, not their size, so "0:0" is
            // accepted and sets both to zero.
            row = {*coins, *gems};
        } else {
            ZQ::VideoAdsRewards.Error(m_logPrefix + "Exception parsing values " + subject);
        }
    }
}
