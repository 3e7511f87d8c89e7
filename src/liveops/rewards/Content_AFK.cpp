/*
 * Draws the make-up of a batch of expeditions and their rewards from weighted tables. A batch
 * starts with the player's highest owned shark, which picks a condition; the condition draws a
 * list of difficulty ids, and each id then leads to a duration, slots and a reward draw. Both
 * draws share one helper and may come up empty when the chances add up to less than 100, so
 * callers must handle a missing result.
 */
#include "liveops/rewards/Content_AFK.h"

#include <charconv>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"

namespace {

constexpr float kWholeChance = 100;

/// The first option whose running sum of chances reaches a draw in [0, 100], among the first `count`.
std::optional<size_t> DrawOption(const std::vector<float>& chances, size_t count) {
    const float draw = Random::Range(0.0f, kWholeChance);
    float sum = 0;
    // With chances 50 and 30, a draw of 65 passes 50 and stops at 80, giving index 1, while a draw
    // of 90 gives nothing. The smaller of the two sizes keeps the index valid in both lists when
    // their lengths differ.
    for (size_t index = 0; index < std::min(count, chances.size()); ++index) {
        sum += chances[index];
        if (draw <= sum) return index;
    }
    return std::nullopt;
}

int IdOf(std::string_view text) {
    // std::from_chars does not skip leading spaces, so a list written as "1, 2" needs the trim.
    // Text that does not start with a number leaves the id at 0.
    const std::string trimmed = Text::Trim(text);
    int id = 0;
    std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), id);
    return id;
}

}  // namespace

REGISTER(Content_AFK::AFKExpeditionsDifficulty) {
    FIELD(m_difficultyId);
    FIELD(m_duration);
    FIELD(m_slots);
}

REGISTER(Content_AFK::AFKExpeditionsCondition) {
    FIELD(m_sharkType);
    FIELD(m_numExpeditions);
    FIELD(m_distribution);
    FIELD(m_probability);
}

REGISTER(Content_AFK::AFKExpeditionsRewards) {
    FIELD(m_difficultyId);
    FIELD(m_rewards);
    FIELD(m_probability);
}

REGISTER(Content_AFK) {
    FIELD(m_difficulties);
    FIELD(m_conditions);
    FIELD(m_rewards);
    FIELD(m_itemsRewards);
}

std::vector<int> Content_AFK::AFKExpeditionsCondition::GetDistribution() const {
    const size_t count = static_cast<size_t>(std::max(m_numExpeditions, 0));
    std::vector<int> ids(count, 0);
    const std::optional<size_t> option = DrawOption(m_probability, std::min(count, m_distribution.size()));
    if (!option) return ids;
    const std::vector<std::string> fields = Text::Split(m_distribution[*option], ',');
    // The result keeps its length whatever the list holds: for three expeditions "2,5" gives 2, 5,
    // 0, and ids past the third are dropped.
    for (size_t index = 0; index < std::min(count, fields.size()); ++index) ids[index] = IdOf(fields[index]);
    return ids;
}

std::optional<std::string> Content_AFK::AFKExpeditionsRewards::GetReward() const {
    const std::optional<size_t> option = DrawOption(m_probability, m_rewards.size());
    if (!option) return std::nullopt;
    return m_rewards[*option];
}

std::optional<std::vector<int>> Content_AFK::GetDistribution(SharkType& sharkType) const {
    // Set first, so that a caller left without a batch gets none rather than an old shark.
    sharkType = SharkType::none;
    const int highest = Rozu::_Instance->_SharkStats->GetHighestOwnedSharkIndex();
    for (const Ref<AFKExpeditionsCondition>& condition : m_conditions) {
        const int position = SharkStats::GetBasicIndex(condition->m_sharkType);
        // The first condition at or above the player's position wins, so the order of the list
        // matters: with the highest shark at 4 and conditions at 2, 5 and 9, the one at 5 is
        // taken. A negative position is passed over.
        if (position < 0 || position < highest) continue;
        sharkType = condition->m_sharkType;
        return condition->GetDistribution();
    }
    return std::nullopt;
}

Ref<Content_AFK::AFKExpeditionsDifficulty> Content_AFK::GetDifficultyById(int id) const {
    const auto found =
        std::ranges::find_if(m_difficulties, [id](const auto& entry) { return entry->m_difficultyId == id; });
    return found == m_difficulties.end() ? nullptr : *found;
}

std::optional<std::string> Content_AFK::GetRewardsById(int id) const {
    const auto found = std::ranges::find_if(m_rewards, [id](const auto& entry) { return entry->m_difficultyId == id; });
    // Nothing comes back both for an unknown id and for a draw that reaches no reward.
    return found == m_rewards.end() ? std::nullopt : (*found)->GetReward();
}

std::vector<Content_AFK::ESharkSlots> Content_AFK::GetShartkSlots(int id) const {
    const Ref<AFKExpeditionsDifficulty> difficulty = GetDifficultyById(id);
    return difficulty ? difficulty->m_slots : std::vector<ESharkSlots>{};
}
