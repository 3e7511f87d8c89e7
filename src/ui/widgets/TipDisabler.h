#pragma once

#include "foundation/Prelude.h"

/// Says whether a loading tip is about a feature that is not available.
class TipDisabler : public Component {
public:
    CLASS_ENUM(TipType, General, CloudSave, Collectable, Xmas, ReduvIvudirod, DAZ, BattlePass);

    bool ShouldDisableTip() const;

    TipType m_tipType = TipType::General;

private:
    void Start() override;

    std::string m_collectableName;
    bool m_autoDisable = false;

    REGISTERED(TipDisabler, Component);
};
