/*
 * Joins the designers' numbers for one shark with the player's progress on it. Growth enters
 * through `GrowTo`, which stores the share of full size and has `SharkStats` split it into a size
 * level and the progress within that level; `SetGrowthLevel` first turns a level into such a
 * share. Size, locks and texts are worked out on request, and the secret and novelty checks read
 * the game root.
 */
#include "app/catalog/SharkRecord.h"

#include <numeric>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/utilities/UtilLoading.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "run/state/GameStats.h"

namespace {

constexpr float kPercentOfWhole = 100;

std::string DiscountLabel(const std::string& percent) {
    return Localization::instance()->Get("FE_SHOP_ITEM_PROMO_DISCOUNT", percent);
}

}  // namespace

SharkRecord::SharkRecord(Ref<SharkStatsContent::Stats> content)
    : mContent(std::move(content)), m_cachedName(mContent->name), m_cachedShortName(mContent->shortName) {}

Ref<SharkRecord> SharkRecord::Nop() {
    static const Ref<SharkRecord> nop = New<SharkRecord>(SharkStatsContent::Stats::Nop());
    return nop;
}

std::string SharkRecord::FormatDiscount(float discount) {
    return DiscountLabel(Format("{0:0}", discount * kPercentOfWhole));
}

std::string SharkRecord::FormatDiscountToDown(float discount) {
    return DiscountLabel(ToText(ToInt(discount * kPercentOfWhole)));
}

std::string SharkRecord::LocalisedDescription() const { return Localization::instance()->Get(description()); }

std::string SharkRecord::LocalisedPanelDescription() const { return Localization::instance()->Get(panelDescription()); }

Handle<GameObject> SharkRecord::modelPrefab() const {
    const std::string path = Util::GetPlayerSharkResourcePath(sharkType());
    const Handle<GameObject> model = Resources::Load<GameObject>(path);
    if (!model) ZQ::Player.Error("Got a null shark prefab for: " + path);
    return model;
}

// Secrecy follows the order of the `SharkType` values: a type that is not a novelty counts from
// `m_firstSecretShark` on, so reordering the enum changes the answer.
bool SharkRecord::isSecretShark() const {
    return SharkStats::IsBasicShark(sharkType()) && sharkType() >= SharkStats::OfRoot()->mContent->m_firstSecretShark;
}

// A shark of 2 to 6 metres at growth 0.25 measures 3.
float SharkRecord::size() const { return Lerp(sizeMetresMin(), sizeMetresMax(), m_progress.growth()); }

bool SharkRecord::IsBuyLocked() const {
    if (!m_progress.buyLocked) return false;
    // Score never opens a basic or evolved shark. For a novelty shark at 5000 points, a best score
    // of 4999 keeps the lock and 5000 lifts it, while the stored flag stays set.
    if (!SharkStats::IsNoveltyShark(sharkType())) return true;
    return Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore) < UnlockSpecialSharkAtScore();
}

float SharkRecord::GetTotalGrowthForLevel(int level) const {
    const std::vector<float>& amounts = growthPerLevel();
    // The clamp keeps the end of the sum inside the list: level 9 of three amounts adds all three,
    // and a negative level gives 0.
    const int count = Clamp(level, 0, static_cast<int>(amounts.size()));
    return std::accumulate(amounts.begin(), amounts.begin() + count, 0.0f);
}

float SharkRecord::GetTotalGrowth() {
    // Zero means not yet summed. Once positive, the total is kept even if the amounts change.
    if (m_totalGrowth <= 0) m_totalGrowth = GetTotalGrowthForLevel(static_cast<int>(growthPerLevel().size()));
    return m_totalGrowth;
}

void SharkRecord::SetGrowthLevel(int level, bool keepLevelGrowth) {
    // Read before `GrowTo`, which overwrites this field.
    const float levelGrowth = m_progress.currentLevelGrowth;
    GrowTo(GetTotalGrowthForLevel(level));
    if (keepLevelGrowth) m_progress.currentLevelGrowth = levelGrowth;
}

void SharkRecord::GrowTo(float growth) {
    m_progress.SetGrowth(growth);
    // Passes the stored growth, not the argument, because `SetGrowth` caps it: 1.3 is split as 1.
    // The last two arguments are results.
    SharkStats::GetLevelAndProgress(growthPerLevel(), m_progress.growth(), m_progress.currentLevelGrowth,
                                    m_progress.sizeLevel);
}

std::array<Vector3, 4> SharkRecord::m_sharkSquadPivots() const {
    std::array<Vector3, 4> pivots;
    for (size_t i = 0; i < pivots.size(); ++i) pivots[i] = mContent->m_sharkSquadPivots[i].ToVector3();
    return pivots;
}

void SharkRecord::SetSharkSquadPivots(int index, const Vector3& pivot) {
    mContent->m_sharkSquadPivots.at(index).FromVector3(pivot);
}
