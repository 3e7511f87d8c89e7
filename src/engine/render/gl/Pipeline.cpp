#include "engine/render/gl/Pipeline.h"

#include <algorithm>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScatterRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/sea/Ripples.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenCover.h"

namespace engine {
namespace {

constexpr float kNoWater = -1e6f;
constexpr float kOverlayDepth = 10000;
constexpr int kWarmUpSize = 4;
constexpr int kOddWarmUpSize = 3;  // not a power of two, as few screens are
constexpr const char* kCopyShader = "Screen/Copy";
constexpr size_t kGridBands = 4;        // of rows, each its own draw
constexpr size_t kIndicesInACell = 6;   // two triangles
constexpr float kNearestSeen = 1e-4f;   // of a point's clip w, in front of the eye
constexpr float kCopysReach = 1;        // pixels: a copy reads the pixels on either side of a point
constexpr float kTruncatedPixel = 1;    // of a picture whose size was rounded down from the screen's
constexpr float kLeastUnreadSide = 32;  // pixels: a smaller area left out of the world spares less than it costs
// Screens whose changes take less to lay out than this are laid out before a world that they cover in part, which
// then leaves that part out, rather than while the driver fills it in.
constexpr double kQuickLayoutSeconds = 0.0005;
// In pixels, and as a share of the picture's height: more than the widest ink outline about a model drawn.
constexpr Vector2 kOutlineMargin{2, 0.01f};

Surface WholeOf(const Texture* texture) {
    return {texture, Rect(kZero2, texture ? Vector2(texture->Width(), texture->Height()) : Screen::Size())};
}

void SetAtmosphere(ShaderValues& shared, const RenderSettings& settings) {
    const float span = std::max(settings.fogEndDistance - settings.fogStartDistance, 0.001f);
    shared.SetVector("u_fogRamp", settings.fog ? Vector3(1, -settings.fogStartDistance, 0) / span : kZero3);
    shared.SetColor("u_fogColor", settings.fogColor);
    shared.SetColor("u_horizonColor", settings.horizonColor);
    shared.SetColor("u_daylight", settings.daylight);
    shared.SetVector("u_towardsSun", Normalized(settings.towardsSun));
    shared.SetFloat("u_waterHeight", settings.waterHeight);
}

struct EffectPass {
    Ref<Material> material;
    Handle<ImageEffect> effect;  // none for a plain copy
};

std::vector<EffectPass> EffectPasses(Camera& camera) {
    std::vector<EffectPass> passes;
    for (const Handle<ImageEffect>& effect : camera.GetComponents<ImageEffect>()) {
        if (!effect->Enabled()) continue;
        if (Ref<Material> material = effect->OnRenderImage()) passes.push_back({std::move(material), effect});
    }
    return passes;
}

float RenderScaleOf(const Camera& camera) {
    const bool scalable =
        !camera.TargetTexture() && camera.useAtmosphere && camera.clearFlags == CameraClear::SolidColor;
    return scalable ? Screen::RenderScale() : 1;
}

/// The passes through a picture that a camera's world goes through on its way to its target: its effects', or a copy
/// that scales it up.
std::vector<EffectPass> PassesOf(Camera& camera) {
    std::vector<EffectPass> passes = EffectPasses(camera);
    if (RenderScaleOf(camera) < 1 && passes.empty()) passes.push_back({Material::Default(kCopyShader), {}});
    return passes;
}

/// The size of the picture that a camera draws its world into for its passes, for `pixels` of its target.
Vector2Int PassPictureSize(const Camera& camera, const Rect& pixels) {
    return glm::max(Vector2Int(pixels.Size() * RenderScaleOf(camera)), 1);
}

/// Whether the screens can be laid out while the driver fills in the world that `camera` draws into a texture, before
/// its passes read that: it leaves none of its world out under them, and draws no canvas, which would lay itself out
/// as it is drawn, before the screens' canvases where it would otherwise come after them.
bool LeavesTheScreensToItsPasses(Camera& camera) {
    return !camera.TargetTexture() && !PassesOf(camera).empty() && !Canvas::AnyDrawnBy(camera);
}

/// Of the rectangles of screen pixels `paintedOver`, what the passes never read of the picture that the first of them
/// reads, of `size` pixels for the camera's `pixels` on the screen: each pixel is drawn from those within the passes'
/// reach of it, and none of those under the rectangles shows. Nothing when a pass may read the picture anywhere.
std::vector<Rect> UnreadThrough(const std::vector<EffectPass>& passes, const std::vector<Rect>& paintedOver,
                                const Rect& pixels, Vector2Int size) {
    if (paintedOver.empty()) return {};
    const Vector2 picture(size);
    float reach = kTruncatedPixel;
    for (const EffectPass& pass : passes) {
        const std::optional<float> own = pass.effect ? pass.effect->Reach(picture) : kCopysReach;
        if (!own) return {};
        reach += *own;
    }
    const Vector2 scale = picture / glm::max(pixels.Size(), kOne2);
    std::vector<Rect> unread;
    for (const Rect& area : paintedOver) {
        const Vector2 low = (area.Min() - pixels.Min()) * scale + reach;
        const Vector2 high = (area.Max() - pixels.Min()) * scale - reach;
        if (high.x - low.x >= kLeastUnreadSide && high.y - low.y >= kLeastUnreadSide) {
            unread.push_back(Rect::FromMinMax(low, high));
        }
    }
    return unread;
}

/// A renderer that throws is switched off, or it would fill the log sixty times a second.
template <class Skip, class Visit>
void ForEachRenderer(Skip skip, Visit visit) {
    for (size_t index = 0; index < Renderer::AllEnabled().size(); ++index) {
        Renderer& renderer = *Renderer::AllEnabled()[index];
        try {
            if (!skip(index)) visit(renderer);
        } catch (...) {
            LogCurrentException("drawing");
            renderer.SetEnabled(false);
        }
    }
}

/// A view in which a unit is a pixel of the screen, from its lower left corner.
Viewpoint ScreenPixels(const Rect& pixels) {
    return {.projection = glm::orthoLH_NO(0.0f, pixels.width, 0.0f, pixels.height, -kOverlayDepth, kOverlayDepth),
            .position = Vector3(pixels.Center(), -kOverlayDepth),
            .pixelRect = pixels,
            .orthographic = true};
}

/// Whether a camera paints over every pixel of the screen.
bool CoversScreen(const Handle<Camera>& camera) {
    return !camera->TargetTexture() && camera->clearFlags == CameraClear::SolidColor &&
           camera->rect == Rect(0, 0, 1, 1);
}

/// Whether what a camera draws lands in the screen's pixels as they are, with no full-screen pass between.
bool DrawsStraightIntoScreen(Camera& camera) { return !camera.TargetTexture() && PassesOf(camera).empty(); }

/// For each of `cameras` in drawing order, the opaque areas of the canvases drawn after it, over whatever it drew
/// there: those of the overlays, and of the cameras from `first` on that draw straight into the screen and test their
/// canvases against no depth but their own. Each canvas on the screen is laid out here in the order that the cameras
/// would lay it out, so that what it adds to the atlas lands where it would.
std::vector<std::vector<Rect>> PaintedOverAfterEach(const std::vector<Handle<Camera>>& cameras, size_t first) {
    std::vector<std::vector<Rect>> paintedOver(cameras.size());
    std::vector<std::pair<size_t, Canvas*>> canvases;  // with the place of the camera that draws each
    const std::vector<Renderer*>& renderers = Renderer::AllEnabled();
    for (size_t index = 0; index < renderers.size(); ++index) {
        // Scenery is never a canvas: its thousands are passed over without touching them.
        if (Renderer::IsKnownScenery(index)) continue;
        auto* canvas = Cast<Canvas>(renderers[index]);
        if (!canvas || !canvas->OnTheScreen()) continue;
        const Handle<Camera> drawer = canvas->WorldCamera();
        const size_t place =
            drawer ? static_cast<size_t>(std::ranges::find(cameras, drawer) - cameras.begin()) : cameras.size();
        if (place >= first && (place < cameras.size() || canvas->IsOverlay())) canvases.emplace_back(place, canvas);
    }
    if (canvases.empty()) return paintedOver;
    std::ranges::stable_sort(canvases, {}, &std::pair<size_t, Canvas*>::first);
    Canvas::ForceUpdate();  // for a picture taken between frames
    for (const auto& [place, canvas] : canvases) {
        if (place < cameras.size() &&
            (cameras[place]->clearFlags == CameraClear::Nothing || !DrawsStraightIntoScreen(*cameras[place]))) {
            canvas->OpaqueScreenAreas();
            continue;
        }
        const Rect drawn = place < cameras.size() ? cameras[place]->PixelRect() : WholeOf(nullptr).pixels;
        for (const Rect& area : canvas->OpaqueScreenAreas()) {
            const Rect inside = area.Intersection(drawn);
            if (!(inside.width > 0 && inside.height > 0)) continue;
            for (size_t earlier = first; earlier < place; ++earlier) paintedOver[earlier].push_back(inside);
        }
    }
    return paintedOver;
}

/// Where on the target all that a renderer draws lands: its bounds seen from the camera, with a margin for an outline
/// drawn about them. None when they are not all in front of it.
std::optional<Rect> PixelsDrawnOn(const Bounds& bounds, const Matrix4& worldToClip, const Rect& pixels) {
    Vector2 lowest(std::numeric_limits<float>::max());
    Vector2 highest(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vector4 clip = worldToClip * Vector4(bounds.center + bounds.extents * sign, 1);
        if (!(clip.w > kNearestSeen)) return std::nullopt;
        const Vector2 pixel = pixels.Min() + (Vector2(clip) / clip.w * 0.5f + 0.5f) * pixels.Size();
        lowest = glm::min(lowest, pixel);
        highest = glm::max(highest, pixel);
    }
    const float margin = kOutlineMargin.x + kOutlineMargin.y * pixels.height;
    return Rect::FromMinMax(lowest - margin, highest + margin);
}

/// Whether all that a renderer draws lands inside one of the areas that canvases drawn later paint over with opaque
/// graphics, as the main menu's sharks lie under a promotion's panel. Nothing of it would show, and leaving it out
/// spares posing it, laying out its triangles and testing their pixels against the depth set there.
bool LiesUnderPaintedOver(const Bounds& bounds, const Matrix4& worldToClip, const Rect& pixels,
                          const std::vector<Rect>& paintedOver) {
    const std::optional<Rect> drawn = PixelsDrawnOn(bounds, worldToClip, pixels);
    return drawn && std::ranges::any_of(paintedOver, [&](const Rect& area) {
               return drawn->XMin() >= area.XMin() && drawn->YMin() >= area.YMin() && drawn->XMax() <= area.XMax() &&
                      drawn->YMax() <= area.YMax();
           });
}

/// The pixels that a camera's renderers draw on, as they are collected: none while nothing is, and the whole target
/// once one's cannot be told, as one that reaches behind the eye, or one that is no mesh's, as a canvas or particles,
/// whose bounds may not hold all that it draws.
class DrawnOn {
public:
    DrawnOn(const Matrix4& worldToClip, const Rect& pixels) : m_worldToClip(worldToClip), m_pixels(pixels) {}

