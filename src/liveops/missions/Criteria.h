#pragma once

#include "foundation/annotations/ScriptableObjectNode.h"
#include "liveops/missions/MissionEvents.h"

namespace Tarvo::MissionSystem::EventCriteria {

/// A node of the tree that decides which events count for a mission. Nodes are content: shared and never changed. One
/// that lacks what it needs, be it a child, the shark or the event's victim, is not met.
class Criteria : public NodeInspector::ScriptableObjectNode {
public:
    virtual std::string ToString() const;
    virtual bool Meets(const MissionEventBase& event) const = 0;
    /// The number that a mission's texts show for this required quantity.
    virtual std::string FormatRequiredEventQuantity(int required) const { return FormatNumber(required); }
    /// Whether a mission with this at its top is complete as soon as it becomes active.
    virtual bool CheckOnActivate() const { return false; }

    /// A whole number, grouped as the player's language does it.
    static std::string FormatNumber(double number);

protected:
    /// Whole minutes, or to a tenth where the seconds make no whole number of them.
    static std::string FormatMinutes(int seconds);

    REGISTERED(Criteria, NodeInspector::ScriptableObjectNode);
};

class And : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    std::string FormatRequiredEventQuantity(int required) const override;
    const std::vector<Ref<Criteria>>& Ands() const { return m_ands; }

    std::vector<Ref<Criteria>> m_ands;

    REGISTERED(And, Criteria);
};

class Or : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    const std::vector<Ref<Criteria>>& Ors() const { return m_ors; }

    std::vector<Ref<Criteria>> m_ors;

    REGISTERED(Or, Criteria);
};

class Not : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override { return m_not && !m_not->Meets(event); }

    Ref<Criteria> m_not;

    REGISTERED(Not, Criteria);
};

class ReferenceCriteria : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override { return m_ref && m_ref->Meets(event); }
    const engine::Ref<Criteria>& Ref() const { return m_ref; }

    engine::Ref<Criteria> m_ref;

    REGISTERED(ReferenceCriteria, Criteria);
};

/// A whole tree. Without a start it accepts every event.
class CriteriaGraph : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override { return !CriteriaStart || CriteriaStart->Meets(event); }

    Ref<Criteria> CriteriaStart;
    std::vector<Ref<Criteria>> EventCriteria;  // all its nodes, for the debug text

    REGISTERED(CriteriaGraph, Criteria);
};

}  // namespace Tarvo::MissionSystem::EventCriteria
