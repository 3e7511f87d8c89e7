#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace Tarvo {

/// One timed competition.
class LiveEvent : public Object {
public:
    bool MeetsMinBundleVersionRequirements() const {
        PENDING();
        return false;
    }
    bool MeetsMinDeviceTypeRequirements() const {
        PENDING();
        return false;
    }
    bool IsEventPrize(std::string_view /*itemName*/) const {
        PENDING();
        return false;
    }
    bool MeetsParticipationRequirements() const {
        PENDING();
        return false;
    }
    bool HasVariable(std::string_view /*name*/) const {
        PENDING();
        return false;
    }
    bool IsActive() const {
        PENDING();
        return false;
    }
    std::string m_targetEnemyType;

    std::string GetVariableString(std::string_view /*name*/, std::string defaultValue) const {
        PENDING();
        return defaultValue;
    }
    std::string m_nameKey;
    SharkType m_requiredShark = SharkType::none;
    int64_t ScoreToPost = 0;
    DateTime m_endDate;  // server time

    std::string GetLocalisedEventName() const {
        PENDING();
        return m_nameKey;
    }
    std::string GetLocalisedEatTarget() const {
        PENDING();
        return {};
    }
};

}  // namespace Tarvo
