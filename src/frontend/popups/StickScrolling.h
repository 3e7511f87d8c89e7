#pragma once

namespace engine {
class ScrollView;
}

/// Moves a list's content one frame's step while the stick or the arrows point up or down, and keeps it within its
/// ends.
void ScrollByNavigation(engine::ScrollView& list);
