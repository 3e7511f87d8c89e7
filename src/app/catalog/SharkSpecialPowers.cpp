/*
 * Turns JSON text into a map from shark to powers and answers lookups from it. `Load` empties the
 * map first, so after a failed load the old powers are gone too. Both getters return pointers into
 * the map, which the next `Load` makes invalid.
 */
#include "app/catalog/SharkSpecialPowers.h"

#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "foundation/logging/ZQ.h"

namespace {

std::vector<SharkPowerContent> ReadPowers(const Value& list) {
    std::vector<SharkPowerContent> powers;
    for (const Value& power : list.AsList()) {
        powers.push_back({ParseEnum<EPowerType>(power.At("type").ToString()), power.At("tidName").ToString(),
                          power.At("tidDesc").ToString(), power.At("iconPath").ToString()});
    }
    return powers;
}

}  // namespace

void SharkSpecialPowers::Load(const std::string& json) {
    m_dictSharkPowers.clear();
    if (json.empty()) {
        ZQ::Player.Error("Json content not loaded properly");
        return;
    }
    // Text that cannot be parsed is replaced by an empty `Value`, which leaves the list check
    // below to deal with it.
    const Value entries = Json::TryParse(json).value_or(Value())["SharkSpecialPowers"];
    if (!entries.IsList()) {
        ZQ::Player.Error("Error Deserilizing shark powers json");
        return;
    }
    for (const Value& entry : entries.AsList()) {
        // Read outside the `try` so that the log line in the handler can name the entry.
        const std::string sku = entry["sku"].ToString();
        try {
            const SharkType type = SharkStats::ParseSharkType(sku);
            // `ParseSharkType` turns an unknown name into `none`, which is rejected here.
            if (!SharkStats::IsPlayable(type)) throw FormatError("there is no such shark");
            // The first entry for a shark wins, and a later one is only logged.
            if (m_dictSharkPowers.contains(type)) throw FormatError("it is listed twice");
            // The list is complete before it is stored, so an exception over one power leaves out
            // all powers of that shark.
            m_dictSharkPowers.emplace(type, ReadPowers(entry.At("powers")));
        } catch (const Error& error) {
            ZQ::Player.Error(Concat("Skipped the powers of '", sku, "': ", error.what()));
        }
    }
}

const std::vector<SharkPowerContent>* SharkSpecialPowers::GetSharkPowersContent(SharkType type) const {
    const auto found = m_dictSharkPowers.find(type);
    return found == m_dictSharkPowers.end() ? nullptr : &found->second;
}

const SharkPowerContent* SharkSpecialPowers::GetSharkPower(SharkType type, EPowerType power) const {
    const std::vector<SharkPowerContent>* powers = GetSharkPowersContent(type);
    if (!powers) return nullptr;
    const auto found = std::ranges::find(*powers, power, &SharkPowerContent::m_powerType);
    return found == powers->end() ? nullptr : &*found;
}
