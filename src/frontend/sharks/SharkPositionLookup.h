#pragma once

#include <vector>

#include "foundation/Prelude.h"

enum class SharkType : int;

/// One position for each shark, in the order of `SharkType`.
class SharkPositionLookup : public Asset {
public:
    /// Throws `RangeError` for a shark that has no entry.
    Vector3 GetPosition(SharkType sharkType) const;
    void SetPosition(SharkType sharkType, const Vector3& position);

private:
    size_t IndexOf(SharkType sharkType) const;

    std::vector<Vector3> m_sharkPositions;

    REGISTERED(SharkPositionLookup, Asset);
};
