#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Fetches the player's duel profile with the game server's "register" by "Get"; registers one when the server knows
/// none.
class QRVPVPGetUserDataTask : public Object {
public:
    void Send() { PENDING(); }
};

}  // namespace QRV
