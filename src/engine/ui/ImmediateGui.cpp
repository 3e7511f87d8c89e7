#include "engine/ui/ImmediateGui.h"

#include "engine/core/Pending.h"

namespace engine::ImmediateGui {

void Box(const Rect&, std::string_view) { PENDING(); }

}  // namespace engine::ImmediateGui