    /// `isMesh` for what draws a mesh within its bounds.
    void Add(bool isMesh, const Bounds& bounds) {
        if (m_whole) return;
        const std::optional<Rect> drawn = isMesh ? PixelsDrawnOn(bounds, m_worldToClip, m_pixels) : std::nullopt;
        if (!drawn) {
            m_whole = true;
            return;
        }
        m_drawn = m_drawn
                      ? Rect::FromMinMax(glm::min(m_drawn->Min(), drawn->Min()), glm::max(m_drawn->Max(), drawn->Max()))
                      : *drawn;
    }
    /// None for the whole target.
    std::optional<Rect> Pixels() const {
        if (m_whole) return std::nullopt;
        return m_drawn ? *m_drawn : Rect(m_pixels.Min(), kZero2);
    }

private:
    Matrix4 m_worldToClip;
    Rect m_pixels;
    std::optional<Rect> m_drawn;
    bool m_whole = false;
};

}  // namespace

void Pipeline::CompileShaders(bool everyVariant) {
    for (const Ref<Shader>& shader : Shader::All()) m_painter.Compile(shader, everyVariant);
}

// The driver also makes other code for reading a picture whose sides are not powers of two, as a pass over the screen
// reads the picture of the passes before it.
void Pipeline::WarmUp(const Texture* screen, const std::vector<Ref<Shader>>& shaders, DrawTarget target,
                      std::optional<unsigned> variant, bool everyLayout, bool everyKind) {
    BeginWarmUp(screen, target);
    const std::string& screenPasses = Material::Default(kCopyShader)->GetShader()->source;
    for (const Ref<Shader>& shader : shaders) {
        m_painter.WarmUp(shader, shader->source == screenPasses ? m_warmUpPicture.Get() : nullptr, variant, everyLayout,
                         everyKind);
    }
}

void Pipeline::WarmUp(const Texture* screen, const Material& material, const Texture* picture, DrawTarget target,
                      std::optional<unsigned> variant) {
    BeginWarmUp(screen, target);
    m_painter.WarmUp(material, picture, variant);
}

void Pipeline::BeginWarmUp(const Texture* screen, DrawTarget target) {
    if (!m_warmUpTarget) {
        m_warmUpTarget = Texture::CreateRenderTarget(kWarmUpSize, kWarmUpSize, m_antialiased);
        m_warmUpPicture = Texture::CreateRenderTarget(kOddWarmUpSize, kOddWarmUpSize, false);
    }
    BeginPass({target == DrawTarget::Texture ? m_warmUpTarget.Get() : screen, Rect(0, 0, kWarmUpSize, kWarmUpSize)}, {},
              true);
}

void Pipeline::DrawFrame(const Texture* screen) {
    m_painter.stats = {};
    m_painter.BeginFrame(screen);
    std::vector<Handle<Camera>> cameras = Camera::All();
    // Textures come first, so that the screen shows this frame's.
    std::ranges::stable_partition(cameras, [](const Handle<Camera>& camera) { return !!camera->TargetTexture(); });
    // The last camera that paints over the whole screen hides whatever the screen's cameras before it would draw, and
    // so does a picture that covers the screen.
    const auto cover = std::ranges::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
    auto firstShown = cover == cameras.rend() ? cameras.begin() : std::prev(cover.base());
    const auto firstUncovered = cameras.begin() + static_cast<std::ptrdiff_t>(ScreenCover::FirstSeen(cameras));
    if (cover == cameras.rend() || firstUncovered > firstShown) {
        BeginPass(WholeOf(screen), {}, false);
        m_painter.Clear(Color::kBlack);
    }
    firstShown = std::max(firstShown, firstUncovered);
    // Laid out once the cameras that draw into textures, which come first, have laid out theirs.
    std::optional<std::vector<std::vector<Rect>>> paintedOver;
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        if (!*camera || (camera < firstShown && !(*camera)->TargetTexture())) continue;
        if ((*camera)->TargetTexture()) {
            DrawCamera(**camera, screen);
            continue;
        }
        const auto place = static_cast<size_t>(camera - cameras.begin());
        const auto layOutScreens = [&] {
            const Timeline::Span layout(Timeline::Kind::Layout, "screens");
            paintedOver = PaintedOverAfterEach(cameras, place);
            return (*paintedOver)[place];
        };
        if (!paintedOver && LeavesTheScreensToItsPasses(**camera)) {
            // Laid out while the driver fills in the world, unless that would cost next to nothing, when the world can
            // leave out what they cover: nothing on them has changed, or what changes on them, as a count going up,
            // took next to nothing to lay out the last time and let the world leave something out.
            Canvas::ForceUpdate();
            if (Canvas::AllBuilt()) {
                layOutScreens();
            } else {
                const auto layOutChanged = [&] {
                    const Stopwatch spent = Stopwatch::StartNew();
                    std::vector<Rect> covered = layOutScreens();
                    const Rect pixels = (*camera)->PixelRect();
                    m_changedScreensGoFirst =
                        spent.ElapsedSeconds() < kQuickLayoutSeconds &&
                        !UnreadThrough(PassesOf(**camera), covered, pixels, PassPictureSize(**camera, pixels)).empty();
                    return covered;
                };
                if (!m_changedScreensGoFirst || !Canvas::AllBuiltBefore()) {
                    DrawCamera(**camera, screen, {}, layOutChanged);
                    continue;
                }
                layOutChanged();
            }
        }
        if (!paintedOver) layOutScreens();
        DrawCamera(**camera, screen, (*paintedOver)[place]);
    }
    DrawOverlays(WholeOf(screen));
    m_painter.EndFrame();
}

