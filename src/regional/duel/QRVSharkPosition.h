#pragma once

#include "foundation/Prelude.h"

/// Places the shark preview on the duel screens.
class QRVSharkPosition : public Component {
public:
    static void resetSharkCameraPosition() { PENDING(); }
};
