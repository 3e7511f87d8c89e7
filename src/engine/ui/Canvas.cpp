/*
 * Fits canvases to the screen or a camera's view, gathers and batches what they show, and finds
 * the graphics under a point. One shared number, g_revision, stands for the state of all canvases:
 * MarkChanged raises it, and Contents and Batches rebuild when the revision they noted differs. In
 * the layout phase UpdateCanvases fits the canvases and then flushes the layout; batches are built
 * when first asked for. Mode, camera and scale come from the outermost canvas, and a nested one
 * draws itself only when it overrides sorting.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <set>

#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Timeline.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/CanvasBatcher.h"
#include "engine/ui/draw/UIAtlas.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

namespace {

// Starts above 0 because AllBuiltBefore takes a canvas's 0 to mean that it was never built.
uint64_t g_revision = 1;
// An opaque area counts only when it spares the driver a good deal: each costs a clear of its own.
constexpr float kLeastOpaqueSide = 32;  // pixels
constexpr size_t kMostOpaqueAreas = 4;
constexpr float kRoundingError = 0.01f;  // of a pixel, in an edge worked out through the camera

std::vector<Handle<Canvas>>& EnabledCanvases() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

constexpr float kLongBuild = 0.5f;  // milliseconds: a canvas's build that the timeline names on its own

/// "canvas <path of its object>", kept for as long as the timeline may show it.
std::string_view NameInTheTimeline(const Canvas& canvas) {
    // Adding to a set leaves its strings where they are, so views handed out earlier stay valid.
    // Each name is stored once and not freed.
    static auto* names = new std::set<std::string, std::less<>>;
    return *names->insert("canvas " + canvas.GetTransform()->Path()).first;
}

/// Rises in the order of drawing.
std::pair<float, int> DrawingRank(const Handle<Canvas>& canvas) {
    const Handle<Camera> camera = canvas->WorldCamera();
    // The camera's depth counts before the sorting order, and an overlay comes after every camera:
    // order 0 on an overlay is drawn later than order 100 at depth 5.
    return {canvas->IsOverlay() ? kInfinity : camera ? camera->depth : 0, canvas->sortingOrder};
}

float ViewHeightAt(const Camera& camera, float distance) {
    // The orthographic size is half the height. In perspective, 60 degrees at distance 10 gives 2
    // * 10 * tan(30°), about 11.5.
    return 2 *
           (camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * kDegToRad / 2));
}

void UpdateCanvases() {
    UIAtlas& atlas = UIAtlas::Shared();
    const int generation = atlas.Generation();
    atlas.Compact();
    // A new generation means that the atlas has changed under batches already built, so they have
    // to be made again.
    if (atlas.Generation() != generation) Canvas::MarkChanged();
    Canvas::ForceUpdate();
}

}  // namespace

FRAME_SYSTEM(Phase::Layout, UpdateCanvases);

REGISTER(Canvas) {
    NEEDS_TRANSFORM(RectTransform);
    FIELD_AS(m_mode, "mode");
    OPTIONAL_FIELD_AS(m_camera, "camera");
    FIELD_AS(m_planeDistance, "planeDistance");
    FIELD_AS(m_referenceSize, "referenceSize");
    FIELD_AS(m_smallestSize, "smallestSize");
    FIELD_AS(m_overrideSorting, "overrideSorting");
    FIELD(receivesHits);
}

Canvas::Canvas() : m_contents(std::make_unique<CanvasContents>()), m_batcher(std::make_unique<CanvasBatcher>()) {}
Canvas::~Canvas() = default;

Handle<Canvas> Canvas::RootOf(const SceneThing& thing) {
    Handle<Canvas> outermost;
    for (Handle<Transform> step = thing.GetTransform(); step; step = step->Parent()) {
        // Each canvas met on the way up replaces the one before, so the last one found is the
        // outermost. The thing's own canvas counts too.
        if (Handle<Canvas> canvas = step->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

std::vector<Handle<Graphic>> Canvas::RaycastAll(Vector2 screenPoint) {
    std::vector<Handle<Canvas>> canvases = EnabledCanvases();
    std::ranges::stable_sort(canvases, {}, DrawingRank);
    std::vector<Handle<Graphic>> hits;
    // Against the order of drawing, so the frontmost hits come first. The sort works on a copy and
    // leaves the list of enabled canvases as it was.
    for (const Handle<Canvas>& canvas : std::views::reverse(canvases)) {
        if (canvas->DrawsItself()) std::ranges::move(canvas->Raycast(screenPoint), std::back_inserter(hits));
    }
    return hits;
}

void Canvas::ForceUpdate() {
    // Sizes are set before the flush, so that the layout works with the canvas's new size.
    for (const Handle<Canvas>& canvas : EnabledCanvases()) canvas->FitToScreen();
    Layout::Flush();
}

void Canvas::MarkChanged() { ++g_revision; }

bool Canvas::AllBuilt() {
    return std::ranges::all_of(EnabledCanvases(), [](const Handle<Canvas>& canvas) {
        // Canvases off the screen do not hold this up. The test below is weaker: any earlier build
        // will do, even an outdated one.
        return !canvas || !canvas->OnTheScreen() || canvas->m_batchesRevision == g_revision;
    });
}

bool Canvas::AllBuiltBefore() {
    return std::ranges::all_of(EnabledCanvases(), [](const Handle<Canvas>& canvas) {
        return !canvas || !canvas->OnTheScreen() || canvas->m_batchesRevision != 0;
    });
}

bool Canvas::AnyDrawnBy(const Camera& camera) {
    return std::ranges::any_of(EnabledCanvases(), [&](const Handle<Canvas>& canvas) {
        return canvas && canvas->DrawsItself() &&
               (canvas->Outermost().m_mode == Mode::World || canvas->WorldCamera() == &camera);
    });
}

// A pixel is drawn by the quad that holds its centre: only those wholly inside an area, with one more all round for
// how the vertices fall, are sure to be painted.
std::vector<Rect> Canvas::OpaqueScreenAreas() {
    std::vector<Rect> areas;
    if (!OnTheScreen()) return areas;
    const Matrix4 toWorld = GetTransform()->LocalToWorld();
    const Handle<Camera> camera = WorldCamera();
    const auto onScreen = [&](Vector2 point) {
        const Vector3 world = toWorld * Vector4(point, 0, 1);
        // Without a camera, world coordinates are already pixels, as FitToScreen lays an overlay
        // out that way.
        return ToVector2(camera ? camera->WorldToScreenPoint(world) : world);
    };
    for (const Rect& area : Batches().OpaqueAreas()) {
        const Vector2 one = onScreen(area.Min());
        const Vector2 other = onScreen(area.Max());
        // An edge at 10.004 counts as 10 and becomes 11 with the spare pixel; an opposite edge at
        // 100 becomes 99. Taking the minimum and maximum first allows for a flipped canvas.
        const Vector2 low = glm::ceil(glm::min(one, other) - kRoundingError) + 1.0f;
        const Vector2 high = glm::floor(glm::max(one, other) + kRoundingError) - 1.0f;
        if (glm::all(glm::greaterThanEqual(high - low, Vector2(kLeastOpaqueSide)))) {
            areas.push_back(Rect::FromMinMax(low, high));
        }
    }
    // Largest first: an area then comes after any larger one that encloses it and can be dropped
    // below, and the limit cuts off the smallest.
    std::ranges::sort(areas, std::greater{}, [](const Rect& area) { return area.width * area.height; });
    std::vector<Rect> largest;
    for (const Rect& area : areas) {
        if (largest.size() == kMostOpaqueAreas) break;
        const auto encloses = [&](const Rect& outer) {
            return outer.XMin() <= area.XMin() && outer.YMin() <= area.YMin() && outer.XMax() >= area.XMax() &&
                   outer.YMax() >= area.YMax();
        };
        if (std::ranges::none_of(largest, encloses)) largest.push_back(area);
    }
    return largest;
}

std::vector<Handle<Graphic>> Canvas::Raycast(Vector2 screenPoint) {
    std::vector<Handle<Graphic>> hits;
    if (!receivesHits || !IsActiveAndEnabled()) return hits;
    const Handle<Camera> camera = WorldCamera();
    const std::optional<Vector2> onCanvas = GetRectTransform()->ScreenToLocal(screenPoint, camera);
    if (!onCanvas) return hits;

    const CanvasContents& contents = Contents();
    // Items are in drawing order, so going backwards puts the topmost graphic first.
    for (const CanvasContents::Item& item : std::views::reverse(contents.Items())) {
        if (!item.takesHits || !item.graphic || !item.graphic->IsRaycastTarget()) continue;
        // Clip rectangles are in the canvas's own coordinates, hence the converted point; Covers
        // takes the screen point.
        if (item.clip != CanvasContents::kUnclipped && !contents.Clips()[item.clip].rect.Contains(*onCanvas)) continue;
        if (item.graphic->Covers(screenPoint, camera)) hits.push_back(item.graphic);
    }
    return hits;
}

void Canvas::SetMode(Mode mode) {
    m_mode = mode;
    FitToScreen();
}

Handle<Camera> Canvas::WorldCamera() const {
    const Canvas& root = Outermost();
    if (root.m_mode == Mode::Overlay) return nullptr;
    // A world canvas without a camera falls back on the main one. In Camera mode an empty camera
    // stays empty, and IsOverlay then treats the canvas as an overlay.
    return root.m_mode == Mode::World && !root.m_camera ? Camera::Main() : root.m_camera;
}

void Canvas::SetWorldCamera(const Handle<Camera>& camera) {
    m_camera = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Outermost();
    if (root.m_mode == Mode::World) return 1;
    const Vector2 screen = root.ScreenSize();
    const Vector2 fitsReference = screen / root.m_referenceSize;
    const Vector2 fitsSmallest = screen / root.m_smallestSize;
    const float legible = std::min({kLegibleScale, fitsSmallest.x, fitsSmallest.y});
    // On a 960x540 screen with a reference of 1920x1080 the fit is 0.5. With a smallest size of
    // 800x450 it may be raised to 1.2, but not beyond kLegibleScale. The raise thus stops where
    // the smallest size would no longer fit.
    return std::max(std::min(fitsReference.x, fitsReference.y), legible);
}

void Canvas::SetOverrideSorting(bool overrides) {
    m_overrideSorting = overrides;
    // The setting decides which canvas draws these contents, so the others have to rebuild as
    // well.
    MarkChanged();
}

Bounds Canvas::WorldBounds() const {
    const Handle<RectTransform> transform = GetRectTransform();
    const Rect rect = transform->LocalRect();
    return Bounds(ToVector3(rect.Center()), ToVector3(rect.Size())).Transformed(transform->LocalToWorld());
}

void Canvas::Submit(DrawList& list) {
    if (!DrawsItself()) return;
    ForceUpdate();  // for a picture taken between frames
    Batches().Submit(list, GetTransform()->LocalToWorld());
}

bool Canvas::IsOverlay() const { return Outermost().m_mode != Mode::World && !WorldCamera(); }

bool Canvas::IsSeenBy(const Camera& camera, const Frustum& frustum) const {
    if (Outermost().m_mode == Mode::World) return Renderer::IsSeenBy(camera, frustum);
    // Such a canvas is fitted to its camera's view, so no frustum test is needed.
    return WorldCamera() == &camera;
}

void Canvas::OnEnable() {
    // Has to come first, as FitToScreen below works on the RectTransform.
    RectTransform::Require(*this);
    Renderer::OnEnable();
    EnabledCanvases().emplace_back(this);
    MarkChanged();
    FitToScreen();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    // Also clears out handles whose canvas is gone.
    std::erase_if(EnabledCanvases(), [this](const Handle<Canvas>& canvas) { return !canvas || canvas == this; });
    MarkChanged();
}

const Canvas& Canvas::Outermost() const {
    const Handle<Canvas> root = RootOf(*this);
    return root ? *root : *this;
}

bool Canvas::DrawsItself() const { return m_overrideSorting || &Outermost() == this; }

Vector2 Canvas::ScreenSize() const {
    const bool usesCamera = m_mode == Mode::Camera && m_camera;
    // The lower bound keeps a window of no size from leading to divisions by zero in FitToScreen.
    return glm::max(usesCamera ? m_camera->PixelRect().Size() : Screen::Size(), kOne2);
}

void Canvas::FitToScreen() {
    // A world canvas keeps the pose it was given, and a nested one follows its root.
    if (m_mode == Mode::World || &Outermost() != this) return;
    const Vector2 screen = ScreenSize();
    // In canvas units: 1920x1080 pixels at a scale of 0.5 make 3840x2160 units.
    const Vector2 size = screen / ScaleFactor();
    Pose pose{ToVector3(screen * 0.5f), kIdentity, ScaleFactor()};
    if (const Handle<Camera> camera = WorldCamera()) {
        const Handle<Transform> eye = camera->GetTransform();
        // The scale makes the canvas as high as the view at that distance: a view 10 high and 1000
        // units give 0.01.
        pose = {eye->Position() + eye->Forward() * m_planeDistance, eye->Rotation(),
                ViewHeightAt(*camera, m_planeDistance) / size.y};
    }

    const Handle<RectTransform> transform = GetRectTransform();
    transform->SetAnchorPreset(AnchorPreset::Center);
    transform->SetSizeDelta(size);
    // A differing version means that something else has moved the transform since the last fit, so
    // the pose must be set again even if it works out the same.
    const bool undisturbed = transform->PoseVersion() == m_fittedPoseVersion;
    // Leaving here matters, since MarkChanged would otherwise make every canvas rebuild each
    // frame.
    if (undisturbed && pose == m_fittedPose && screen == m_fittedScreen) return;
    transform->SetPositionAndRotation(pose.position, pose.rotation);
    transform->SetLocalScale(Vector3(pose.scale));
    m_fittedPose = pose;
    m_fittedScreen = screen;
    // Read after the writes above, or the next call would take them for a disturbance.
    m_fittedPoseVersion = transform->PoseVersion();
    MarkChanged();
}

const CanvasContents& Canvas::Contents() {
    if (std::exchange(m_contentsRevision, g_revision) != g_revision) m_contents->Gather(*this);
    return *m_contents;
}

const CanvasBatcher& Canvas::Batches() {
    if (m_batchesRevision == g_revision) return *m_batcher;
    std::optional<Timeline::Span> part;
    // The name is put together only while the timeline records.
    if (Timeline::IsRecording()) part.emplace(Timeline::Kind::Layout, NameInTheTimeline(*this), kLongBuild);
    const CanvasContents& contents = Contents();
    // Noted before the build, so a MarkChanged during it leads to another build at the next call.
    m_batchesRevision = g_revision;
    m_batcher->Build(contents, ScaleFactor(), OnTheScreen());
    return *m_batcher;
}

}  // namespace engine