void Pipeline::DrawCamera(Camera& camera, const Texture* screen, const std::vector<Rect>& paintedOver,
                          const std::function<std::vector<Rect>()>& whileFilledIn) {
    const Texture* ownTarget = camera.TargetTexture().Get();
    const Surface destination{ownTarget ? ownTarget : screen, camera.PixelRect()};
    const std::vector<EffectPass> passes = PassesOf(camera);
    const Vector2Int size = PassPictureSize(camera, destination.pixels);
    const auto stage = [&](size_t pass) { return pass < passes.size() ? WholeOf(&Scratch(pass, size)) : destination; };
    const bool intoTheScreen = !ownTarget;
    const std::vector<Rect> none;
    const std::vector<Rect>& leftOut = intoTheScreen ? paintedOver : none;
    DrawWorld(camera, stage(0), passes.empty() ? leftOut : UnreadThrough(passes, leftOut, destination.pixels, size));
    std::vector<Rect> lastPassLeavesOut = leftOut;
    if (whileFilledIn || !passes.empty()) HandOver();
    if (whileFilledIn) {
        std::vector<Rect> laidOut = whileFilledIn();
        if (intoTheScreen) lastPassLeavesOut = std::move(laidOut);
    }
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        const Texture& picture = Scratch(pass, size);
        picture.Gpu().Resolve();
        const Surface next = stage(pass + 1);
        const Handle<ImageEffect>& effect = passes[pass].effect;
        const bool last = pass + 1 == passes.size();
        DrawThrough(*passes[pass].material, picture, next, effect ? effect->Grid(next.pixels.Size()) : EffectGrid(),
                    last ? lastPassLeavesOut : std::vector<Rect>{});
    }
    if (ownTarget) ownTarget->Gpu().Resolve();
}

