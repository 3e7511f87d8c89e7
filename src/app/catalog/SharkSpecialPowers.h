#pragma once

#include <map>

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

ENUM(EPowerType, goldRush, boost, ultimate, other);

struct SharkPowerContent {
    EPowerType m_powerType = EPowerType::other;
    std::string m_tidName;
    std::string m_tidDesc;
    std::string m_iconPath;
};

/// The powers that the shark screens list for each shark, read from JSON. A faulty entry is logged and left out.
class SharkSpecialPowers {
public:
    void Load(const std::string& json);

    /// Both give null when there is none.
    const std::vector<SharkPowerContent>* GetSharkPowersContent(SharkType type) const;
    const SharkPowerContent* GetSharkPower(SharkType type, EPowerType power) const;

private:
    std::map<SharkType, std::vector<SharkPowerContent>> m_dictSharkPowers;
};
