#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CanvasBatcher;
class CanvasContents;
class Graphic;

/// Draws the graphics below it, in sibling order. The outermost canvas of a tree also sizes and places its rectangle:
///
/// - `Overlay`: over everything, with screen pixels as world units.
/// - `Camera`: filling its camera's view at `planeDistance`, and drawn by that camera alone. Models nearer than that
/// hide
///   it, and particles go over or under it by sorting order. With no camera it is an overlay.
/// - `World`: wherever its transform puts it.
///
/// The first two are scaled so that the reference size fits: a wider or taller screen gives more units. A small screen
/// gives fewer rather than shrinking a unit below `kLegibleScale` pixels, down to `smallestSize` units, so that text
/// stays readable in a small or upright window; screens keep to that size with their anchors. A canvas inside another
/// hides its subtree while it is disabled, and with `overrideSorting` is drawn by its own sorting order, outside any
/// mask above it.
class Canvas : public Renderer {
public:
    CLASS_ENUM(Mode, Overlay, Camera, World);

    /// Screen pixels for each unit below which a canvas gives fewer units instead: the kit's smallest text, of 28
    /// units, stays 14 pixels high.
    static constexpr float kLegibleScale = 0.5f;

    Canvas();
    ~Canvas() override;

    /// The outermost canvas at or above an object, active or not.
    static Handle<Canvas> RootOf(const SceneThing& thing);
    /// The graphics that take hits at a screen point, over all canvases, topmost first.
    static std::vector<Handle<Graphic>> RaycastAll(Vector2 screenPoint);
    /// Fits every canvas to the screen and does all outstanding layout. Each frame does this before it draws.
    static void ForceUpdate();
    /// Notes that something on some canvas looks different. Until then, the last picture's geometry is used again.
    static void MarkChanged();
    /// Whether every canvas drawn on the screen has built its graphics since anything on a canvas last changed, so that
    /// laying out the screens would cost next to nothing.
    static bool AllBuilt();
    /// Whether every canvas drawn on the screen has built its graphics at least once: a first build packs its pictures
    /// and glyphs into the atlas, which takes long.
    static bool AllBuiltBefore();
    /// Whether `camera` may draw some canvas: one in the world, or one on the screen that it draws.
    static bool AnyDrawnBy(const Camera& camera);

    /// The hits on this canvas alone, topmost first.
    std::vector<Handle<Graphic>> Raycast(Vector2 screenPoint);
    /// Whether it is drawn upright on the screen by itself: an overlay, or filling its camera's view.
    bool OnTheScreen() const { return DrawsItself() && Outermost().m_mode != Mode::World; }
    /// Rectangles of whole screen pixels, from the lower left corner, that this canvas paints over with wholly opaque
    /// graphics, so that nothing drawn there before it shows; none for a canvas in the world, or one that is drawn
    /// only inside another's batches. The few largest, each a good part of the screen, none inside another.
    std::vector<Rect> OpaqueScreenAreas();

    Handle<RectTransform> GetRectTransform() const { return RectTransform::Of(*this); }
    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode);
    /// The camera of the outermost canvas; empty for an overlay.
    Handle<Camera> WorldCamera() const;
    void SetWorldCamera(const Handle<Camera>& camera);
    void SetPlaneDistance(float distance);
    Vector2 ReferenceSize() const { return m_referenceSize; }
    /// The fewest units that it keeps on a small screen, even when they come out smaller than legible.
    Vector2 SmallestSize() const { return m_smallestSize; }
    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera, const Frustum& frustum) const override;

    bool receivesHits = true;

private:
    struct Pose {
        Vector3 position{0, 0, 0};
        Quaternion rotation = kIdentity;
        float scale = 0;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    const Canvas& Outermost() const;
    bool DrawsItself() const;
    Vector2 ScreenSize() const;
    void FitToScreen();
    const CanvasContents& Contents();
    const CanvasBatcher& Batches();

    Mode m_mode = Mode::Overlay;
    Handle<Camera> m_camera;
    float m_planeDistance = 100;
    Vector2 m_referenceSize{1920, 1080};
    Vector2 m_smallestSize{1000, 900};
    bool m_overrideSorting = false;

    Pose m_fittedPose;
    Vector2 m_fittedScreen{0, 0};
    uint32_t m_fittedPoseVersion = 0;

    std::unique_ptr<CanvasContents> m_contents;
    std::unique_ptr<CanvasBatcher> m_batcher;
    uint64_t m_contentsRevision = 0;
    uint64_t m_batchesRevision = 0;

    REGISTERED(Canvas, Renderer);
};

}  // namespace engine
