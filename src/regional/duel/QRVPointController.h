#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// The game's copy of the duel point balance, which is -1 until the server has told it.
class QRVPointController : public Object {
public:
    explicit QRVPointController(int balance) : point(balance) { PENDING(); }

    int point;
};

}  // namespace QRV
