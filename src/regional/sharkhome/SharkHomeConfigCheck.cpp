/*
 * Checks the shark home's JSON configuration against the game's own enums and shop items, and
 * gives each thing wrong as a line of text. The content rule loads the file, takes out the
 * "LocalSharkHome" value and hands it to SharkHomeConfigProblems, which puts the home's own fault
 * first and then runs SharkHomeChecker over the same value. The checker's steps share one list and
 * go on after a find, so one run shows the problems together. The camera step comes first, since
 * the reward steps read the count of material levels that it works out.
 */
#include "regional/sharkhome/SharkHomeConfigCheck.h"

#include <fmt/format.h>

#include <set>

#include "app/content/Content_ShopItems.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"

namespace {

using QRV::AllHeadNameCate;
using HomeCamera = QRV::QRVSharkCameraManager;

constexpr int kTotalWeight = 100;
constexpr int kMostGemsAtOnce = 10;  // gems stay scarce: no slot or task pays more in one go

// Cuts the fraction off instead of rounding: 0.25 gives 25, and 0.255 gives 25 as well. A null
// value counts as 0 and so adds nothing to a total.
int HomePercent(const Value& value) { return value.IsNull() ? 0 : static_cast<int>(value.ToDouble() * 100); }

// Compares the whole name, letter case included.
bool IsExactName(const EnumInfo& names, std::string_view name) {
    return std::ranges::any_of(names.Entries(), [name](const EnumInfo::Entry& entry) { return entry.name == name; });
}

/// The shop item of that id, when the shop sells it.
Ref<ShopItem> ItemOnSale(std::string_view id) {
    // Loaded on the first call and kept. If that load fails, no item counts as on sale.
    static const Ref<Content_ShopItems> items = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
    if (!items) return nullptr;
    for (const Ref<ShopItem>& item : items->mShopItems) {
        // The first item with the id decides: without a price in coins or gems it is not on sale,
        // and the search ends there.
        if (item->id == id) return item->priceInCoins > 0 || item->priceInGems > 0 ? item : nullptr;
    }
    return nullptr;
}

// Good for one Run, which moves the list of problems out. It keeps only a reference to the
// configuration, so that value must outlive the checker.
class SharkHomeChecker {
public:
    explicit SharkHomeChecker(const Value& home) : m_home(home) {}

    std::vector<std::string> Run() {
        // Sets m_materialLevels for IsReward. Run after the reward checks, it would leave them
        // with 0 levels, and they would report each material reward.
        CheckCamera();
        CheckWeights("sharkRadio", {"one", "two", "three", "four", "five", "six"});
        CheckWeights("sharkPubUpgrade", {"one", "two", "three", "four", "five", "six", "seven"});
        CheckRewards("sharkRadioReward", "Sku", "Amount");
        CheckRewards("sharkPubTaskConf", "sku", "amount");
        CheckPubSharks();
        CheckPubItems();
        return std::move(m_problems);
    }

private:
    // A section that is missing or no map comes back as an empty map, so a loop over it does
    // nothing and reports nothing.
    const ValueMap& Section(std::string_view key) const {
        static const ValueMap kNone;
        const Value& section = m_home[key];
        return section.IsMap() ? section.AsMap() : kNone;
    }
    void Problem(std::string text) { m_problems.push_back(std::move(text)); }

