#pragma once

#include "foundation/Prelude.h"

enum class SharkType : int;

/// Places the shark preview of the menus that show one shark.
class QRVSharkPosition : public Component {
public:
    /// Where a shark floats before the preview camera: its place in the carousel less the camera's place for it.
    static Vector3 center(SharkType shark);
    /// Puts the shark camera back at the origin, when there is one.
    static void resetSharkCameraPosition();

    REGISTERED(QRVSharkPosition, Component);
};
