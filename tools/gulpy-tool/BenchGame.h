#pragma once

namespace tool {

void RunFrames(int count);

/// Boots the real game headless and plays through to a running shark.
void StartRun();

}  // namespace tool