void Pipeline::CopyToWindow(const Texture& picture) {
    DrawThrough(*Material::Default(kCopyShader), picture, WholeOf(nullptr));
}

void Pipeline::ShowInWindow(const Texture& picture, const Rect& where) {
    const Material& copy = *Material::Default(kCopyShader);
    const Vector2 screen = Screen::Size();
    const Vector2 low = where.Min() / screen * 2.0f - 1.0f;
    const Vector2 high = where.Max() / screen * 2.0f - 1.0f;
    const std::array<FlatVertex, 4> corners{{{{low.x, low.y, 0}, {0, 0}},
                                             {{low.x, high.y, 0}, {0, 1}},
                                             {{high.x, high.y, 0}, {1, 1}},
                                             {{high.x, low.y, 0}, {1, 0}}}};
    BeginPass(WholeOf(nullptr), {}, false);
    m_painter.Clear(Color::kBlack);
    m_painter.Draw({.material = &copy, .texture = &picture, .vertices = corners}, copy.state);
}

void Pipeline::DrawWorld(const Camera& camera, const Surface& surface, const std::vector<Rect>& paintedOver) {
    DrawList list(camera.GetViewpoint());
    const Viewpoint& view = list.View();
    const Frustum frustum(view.projection * view.view);
    m_sorted.clear();
    uint64_t distant = 0;
    const auto isDistant = [&](size_t index) {
        const size_t place = index % Renderer::kSceneryBlock;
        if (place == 0) distant = Renderer::DistantSceneryInBlock(index / Renderer::kSceneryBlock, frustum);
        return ((distant >> place) & 1) != 0;
    };
    const Matrix4 worldToClip = view.projection * view.view;
    // A camera that only clears depth, as one that draws a model over the screens, has it cleared only where it draws,
    // unless it leaves areas out, whose depth it sets.
    const bool clearsDepthWhereItDraws = camera.clearFlags == CameraClear::Depth && paintedOver.empty();
    DrawnOn drawnOn(worldToClip, surface.pixels);
    std::optional<Timeline::Span> layout(std::in_place, Timeline::Kind::Layout, "world");
    // Whether what lies in these bounds is left out, under what is painted over it.
    const auto isLeftOut = [&](const Bounds& bounds) {
        if (!LiesUnderPaintedOver(bounds, worldToClip, surface.pixels, paintedOver)) return false;
        ++m_painter.stats.renderersLeftOut;
        return true;
    };
    const auto distanceTo = [&](const Bounds& bounds) { return Dot(bounds.center - view.position, view.forward); };
    ForEachRenderer(isDistant, [&](Renderer& renderer) {
        if (renderer.IsOverlay() || !renderer.IsSeenBy(camera, frustum)) return;
        // Each place as a renderer of its own.
        if (const auto* scatter = Cast<ScatterRenderer>(&renderer)) {
            const std::vector<Bounds>& boxes = scatter->PlaceBounds();
            for (size_t block = 0; block * Renderer::kSceneryBlock < scatter->PlaceCount(); ++block) {
                const uint64_t distantPlaces = scatter->DistantPlacesInBlock(block, frustum);
                const size_t end = std::min((block + 1) * Renderer::kSceneryBlock, scatter->PlaceCount());
                for (size_t place = block * Renderer::kSceneryBlock; place < end; ++place) {
                    if ((distantPlaces >> (place % Renderer::kSceneryBlock)) & 1) continue;
                    const Bounds& bounds = boxes[place];
                    if (!frustum.Intersects(bounds) || (!paintedOver.empty() && isLeftOut(bounds))) continue;
                    if (clearsDepthWhereItDraws) drawnOn.Add(true, bounds);
                    const size_t first = list.Calls().size();
                    scatter->SubmitPlace(list, place);
                    Sort(renderer, list, first, distanceTo(bounds));
                }
            }
            return;
        }
        const Bounds bounds = renderer.WorldBounds();
        // A canvas lays itself out as it is drawn, which the order of the atlas's pictures follows.
        if (!paintedOver.empty() && !Cast<Canvas>(&renderer) && isLeftOut(bounds)) return;
        if (clearsDepthWhereItDraws) drawnOn.Add(Cast<MeshRenderer>(&renderer) != nullptr, bounds);
        Collect(renderer, list, distanceTo(bounds));
    });
    layout.reset();
    const Timeline::Span draw(Timeline::Kind::Draw, "world");
    BeginPass(surface, view, camera.useAtmosphere);
    if (camera.clearFlags == CameraClear::SolidColor) m_painter.Clear(camera.backgroundColor);
    if (camera.clearFlags == CameraClear::Depth)
        m_painter.Clear(std::nullopt, clearsDepthWhereItDraws ? drawnOn.Pixels() : std::nullopt);
    m_painter.LeaveOut(paintedOver);
    DrawCollected(list);
}

