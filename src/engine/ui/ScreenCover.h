#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

class CanvasContents;

/// Marks an opaque picture that hides the world, such as a splash or a loading screen's backdrop. While its graphic is
/// on screen, unfaded, and fills the whole screen, the screen's cameras drawn before its canvas are not drawn at all:
/// nobody would see what they drew, and a software driver would spend most of each frame on it.
class ScreenCover : public UIComponent {
public:
    /// Of `cameras`, in drawing order, the index of the first that no cover hides: that of the camera that draws the
    /// first cover's canvas, past the end for a cover on an overlay, and 0 when nothing is covered. Cameras that draw
    /// into a texture are the caller's to keep.
    static size_t FirstSeen(const std::vector<Handle<Camera>>& cameras);
    /// Of a canvas's graphics in drawing order, the index of the first that no cover among them hides: that of the
    /// last cover's own graphic, and 0 when none of them covers the screen. What lies under a cover on its own canvas,
    /// such as a run's display built under the loading screen, is then neither laid out into batches nor drawn.
    static size_t FirstSeen(const CanvasContents& contents);

    /// Whether what lies under it on its own canvas is left out; true at first. Letting it be drawn while the cover
    /// still hides it makes its first draw then, in a frame that can spare the time, rather than when the cover goes.
    bool HidesItsCanvas() const { return m_hidesItsCanvas; }
    void SetHidesItsCanvas(bool hides);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Hides() const;

    bool m_hidesItsCanvas = true;

    REGISTERED(ScreenCover, UIComponent);
};

}  // namespace engine
