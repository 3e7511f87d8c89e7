#pragma once

#include "liveops/missions/Criteria.h"

/// The criteria that look at the state of the run. Alone, nearly all pass for an event of any kind, so content joins
/// them to a test of the kind.
namespace Tarvo::MissionSystem::EventCriteria {

class MustBeAboveWater : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustBeAboveWater, Criteria);
};

class MustBeBeached : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustBeBeached, Criteria);
};

class MustBeBoosting : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustBeBoosting, Criteria);
};

class MustBeHyperSpace : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustBeHyperSpace, Criteria);
};

class MustBeInGoldRush : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustBeInGoldRush, Criteria);
};

class MustBeWolf : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustBeWolf, Criteria);
};

class MustHaveBeenPlayingForSeconds : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    float Seconds() const { return m_seconds; }

    float m_seconds = 0;

    REGISTERED(MustHaveBeenPlayingForSeconds, Criteria);
};

/// Compares a height with a target. The drop into the sea at the start of a run never counts.
class HeightCriteria : public Criteria {
public:
    std::string ToString() const override;
    std::string FormatRequiredEventQuantity(int required) const override;
    float TargetHeight() const { return m_targetHeight; }
    bool MustBeAbove() const { return m_mustBeAbove; }

    float m_targetHeight = 10;
    bool m_mustBeAbove = true;
    bool m_formatHasRequiredHeight = true;

protected:
    bool Accepts(float height) const;

    REGISTERED(HeightCriteria, Criteria);
};

/// The shark's height now.
class MustHaveDepth : public HeightCriteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustHaveDepth, HeightCriteria);
};

/// The height of a travel event.
class MustHaveHeight : public HeightCriteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustHaveHeight, HeightCriteria);
};

class MustHaveHealth : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    float RequiredHealth() const { return m_requiredHealth; }

    float m_requiredHealth = 10;
    bool m_isPercentage = false;
    bool m_hasToBeLess = false;

    REGISTERED(MustHaveHealth, Criteria);
};

class MustHaveItemEquipped : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    const std::string& RequiredEquippedItemName() const { return m_requiredEquippedItemName; }

    std::string m_requiredEquippedItemName;

    REGISTERED(MustHaveItemEquipped, Criteria);
};

/// Exactly this multiplier.
class MustHaveMultiplier : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    float RequiredMultiplier() const { return m_requiredMultiplier; }

    float m_requiredMultiplier = 8;

    REGISTERED(MustHaveMultiplier, Criteria);
};

class MustHaveScore : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    float RequiredScore() const { return m_requiredScore; }
    bool MustBeAboveRequiredScore() const { return m_mustBeAboveRequiredScore; }

    float m_requiredScore = 100;
    bool m_mustBeAboveRequiredScore = true;

    REGISTERED(MustHaveScore, Criteria);
};

/// The void mouth has been open for no longer than this in the run.
class MustBeType_MaxTime : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;
    std::string FormatRequiredEventQuantity(int required) const override { return FormatMinutes(required); }
    float MaxTime() const { return m_maxTime; }

    float m_maxTime = 0;

    REGISTERED(MustBeType_MaxTime, Criteria);
};

}  // namespace Tarvo::MissionSystem::EventCriteria