void Pipeline::DrawOverlays(const Surface& surface) {
    const Rect& pixels = surface.pixels;
    DrawList list(ScreenPixels(pixels));
    m_sorted.clear();
    std::optional<Timeline::Span> layout(std::in_place, Timeline::Kind::Layout, "overlays");
    ForEachRenderer(Renderer::IsKnownScenery, [&](Renderer& renderer) {
        if (renderer.IsOverlay()) Collect(renderer, list, 0);
    });
    layout.reset();
    const Timeline::Span draw(Timeline::Kind::Draw, "overlays");
    for (SortedCall& call : m_sorted) call.state.depthTest = false;
    BeginPass(surface, list.View(), false);
    DrawCollected(list);
}

void Pipeline::DrawLayer(const Texture* screen, const std::function<void(DrawList&)>& submit) {
    const Surface surface = WholeOf(screen);
    const Rect& pixels = surface.pixels;
    DrawList list(ScreenPixels(pixels));
    submit(list);
    if (list.Calls().empty()) return;
    const Timeline::Span draw(Timeline::Kind::Draw, "screen layer");
    BeginPass(surface, list.View(), false);
    for (const DrawCall& call : list.Calls()) {
        RenderState state = call.material->EffectiveState();
        state.depthTest = false;
        m_painter.Draw(call, state);
    }
}

