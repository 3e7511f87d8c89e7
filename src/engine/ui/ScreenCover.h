#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// Marks an opaque picture that hides the world, such as a splash or a loading screen's backdrop. While its graphic is
/// on screen, unfaded, and fills the whole screen, the screen's cameras drawn before its canvas are not drawn at all:
/// nobody would see what they drew, and a software driver would spend most of each frame on it.
class ScreenCover : public UIComponent {
public:
    /// Of `cameras`, in drawing order, the index of the first that no cover hides: that of the camera that draws the
    /// first cover's canvas, past the end for a cover on an overlay, and 0 when nothing is covered. Cameras that draw
    /// into a texture are the caller's to keep.
    static size_t FirstSeen(const std::vector<Handle<Camera>>& cameras);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Hides() const;

    REGISTERED(ScreenCover, UIComponent);
};

}  // namespace engine
