#include "engine/ui/ImmediateGui.h"

#include "engine/core/Pending.h"

namespace engine::ImmediateGui {

void Box(const Rect&, std::string_view) { PENDING(); }

bool Button(const Rect&, std::string_view) {
    PENDING();
    return false;
}

void Label(std::string_view) { PENDING(); }

bool Button(std::string_view) {
    PENDING();
    return false;
}

void SameLine() { PENDING(); }

}  // namespace engine::ImmediateGui