void Pipeline::DrawThrough(const Material& material, const Texture& picture, const Surface& surface,
                           const EffectGrid& grid, const std::vector<Rect>& paintedOver) {
    const Timeline::Span draw(Timeline::Kind::Draw, "through a picture");
    static const std::array<FlatVertex, 4> kCorners{
        {{{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}}};
    BeginPass(surface, {}, false);
    if (grid.columns.size() < 3 && grid.rows.size() < 3) {
        m_painter.Draw({.material = &material, .texture = &picture, .vertices = kCorners}, material.state);
        return;
    }
    const Vector2 pixels = glm::max(surface.pixels.Size(), kOne2);
    const auto shares = [](std::vector<float> lines, float side) {
        if (lines.size() < 2) return std::vector<float>{0, 1};
        for (float& line : lines) line = std::clamp(line / side, 0.0f, 1.0f);
        return lines;
    };
    const EffectGrid lines{shares(grid.columns, pixels.x), shares(grid.rows, pixels.y)};
    if (lines != m_gridLines) {
        m_gridLines = lines;
        m_grid.clear();
        m_gridIndices.clear();
        for (float y : lines.rows) {
            for (float x : lines.columns) m_grid.push_back({Vector3(Vector2(x, y) * 2.0f - 1.0f, 0), Vector2(x, y)});
        }
        const auto columns = static_cast<uint32_t>(lines.columns.size());
        const auto corner = [&](uint32_t x, uint32_t y) { return y * columns + x; };
        for (uint32_t y = 0; y + 1 < lines.rows.size(); ++y) {
            for (uint32_t x = 0; x + 1 < columns; ++x) {
                for (uint32_t index : {corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x, y),
                                       corner(x + 1, y + 1), corner(x + 1, y)}) {
                    m_gridIndices.push_back(index);
                }
            }
        }
    }
    // A software driver's threads can fill in the first rows of the picture while the rest are laid out.
    const size_t rows = lines.rows.size() - 1;
    const size_t indicesInARow = m_gridIndices.size() / rows;
    m_gridIndicesShown.clear();
    m_gridIndicesShown.reserve(m_gridIndices.size());  // the bands' spans into it stay valid
    for (size_t band = 0; band < kGridBands; ++band) {
        const size_t first = rows * band / kGridBands;
        const size_t end = rows * (band + 1) / kGridBands;
        if (first == end) continue;
        const std::span<const uint32_t> indices =
            paintedOver.empty() ? std::span(m_gridIndices).subspan(first * indicesInARow, (end - first) * indicesInARow)
                                : CellsShown(surface, paintedOver, first, end);
        if (indices.empty()) continue;
        m_painter.Draw({.material = &material, .texture = &picture, .vertices = m_grid, .indices = indices},
                       material.state);
    }
}

