#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace QRV {

/// The game's copy of the duel point balance, which is -1 until the server has told it.
class QRVPointController : public Object {
public:
    explicit QRVPointController(int balance) : point(balance) { PENDING(); }

    /// Takes the balance from the number at `key`; false when there is none. A fall is reported to the celebrations
    /// as points spent.
    bool parsePoint(const Value& node, std::string_view key);
    /// Whether the balance changed since the points counter last asked; asking clears it.
    bool makeClean() { return std::exchange(isDirty, false); }

    int point;
    bool isDirty = false;
};

}  // namespace QRV