    // Walks the enum, not the configuration, so that a head the file lacks is found.
    void CheckCamera() {
        const ValueMap& heads = Section("sharkCameraConfig");
        const int rows = static_cast<int>(Section("sharkCameraUpgrade").size());
        std::set<std::pair<int, int>> places;
        for (int value = 1; value < HomeCamera::AllHeadNameCate_LENGTHNUM; ++value) {
            const std::string name = EnumName(static_cast<AllHeadNameCate>(value));
            const auto head = heads.find(name);
            if (head == heads.end()) {
                Problem(fmt::format("the camera has no head \"{}\"", name));
                continue;
            }
            const int levels = head->second["levels"].IsMap() ? head->second["levels"].Count() : 0;
            // A head may have one level more than there are upgrade rows: 4 rows allow 1 to 5
            // levels. Levels that are no map count as 0 and are reported.
            if (levels < 1 || levels > rows + 1)
                Problem(fmt::format("the head \"{}\" has {} levels; the bag holds 1 to {}", name, levels, rows + 1));
            const int star = head->second.GetOr("star", 0);
            // The pair of stars and index must be new. Two heads of 3 stars with index 2 clash; a
            // head of 3 stars and one of 4 may share it. A head without an index counts as index
            // 0.
            if (!places.emplace(star, head->second.GetOr("index", 0)).second)
                Problem(fmt::format("the head \"{}\" shares its display index with another of its stars", name));
        }
        const auto material = heads.find(HomeCamera::kMaterialHeadKey);
        if (material == heads.end()) Problem("the camera has no \"materialhead\"");
        // Levels beyond what the upgrade rows reach do not count: 8 levels with 4 rows give 5.
        // Without a material head this is 0.
        m_materialLevels = material == heads.end() ? 0 : std::min(material->second["levels"].Count(), rows + 1);
        // The default of -1 makes a reef without an index fail too.
        if (!heads.contains("reef") || heads.at("reef").GetOr("index", -1) != 0)
            Problem("the reef's display index is not 0");
        for (const auto& [key, row] : Section("sharkCameraUpgrade")) {
            if (row.GetOr("amount", 0) < 1) Problem(fmt::format("the upgrade row \"{}\" has no price", key));
        }
    }

    void CheckWeights(std::string_view section, std::vector<const char*> keys) {
        for (const auto& [level, weights] : Section(section)) {
            int total = 0;
            // Only the named keys are added, so a level's other values do not disturb the sum:
            // 0.5, 0.25 and 0.25 with the rest at 0 give 50 + 25 + 25 = 100.
            for (const char* key : keys) total += HomePercent(weights[key]);
            if (total != kTotalWeight)
                Problem(fmt::format("\"{}\" level \"{}\": its weights make {}, not 100", section, level, total));
        }
    }

    // The two sections spell their keys differently, hence the key names as parameters. One reward
    // can raise several problems. A tier with an empty map adds up to 0 and is reported; one that
    // is no map is passed over.
    void CheckRewards(std::string_view section, const char* skuKey, const char* amountKey) {
        for (const auto& [tier, rewards] : Section(section)) {
            int total = 0;
            if (!rewards.IsMap()) continue;
            for (const auto& [key, reward] : rewards.AsMap()) {
                total += HomePercent(reward["probability"]);
                const std::string sku = reward.GetOr(skuKey, "");
                const int amount = reward.GetOr(amountKey, 0);
                const std::string where = fmt::format("\"{}\" tier \"{}\" reward \"{}\"", section, tier, key);
                if (amount < 1) Problem(where + " pays nothing");
                if (sku == "Gems" && amount > kMostGemsAtOnce) Problem(where + " pays too many gems");
                if (!IsReward(sku)) Problem(fmt::format("{} pays \"{}\", which is nothing", where, sku));
                if (reward.GetOr("name", "").empty()) Problem(where + " has no name");
            }
            if (total != kTotalWeight)
                Problem(fmt::format("\"{}\" tier \"{}\": its probabilities make {}, not 100", section, tier, total));
        }
    }

    bool IsReward(const std::string& sku) const {
        if (sku == "Coins" || sku == "Gems") return true;
        constexpr std::string_view kMaterial = HomeCamera::kMaterialRewardPrefix;
        if (sku.starts_with(kMaterial)) {
            // With 5 material levels "nHead_5" is a reward, while "nHead_0", "nHead_6" and an
            // ending that is no number are not.
            const std::optional<int> level = TryParseInt(sku.substr(kMaterial.size()));
            return level && *level >= 1 && *level <= m_materialLevels;
        }
        // The bare "nHead" is refused although the enum has it, since a material reward must carry
        // its level. Another head has to be in the enum and configured as well.
        return sku != "nHead" && IsExactName(DescribeEnum(AllHeadNameCate{}), sku) &&
               Section("sharkCameraConfig").contains(sku);
    }