// A cell's pixels are those whose centres lie in it: one wholly inside an area that a later pass paints over would be
// painted over to the last pixel. The cells kept are drawn as they would be among the others, with the same triangles.
std::span<const uint32_t> Pipeline::CellsShown(const Surface& surface, const std::vector<Rect>& paintedOver,
                                               size_t firstRow, size_t endRow) {
    const size_t start = m_gridIndicesShown.size();
    const size_t columns = m_gridLines.columns.size() - 1;
    const Vector2 origin = surface.pixels.Min();
    const Vector2 size = surface.pixels.Size();
    for (size_t row = firstRow; row < endRow; ++row) {
        const float low = origin.y + m_gridLines.rows[row] * size.y;
        const float high = origin.y + m_gridLines.rows[row + 1] * size.y;
        for (size_t column = 0; column < columns; ++column) {
            const float left = origin.x + m_gridLines.columns[column] * size.x;
            const float right = origin.x + m_gridLines.columns[column + 1] * size.x;
            const bool hidden = std::ranges::any_of(paintedOver, [&](const Rect& area) {
                return left >= area.XMin() && right <= area.XMax() && low >= area.YMin() && high <= area.YMax();
            });
            if (hidden) {
                ++m_painter.stats.cellsLeftOut;
                continue;
            }
            const auto cell = static_cast<std::ptrdiff_t>((row * columns + column) * kIndicesInACell);
            m_gridIndicesShown.insert(m_gridIndicesShown.end(), m_gridIndices.begin() + cell,
                                      m_gridIndices.begin() + cell + kIndicesInACell);
        }
    }
    return std::span(m_gridIndicesShown).subspan(start);
}

