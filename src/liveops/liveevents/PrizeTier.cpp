#include "liveops/liveevents/PrizeTier.h"

#include "app/boot/Rozu.h"
#include "foundation/logging/ZQ.h"
#include "shop/catalog/ShopManager.h"

namespace Tarvo {
namespace {

constexpr float kPercent = 100;

Ref<PrizeTier> FailedToRead(std::string_view key) {
    ZQ::LiveEvents.Log(Concat("Failed to parse '", key, "'"));
    return nullptr;
}

}  // namespace

Ref<PrizeTier> PrizeTier::Parse(const Value& data) {
    if (!data.IsMap() || data.AsMap().empty()) {
        ZQ::LiveEvents.Log("Parse :: No data");
        return nullptr;
    }
    const auto tier = New<PrizeTier>();
    const Value& percentile = data["m_percentile"];
    if (!percentile.IsNumber()) return FailedToRead("m_percentile");
    tier->m_percentile = static_cast<float>(percentile.ToDouble()) * kPercent;
    const Value& coins = data["coinsRewardAmount"];
    if (!coins.IsInteger()) return FailedToRead("coinsRewardAmount");
    tier->m_coinsRewardAmount = coins.ToInt();
    const Value& gems = data["gemsRewardAmount"];
    if (!gems.IsInteger()) return FailedToRead("gemsRewardAmount");
    tier->m_gemsRewardAmount = gems.ToInt();
    const Value& item = data["itemRewardId"];
    if (!item.IsString()) return FailedToRead("itemRewardId");
    tier->m_itemRewardId = item.AsString();
    if (!tier->m_itemRewardId.empty() && !Rozu::_Instance->_ShopManager->GetItemFromName(tier->m_itemRewardId)) {
        ZQ::LiveEvents.Log("Unknown 'itemRewardId': " + tier->m_itemRewardId);
        return nullptr;
    }
    const Value& sprite = data["spriteID"];
    if (!sprite.IsString()) return FailedToRead("spriteID");
    tier->m_spriteID = sprite.AsString();
    if (!data["m_key"].IsString()) return nullptr;
    tier->m_key = data["m_key"].AsString();
    return tier;
}

}  // namespace Tarvo