    void CheckPubSharks() {
        for (const auto& [tier, tasks] : Section("sharkPubTaskConf")) {
            if (!tasks.IsMap()) continue;
            for (const auto& [key, task] : tasks.AsMap()) {
                const std::string shark = task.GetOr("useShark", "");
                // An empty name is allowed: the task then takes a random shark of its tier.
                if (!shark.empty() && !IsExactName(DescribeEnum(SharkType{}), shark))
                    Problem(fmt::format("the pub task \"{}\" sends \"{}\", which is no shark", key, shark));
            }
        }
        for (const auto& [tier, sharks] : Section("sharkPubPet")) {
            if (!sharks.IsMap()) continue;
            for (const auto& [shark, pets] : sharks.AsMap()) {
                if (!IsExactName(DescribeEnum(SharkType{}), shark))
                    Problem(fmt::format("the pub's pets of tier \"{}\" name \"{}\", which is no shark", tier, shark));
            }
        }
    }

    void CheckPubItems() {
        const auto checkPet = [this](const std::string& id, std::string_view where) {
            const Ref<ShopItem> item = ItemOnSale(id);
            if (!item || item->m_category != ShopItem::Category::Babies)
                Problem(fmt::format("{} asks for \"{}\", which is no pet on sale", where, id));
        };
        const ValueMap& pools = Section("sharkPubRanPet");
        for (const auto& [tier, sharks] : Section("sharkPubPet")) {
            if (!sharks.IsMap()) continue;
            for (const auto& [shark, pets] : sharks.AsMap()) {
                for (const std::string& name : Text::Split(pets.ToString(), ',')) {
                    // A name here can be a pool's instead of a pet's. The pools' own pets are
                    // checked once, in the next loop.
                    if (pools.contains(name)) continue;
                    checkPet(name, fmt::format("the pub's tier \"{}\" for the {}", tier, shark));
                }
            }
        }
        for (const auto& [pool, pets] : pools) {
            for (const std::string& pet : Text::Split(pets.ToString(), ','))
                checkPet(pet, "the pet pool \"" + pool + "\"");
        }
        for (const auto& [tier, slots] : Section("sharkPubEquipment")) {
            if (!slots.IsMap()) continue;
            for (const auto& [key, slot] : slots.AsMap()) {
                const std::string part = slot.GetOr("part", "");
                for (const std::string& id : Text::Split(slot.GetOr("allNames", ""), ',')) {
                    const Ref<ShopItem> item = ItemOnSale(id);
                    // The slot's part has to be spelled exactly like the name of the item's
                    // category.
                    if (!item || EnumName(item->m_category) != part)
                        Problem(fmt::format("the pub's tier \"{}\" slot \"{}\" asks for \"{}\", which is no {} on sale",
                                            tier, key, id, part));
                }
            }
        }
    }

    const Value& m_home;
    int m_materialLevels = 0;
    std::vector<std::string> m_problems;
};

// A missing file is reported as a missing resource and ends the check before anything is parsed.
void CheckSharkHome(ContentCheck& check) {
    check.Try([&check] {
        const Ref<TextAsset> file = Resources::Load<TextAsset>("JsonConfig/SharkHomeConfig");
        if (!file) return check.Missing("resource", "JsonConfig/SharkHomeConfig", "the shark home");
        const Value home = Json::Parse(file->text)["remoteConfig"]["LocalSharkHome"];
        for (const std::string& problem : SharkHomeConfigProblems(home))
            check.Problem("JsonConfig/SharkHomeConfig: " + problem);
    });
}

}  // namespace

std::vector<std::string> SharkHomeConfigProblems(const Value& home) {
    if (!home.IsMap()) return {"there is no \"LocalSharkHome\""};
    std::vector<std::string> problems;
    // What the home refuses to open with comes first.
    if (const std::optional<std::string> fault = QRVSharkHomeManager::ConfigurationFault(home))
        problems.push_back(*fault);
    // Runs even after a fault that the home refuses, so that both kinds of problem show up at
    // once.
    std::ranges::move(SharkHomeChecker(home).Run(), std::back_inserter(problems));
    return problems;
}

CONTENT_RULE(CheckSharkHome);
