#pragma once

namespace engine {
class ScrollView;
}

/// Moves a list's content one frame's step while the stick or the arrows point up or down, and keeps it within its
/// ends. The content follows the stick as it follows a finger, so "up" shows what comes further down.
void ScrollByNavigation(engine::ScrollView& list);
