#include "engine/ui/ImmediateGui.h"

#include "engine/core/Pending.h"

namespace engine::ImmediateGui {

const Skin& GetSkin() {
    static const Skin skin;
    return skin;
}

void Box(const Rect& rect, std::string_view label) { Box(rect, label, GetSkin().box); }

void Box(const Rect&, std::string_view, const Style&) { PENDING(); }

bool Button(const Rect& rect, std::string_view text) { return Button(rect, text, GetSkin().button); }

bool Button(const Rect&, std::string_view, const Style&) {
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
