#pragma once

namespace engine::devices {

/// Moves the named axes and buttons on by a frame. Input.h has their queries.
void UpdateNamedAxes();

}  // namespace engine::devices