void Pipeline::BeginPass(const Surface& surface, const Viewpoint& view, bool useAtmosphere) {
    if (!surface.texture && beforeWindowPass) beforeWindowPass();
    const float time = Time::UnscaledNow();
    const Ripples::Moment ripples = Ripples::At(time);
    m_shared.SetFloat("u_time", time);
    m_shared.SetTexture("u_ripples", ripples.texture);
    m_shared.SetFloat("u_rippleBlend", ripples.blend);
    m_shared.SetVector("u_eye", view.position);
    m_shared.SetVector("u_forward", view.forward);
    m_shared.SetVector("u_targetSize", ToVector3(surface.pixels.Size()));
    SetAtmosphere(m_shared, useAtmosphere ? RenderSettings::Current() : RenderSettings{.waterHeight = kNoWater});
    m_painter.Begin(surface, view.projection * view.view, m_shared);
}

void Pipeline::Collect(Renderer& renderer, DrawList& list, float distance) {
    const size_t first = list.Calls().size();
    renderer.Submit(list);
    Sort(renderer, list, first, distance);
}

void Pipeline::Sort(const Renderer& renderer, const DrawList& list, size_t first, float distance) {
    if (std::isnan(distance)) distance = 0;
    for (size_t index = first; index < list.Calls().size(); ++index) {
        const RenderState state = list.Calls()[index].material->EffectiveState();
        const bool transparent = state.queue > RenderQueue::kLastOpaque;
        m_sorted.push_back(
            {transparent, transparent ? renderer.sortingOrder : 0, transparent ? -distance : distance, index, state});
    }
}

void Pipeline::DrawCollected(const DrawList& list) {
    std::ranges::sort(m_sorted, {}, [](const SortedCall& call) {
        return std::tuple(call.transparent, call.sortingOrder, call.state.queue, call.distance, call.index);
    });
    for (const SortedCall& call : m_sorted) m_painter.Draw(list.Calls()[call.index], call.state);
}

const Texture& Pipeline::Scratch(size_t index, Vector2Int size) {
    Ref<Texture>& texture = m_scratch[index % m_scratch.size()];
    if (!texture || Vector2Int(texture->Width(), texture->Height()) != size) {
        texture = Texture::CreateRenderTarget(size.x, size.y, m_antialiased);
    }
    return *texture;
}

}  // namespace engine
