#pragma once

#include "foundation/Prelude.h"

enum class SharkType : int;
namespace engine {
class Camera;
}

/// Places the shark preview of the menus that show one shark.
class QRVSharkPosition : public Component {
public:
    /// Where a shark floats before the preview camera: its place in the carousel less the camera's place for it.
    static Vector3 center(SharkType shark);
    /// The two sides of a duel screen: four units either way of the centre, moved by the shark's own offset.
    static Vector3 left(SharkType shark);
    static Vector3 right(SharkType shark);
    /// The camera of the object named "SharksCamera", or none.
    static Handle<Camera> getSharkCamera();
    /// Puts the shark camera back at the origin, when there is one.
    static void resetSharkCameraPosition();

    REGISTERED(QRVSharkPosition, Component);
};
