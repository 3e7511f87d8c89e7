#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace QRV {

/// What a duel with one shark costs, pays and scores, from the duel configuration. Gems go by the Android figures on
/// every platform.
class QRVPvpSharkConfig : public Object {
public:
    /// False, changing nothing, when the name is no shark of this build. Missing elements read as 0.
    bool SetSharkConfig(std::string_view sharkName, const Value& fee, const Value& reward, const Value& points,
                        std::string_view className);

    const std::string& sharkClass() const { return m_sharkClass; }
    int coinCost() const { return _coinCost; }
    int gemCost() const { return _gemAndroidCost; }
    int coinReward() const { return _coinReward; }
    int gemReward() const { return _gemAndroidReward; }
    int pointCoin() const { return _pointCoin; }
    int pointGem() const { return _pointGem; }

    SharkType sharkType = SharkType::reef;

private:
    std::string m_sharkClass;
    int _coinCost = 0;
    int _gemAndroidCost = 0;
    int _gemiOSCost = 0;
    int _coinReward = 0;
    int _gemAndroidReward = 0;
    int _gemiOSReward = 0;
    int _pointCoin = 0;
    int _pointGem = 0;
};

}  // namespace QRV
