/*
 * Applies settings from outside to the sharks' records. Content changes arrive as a map from shark
 * name to changed numbers, and each entry is passed on to that shark's record. Remote
 * configuration is read key by key and also sets the first secret shark, the order of novelty
 * sharks and which sharks are shown openly.
 */
#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/data/TypedReads.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

/// The novelty sharks that the text names, then the others.
std::vector<SharkType> ReadSpecialOrder(std::string_view names) {
    std::vector<SharkType> order;
    // Drops repeats and sharks that are not novelty sharks. If the novelty types are A, B and C,
    // the text "C,C" gives C, A, B.
    const auto add = [&order](SharkType type) {
        if (SharkStats::IsNoveltyShark(type) && std::ranges::count(order, type) == 0) order.push_back(type);
    };
    for (const std::string& name : Text::Split(names, ',')) add(MyUtils::ParseEnum(name, SharkType::none));
    for (const SharkType type : SharkStats::noveltyTypes()) add(type);
    return order;
}

}  // namespace

// Both keys are accepted. "SharkStats" is applied second, so it wins where the two change the same
// number.
void SharkStats::ApplyContentChanges(const NestedDictionary& block) {
    ApplySharkChanges(block, "Sharks");
    ApplySharkChanges(block, "SharkStats");
}

void SharkStats::ApplySharkChanges(const NestedDictionary& block, const char* key) {
    const Value& sharks = block.Data()[key];
    // An absent block is normal and passes silently, while one of the wrong kind is logged.
    if (sharks.IsNull()) return;
    if (!sharks.IsMap()) {
        Log::Error(Concat("Skipped the content changes under ", key, ": they are not a map"));
        return;
    }
    for (const auto& [name, changes] : sharks.AsMap()) {
        const SharkType type = ParseSharkType(name);
        // An unknown name is logged and the loop goes on, so it does not cost the other sharks
        // their changes.
        if (!IsPlayable(type)) {
            Log::Error("Tried to apply content change but shark " + name + " does not exist");
        } else if (changes.IsMap()) {
            GetStats(type)->mContent->ApplyContentChangesOnShark(NestedDictionary(changes));
        }
    }
}

void SharkStats::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    m_showSharkNotification =
        MyUtils::ParseEnum(provider.GetVariableString("Sharks.ShowSharkNotification", ""), SharkType::none);

    SharkType firstSecret =
        MyUtils::ParseEnum(provider.GetVariableString("Sharks.FirstSecretShark", ""), SharkType::megalodon);
    // A novelty shark, or one before megalodon in the enum, is not accepted as the first secret
    // shark. Order in the enum matters here and in the last loop.
    if (IsNoveltyShark(firstSecret) || firstSecret < SharkType::megalodon) firstSecret = SharkType::megalodon;
    mContent->m_firstSecretShark = firstSecret;

    // Walks enum values from 0 to the last basic type, so each value between them must have a
    // record.
    for (int value = 0; value <= static_cast<int>(basicTypes().back()); ++value) {
        const std::string prefix = "Sharks." + EnumName(static_cast<SharkType>(value)) + ".";
        GetStats(value)->mContent->ApplyRemoteConfigurationinShark(provider, prefix);
    }

    const std::string specialOrder = provider.GetVariableString("Sharks.SpecialSharksOrder", "");
    // An empty text keeps the order already in place.
    if (!specialOrder.empty()) mSpecialSharkOrder = ReadSpecialOrder(specialOrder);

    for (const SharkType type : basicTypes()) {
        // Sharks before the first secret one are recorded as shown openly; the others keep their
        // last visibility. This needs the corrected firstSecret from above.
        if (type < firstSecret) GetStats(type)->m_lastVisibility = SecretSharkVisibility::shark;
    }
}
