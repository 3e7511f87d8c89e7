/*
 * Turns one shark's entry of the duel configuration into typed costs, rewards and points. Each
 * list is read by position, and an element that cannot be read becomes 0 rather than failing the
 * entry.
 */
#include "regional/duel/QRVPvpSharkConfig.h"

#include "engine/core/Format.h"

namespace QRV {
namespace {

int ConfigElement(const Value& list, int index) {
    if (!list.IsList() || index >= list.Count()) return 0;
    const Value& element = list[index];
    if (element.IsNumber()) return element.ToInt();
    return element.IsString() ? TryParseInt(element.AsString()).value_or(0) : 0;
}

}  // namespace

bool QRVPvpSharkConfig::SetSharkConfig(std::string_view sharkName, const Value& fee, const Value& reward,
                                       const Value& points, std::string_view className) {
    const std::optional<SharkType> shark = TryParseEnum<SharkType>(sharkName, Casing::Ignore);
    // The name is checked before the first write, so a refused entry leaves the former values
    // whole.
    if (!shark || !IsDefined(*shark) || *shark == SharkType::none) return false;
    m_sharkClass = std::string(className);
    sharkType = *shark;
    // Fee and reward share one order: coins, Android gems, iOS gems. A fee of [100, "5"] gives
    // 100, 5 and 0.
    _coinCost = ConfigElement(fee, 0);
    _gemAndroidCost = ConfigElement(fee, 1);
    _gemiOSCost = ConfigElement(fee, 2);
    _coinReward = ConfigElement(reward, 0);
    _gemAndroidReward = ConfigElement(reward, 1);
    _gemiOSReward = ConfigElement(reward, 2);
    _pointCoin = ConfigElement(points, 0);
    _pointGem = ConfigElement(points, 1);
    return true;
}

}  // namespace QRV
