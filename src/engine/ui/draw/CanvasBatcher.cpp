#include "engine/ui/draw/CanvasBatcher.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <span>

#include "engine/core/Timeline.h"
#include "engine/render/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/draw/GraphicMesh.h"
#include "engine/ui/draw/UIAtlas.h"
#include "engine/ui/text/Font.h"

namespace engine {

namespace {

constexpr float kFaintest = 0.5f / 255;
constexpr float kLongStep = 0.5f;  // milliseconds: a step of a build that the timeline names on its own
constexpr size_t kCallsLookedBack = 8;
constexpr size_t kMostCovers = 16;  // the latest opaque rectangles, which the graphics before them are tested against
// A plain quad is cut round the largest few opaque rectangles over it, of a good many pixels each, into no more pieces
// than this.
constexpr size_t kMostHoles = 4;
constexpr float kLeastHoleSide = 32;  // pixels
constexpr size_t kMostPieces = 16;
constexpr float kOverhang = 200;  // how far a label may write beyond its rectangle
const PropertyId kUntextured = "UNTEXTURED";
const PropertyId kClipped = "CLIP_ON";

Vector4 Edges(const Rect& rect) { return {rect.Min(), rect.Max()}; }

void SetShapeValues(ShaderValues& values, const CanvasContents::Clip& clip) {
    const Sprite& shape = *clip.shape;
    const Vector4 uv = Edges(shape.UvRect());
    const Vector2 uvPerUnit = shape.UvRect().Size() / shape.Size();
    const Vector4 border = clip.shapeIsSliced ? shape.border * Vector4(uvPerUnit, -uvPerUnit) : Vector4(0);
    values.SetTexture("_MaskTex", shape.texture);
    values.SetVector("_MaskOuter", Edges(clip.shapeRect));
    values.SetVector("_MaskInner", Edges(clip.shapeCenter));
    values.SetVector("_MaskOuterUv", uv);
    values.SetVector("_MaskInnerUv", uv + border);
}

ShaderValues ClipValues(const CanvasContents::Clip& clip, float pixelsPerUnit) {
    ShaderValues values;
    values.EnableKeyword("CLIP_ON");
    values.SetVector("_ClipRect", Edges(clip.rect));
    const Vector2 sharpness = 1.0f / glm::max(clip.softness, Vector2(1 / pixelsPerUnit));
    values.SetVector("_ClipSharpness", Vector4(sharpness, sharpness));
    if (clip.shape) SetShapeValues(values, clip);
    return values;
}

/// Whether a mask leaves every pixel of these vertices whole, so that they can be drawn as if unmasked: the shader's
/// edge test costs every pixel of a long list, and unmasked rows join the batches around them.
bool WhollyInside(std::span<const FlatVertex> vertices, const CanvasContents::Clip& clip, float pixelsPerUnit) {
    if (clip.shape || vertices.empty()) return false;
    // The mask's fade reaches this far in from its edges; twice as far keeps rounding on the safe side.
    const Vector2 fade = 2.0f * glm::max(clip.softness, Vector2(1 / pixelsPerUnit));
    const Rect whole = Rect::FromMinMax(clip.rect.Min() + fade, clip.rect.Max() - fade);
    return std::ranges::all_of(vertices, [&](const FlatVertex& vertex) {
        const Vector2 point = ToVector2(vertex.position);
        return point.x >= whole.XMin() && point.x <= whole.XMax() && point.y >= whole.YMin() && point.y <= whole.YMax();
    });
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.XMin() <= inner.XMin() && outer.YMin() <= inner.YMin() && outer.XMax() >= inner.XMax() &&
           outer.YMax() >= inner.YMax();
}

/// How a graphic lies on its canvas.
struct Placing {
    Matrix4 toCanvas{1};
    float scale = 0;
};

Placing PlacingOf(const CanvasContents& contents, const Graphic& graphic) {
    const Matrix4 toCanvas = contents.WorldToCanvas() * graphic.GetRectTransform()->LocalToWorld();
    return {toCanvas, std::max(Magnitude(Vector3(toCanvas[0])), Magnitude(Vector3(toCanvas[1])))};
}

/// A screen cover may let what lies under it be drawn while it hides it, for the first draw's sake.
bool LetsItsCanvasBeDrawn(const Graphic& graphic) {
    const Handle<ScreenCover> cover = graphic.GetGameObject()->GetComponent<ScreenCover>();
    return cover && !cover->HidesItsCanvas();
}

Color TintOf(const Graphic& graphic, const CanvasContents::Item& item) {
    return graphic.Tint() * Color(1, 1, 1, graphic.Alpha() * item.alpha);
}

/// Whether a masked graphic lies wholly outside its mask, so that it is neither shaped nor drawn.
bool ClippedOut(const CanvasContents& contents, const CanvasContents::Item& item, const Matrix4& toCanvas) {
    if (item.clip == CanvasContents::kUnclipped) return false;
    const Rect reach =
        Insets{-kOverhang, -kOverhang, -kOverhang, -kOverhang}.Shrink(item.graphic->GetRectTransform()->LocalRect());
    return !CanvasContents::BoxAround(reach, toCanvas).Overlaps(contents.Clips()[item.clip].rect);
}

/// The canvas's box round what a graphic draws.
Rect DrawnBox(const GraphicMesh& mesh, const Matrix4& toCanvas) {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const FlatVertex& vertex : mesh.vertices) {
        const Vector3 point = toCanvas * Vector4(vertex.position, 1);
        low = glm::min(low, ToVector2(point));
        high = glm::max(high, ToVector2(point));
    }
    return Rect::FromMinMax(low, high);
}

/// A rectangle by its corners, which keeps each edge as exact as it was given.
struct Corners {
    Vector2 min;
    Vector2 max;
};

/// The corners of a quad, nearest to the canvas's origin and furthest.
Corners CornersOf(const std::array<FlatVertex, 4>& quad) {
    Corners box{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const FlatVertex& vertex : quad) {
        box.min = glm::min(box.min, ToVector2(vertex.position));
        box.max = glm::max(box.max, ToVector2(vertex.position));
    }
    return box;
}

/// Whether a quad is of one colour, with its four corners those of a rectangle along the canvas's axes.
bool IsPlainUprightQuad(const std::array<FlatVertex, 4>& quad) {
    const Corners box = CornersOf(quad);
    if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return false;
    int cornersSeen = 0;
    for (const FlatVertex& vertex : quad) {
        const Vector3& at = vertex.position;
        if ((at.x != box.min.x && at.x != box.max.x) || (at.y != box.min.y && at.y != box.max.y)) return false;
        if (at.z != quad[0].position.z || !(vertex.color == quad[0].color)) return false;
        cornersSeen |= 1 << ((at.x == box.max.x ? 1 : 0) + (at.y == box.max.y ? 2 : 0));
    }
    return cornersSeen == 0b1111;
}

/// Of a plain upright quad, the pieces that lie outside the rectangles less `margin` all round; none when they leave
/// all of it, or when it would take too many.
std::vector<Corners> PiecesOutside(const std::array<FlatVertex, 4>& quad, std::span<const Rect> covers, float margin) {
    std::vector<Corners> pieces{CornersOf(quad)};
    std::vector<std::pair<float, Corners>> holes;  // by the area that each takes out of the quad
    for (const Rect& cover : covers) {
        const Corners hole{cover.Min() + margin, cover.Max() - margin};
        const Vector2 inside = glm::min(pieces[0].max, hole.max) - glm::max(pieces[0].min, hole.min);
        if (inside.x >= kLeastHoleSide * margin && inside.y >= kLeastHoleSide * margin) {
            holes.emplace_back(inside.x * inside.y, hole);
        }
    }
    std::ranges::sort(holes, std::greater{}, &std::pair<float, Corners>::first);
    if (holes.size() > kMostHoles) holes.resize(kMostHoles);
    bool cut = false;
    for (const auto& [area, hole] : holes) {
        std::vector<Corners> outside;
        for (const Corners& piece : pieces) {
            const Vector2 low = glm::max(piece.min, hole.min);
            const Vector2 high = glm::min(piece.max, hole.max);
            if (!(low.x < high.x && low.y < high.y)) {
                outside.push_back(piece);
                continue;
            }
            cut = true;
            const auto keep = [&](Vector2 min, Vector2 max) {
                if (min.x < max.x && min.y < max.y) outside.push_back({min, max});
            };
            keep(piece.min, {piece.max.x, low.y});
            keep({piece.min.x, high.y}, piece.max);
            keep({piece.min.x, low.y}, {low.x, high.y});
            keep({high.x, low.y}, {piece.max.x, high.y});
        }
        if (outside.size() > kMostPieces) return {};
        pieces = std::move(outside);
    }
    if (!cut) return {};
    return pieces;
}

}  // namespace

// From the last graphic back: one that lies wholly within an opaque rectangle of a graphic drawn after it would be
// painted over to the last pixel, as the main menu is under a promotion's panel, and only costs the driver its pixels.
// Only plain, unmasked and upright graphics cover others, since their pixels are the mesh's own.
std::vector<bool> CanvasBatcher::HiddenItems(std::span<const CanvasContents::Item> items,
                                             const CanvasContents& contents, float pixelsPerUnit) {
    std::vector<bool> hidden(items.size());
    std::vector<Rect> covers;
    m_coversAfter.assign(items.size(), 0);
    for (size_t index = items.size(); index-- > 0;) {
        m_coversAfter[index] = m_opaqueAreas.size();
        const CanvasContents::Item& item = items[index];
        if (!item.graphic) continue;
        Graphic& graphic = *item.graphic;
        const Placing placing = PlacingOf(contents, graphic);
        const Matrix4& toCanvas = placing.toCanvas;
        if (!(placing.scale > 0) || TintOf(graphic, item).a < kFaintest) continue;
        const auto covered = [&](const Rect& box) {
            return std::ranges::any_of(covers, [&](const Rect& cover) { return Encloses(cover, box); });
        };
        // A masked graphic, such as a row of a long list, is only shaped once it is known to show.
        if (item.clip != CanvasContents::kUnclipped) {
            const Rect reach =
                Insets{-kOverhang, -kOverhang, -kOverhang, -kOverhang}.Shrink(graphic.GetRectTransform()->LocalRect());
            hidden[index] = covered(CanvasContents::BoxAround(reach, toCanvas));
            continue;
        }
        const GraphicMesh& mesh = graphic.CurrentMesh(pixelsPerUnit * placing.scale);
        if (mesh.vertices.empty()) continue;
        if (covered(DrawnBox(mesh, toCanvas))) {
            hidden[index] = true;
            continue;
        }
        const bool upright = toCanvas[0].y == 0 && toCanvas[1].x == 0;
        const bool plain = !graphic.GetMaterial() || graphic.GetMaterial() == m_plainMaterial;
        if (mesh.opaque.empty() || !upright || !plain || item.shine || TintOf(graphic, item).a < 1 ||
            LetsItsCanvasBeDrawn(graphic)) {
            continue;
        }
        for (const Rect& opaque : mesh.opaque) {
            if (!(opaque.width > 0 && opaque.height > 0)) continue;
            covers.insert(covers.begin(), CanvasContents::BoxAround(opaque, toCanvas));
            m_opaqueAreas.push_back(covers.front());
            if (covers.size() > kMostCovers) covers.pop_back();
        }
    }
    return hidden;
}

Ref<Material> CanvasBatcher::CoveringMaterial() {
    const Ref<Material> material = New<Material>("UI/Default");
    material->state.blend = BlendMode::Opaque;
    return material;
}

void CanvasBatcher::WarmUp(std::span<const Ref<Material>> looks) {
    if (!Display::IsOpen()) return;
    for (const std::function<void()>& draw : WarmUpDraws(looks)) draw();
}

std::vector<std::function<void()>> CanvasBatcher::WarmUpDraws(std::span<const Ref<Material>> looks) {
    const Ref<Texture> page = UIAtlas::Shared().White().texture;
    const Ref<Material> plain = Material::Default("UI/Default");
    std::vector<std::pair<Ref<Material>, std::optional<unsigned>>> ways{{plain, std::nullopt},
                                                                        {CoveringMaterial(), std::nullopt}};
    const std::vector<PropertyId>& variants = plain->GetShader()->variants;
    if (const auto clipped = std::ranges::find(variants, kClipped); clipped != variants.end()) {
        ways.emplace_back(plain, 1u << (clipped - variants.begin()));
    }
    for (const Ref<Material>& look : looks) {
        if (look) ways.emplace_back(look, std::nullopt);
    }
    std::vector<std::function<void()>> draws;
    for (const auto& [material, variant] : ways) {
        for (DrawTarget target : {DrawTarget::Screen, DrawTarget::Texture}) {
            draws.emplace_back([=] { Display::WarmUp(*material, page.Get(), variant, target); });
        }
    }
    return draws;
}

void CanvasBatcher::Build(const CanvasContents& contents, float pixelsPerUnit, bool upright) {
    m_upright = upright;
    if (!m_plainMaterial) {
        m_plainMaterial = Material::Default("UI/Default");
        m_coveringMaterial = CoveringMaterial();
        m_untexturedValues.EnableKeyword(kUntextured);
    }
    m_arrived.clear();
    m_opaqueAreas.clear();
    m_pieces.clear();
    m_batches.clear();
    m_clipValues.clear();
    m_untexturedClipValues.clear();
    for (const CanvasContents::Clip& clip : contents.Clips()) {
        m_clipValues.push_back(ClipValues(clip, pixelsPerUnit));
        m_untexturedClipValues.push_back(m_clipValues.back());
        m_untexturedClipValues.back().EnableKeyword(kUntextured);
    }
    const auto seen = std::views::drop(contents.Items(), static_cast<ptrdiff_t>(ScreenCover::FirstSeen(contents)));
    std::vector<Glyph> glyphs;
    for (const CanvasContents::Item& item : seen) {
        if (item.graphic) item.graphic->ListNewGlyphs(glyphs);
    }
    if (!glyphs.empty()) UIAtlas::Shared().PrepareGlyphs(glyphs);
    const std::span<const CanvasContents::Item> shown(seen.begin(), seen.end());
    // A screen that first shows many pictures has them painted together rather than one after another as each graphic
    // is shaped.
    std::vector<Texture*> pictures;
    std::vector<std::pair<Graphic*, float>> picturing;  // the graphics that listed some, and the density they show at
    for (const CanvasContents::Item& item : shown) {
        if (!item.graphic || TintOf(*item.graphic, item).a < kFaintest) continue;
        const Placing placing = PlacingOf(contents, *item.graphic);
        if (!(placing.scale > 0) || ClippedOut(contents, item, placing.toCanvas)) continue;
        const size_t listed = pictures.size();
        item.graphic->ListNewPictures(pictures);
        if (pictures.size() > listed) picturing.emplace_back(item.graphic.Get(), pixelsPerUnit * placing.scale);
    }
    {
        const Timeline::Span part(Timeline::Kind::Layout, "pictures painted", kLongStep);
        Texture::PaintTogether(pictures);
    }
    // Their parts of those pictures are cut, halved and readied for the atlas together too, on the workers.
    UIAtlas::Shared().PrepareSprites([&] {
        for (const auto& [graphic, density] : picturing) {
            try {
                graphic->AskForSpritesAhead(density);
            } catch (const std::exception&) {
                // its own build meets the fault again
            }
        }
    });
    const std::vector<bool> hidden = [&] {
        const Timeline::Span part(Timeline::Kind::Layout, "graphics shaped", kLongStep);
        return HiddenItems(shown, contents, pixelsPerUnit);
    }();
    const Timeline::Span part(Timeline::Kind::Layout, "graphics placed", kLongStep);
    for (size_t index = 0; index < shown.size(); ++index) {
        if (!shown[index].graphic || hidden[index]) continue;
        AddItem(contents, shown[index], pixelsPerUnit, std::span(m_opaqueAreas).first(m_coversAfter[index]));
    }
    UIAtlas::Shared().ForgetPrepared();
    GatherBatches();
}

void CanvasBatcher::AddItem(const CanvasContents& contents, const CanvasContents::Item& item, float pixelsPerUnit,
                            std::span<const Rect> coveredLater) {
    Graphic& graphic = *item.graphic;
    const Color tint = TintOf(graphic, item);
    if (tint.a < kFaintest) return;

    const Handle<RectTransform> transform = graphic.GetRectTransform();
    const auto [toCanvas, scale] = PlacingOf(contents, graphic);
    if (!(scale > 0) || ClippedOut(contents, item, toCanvas)) return;

    const GraphicMesh& mesh = graphic.CurrentMesh(pixelsPerUnit * scale);
    const ShineEffect* shine = item.shine.Get();
    const size_t first = m_arrived.size();
    for (FlatVertex vertex : mesh.vertices) {
        if (shine) {
            vertex.extra.z = shine->DistanceFromBand(mesh.rect, ToVector2(vertex.position));
            vertex.extra.w = shine->Brightness();
        }
        vertex.position = toCanvas[3] + toCanvas[0] * vertex.position.x + toCanvas[1] * vertex.position.y;
        vertex.color = vertex.color * tint;
        m_arrived.push_back(vertex);
    }
    const Ref<Material>& material = graphic.GetMaterial() ? graphic.GetMaterial() : m_plainMaterial;
    const bool whole = item.clip != CanvasContents::kUnclipped &&
                       WhollyInside(std::span(m_arrived).subspan(first), contents.Clips()[item.clip], pixelsPerUnit);
    size_t runFirst = first;
    for (const GraphicMesh::Run& run : mesh.runs) {
        const size_t count = run.vertexCount;
        if (count == 0) continue;
        const bool untextured = ShowsOnlyWhite(run.texture, material, runFirst, count);
        // Blending what covers its pixels wholly comes to the same as writing it over them.
        const bool covers = untextured && (item.clip == CanvasContents::kUnclipped || whole) &&
                            std::ranges::all_of(std::span(m_arrived).subspan(runFirst, count),
                                                [](const FlatVertex& vertex) { return vertex.color.a == 1; });
        const bool cut = untextured && m_upright && (item.clip == CanvasContents::kUnclipped || whole) &&
                         !coveredLater.empty() && !LetsItsCanvasBeDrawn(graphic);
        const auto [placedFirst, placedCount] =
            cut ? CutAround(coveredLater, runFirst, count, pixelsPerUnit) : std::pair(runFirst, count);
        Place({.texture = run.texture,
               .material = covers ? m_coveringMaterial : material,
               .clip = item.clip,
               .untextured = untextured},
              whole, placedFirst, placedCount, pixelsPerUnit);
        runFirst += count;
    }
}

// A plain quad of one colour lies under the opaque rectangles of graphics drawn after it, as a screen's shade lies
// under its panel: the part of it that they paint over to the last pixel only costs the driver its pixels. Cut along
// its sides and theirs, less a pixel all round them, it leaves that part out, and every other pixel is drawn once, by
// one piece, as it was: the colour is the same all over, and the pieces' sides lie on the screen's rows and columns.
std::pair<size_t, size_t> CanvasBatcher::CutAround(std::span<const Rect> coveredLater, size_t first, size_t count,
                                                   float pixelsPerUnit) {
    if (count % kQuadCorners.size() != 0) return {first, count};
    const float pixel = 1 / pixelsPerUnit;
    const size_t cutFirst = m_arrived.size();
    bool anyCut = false;
    for (size_t quad = first; quad < first + count; quad += kQuadCorners.size()) {
        const std::array<FlatVertex, 4> corners{m_arrived[quad], m_arrived[quad + 1], m_arrived[quad + 2],
                                                m_arrived[quad + 3]};
        const std::vector<Corners> pieces =
            IsPlainUprightQuad(corners) ? PiecesOutside(corners, coveredLater, pixel) : std::vector<Corners>{};
        if (pieces.empty()) {
            m_arrived.insert(m_arrived.end(), corners.begin(), corners.end());
            continue;
        }
        anyCut = true;
        const Corners whole = CornersOf(corners);
        for (const Corners& piece : pieces) {
            for (FlatVertex vertex : corners) {
                const Vector3& at = vertex.position;
                vertex.position = Vector3(at.x == whole.min.x ? piece.min.x : piece.max.x,
                                          at.y == whole.min.y ? piece.min.y : piece.max.y, at.z);
                m_arrived.push_back(vertex);
            }
        }
    }
    if (!anyCut) {
        m_arrived.resize(cutFirst);
        return {first, count};
    }
    return {cutFirst, m_arrived.size() - cutFirst};
}

// The atlas keeps a border of the same white round its white pixel, so that every filtered read inside it is exactly 1;
// with the alpha neither scaled nor offset and no shine, the colour is then the vertices' own.
bool CanvasBatcher::ShowsOnlyWhite(const Ref<Texture>& texture, const Ref<Material>& material, size_t first,
                                   size_t count) const {
    const AtlasRegion& white = UIAtlas::Shared().White();
    if (material != m_plainMaterial || texture != white.texture) return false;
    return std::ranges::all_of(std::span(m_arrived).subspan(first, count), [&](const FlatVertex& vertex) {
        return vertex.uv.x >= white.uv.XMin() && vertex.uv.x <= white.uv.XMax() && vertex.uv.y >= white.uv.YMin() &&
               vertex.uv.y <= white.uv.YMax() && vertex.extra.x == 1 && vertex.extra.y == 0 && vertex.extra.w == 0;
    });
}

// Walks back over the calls so far while none of them overlaps these vertices; the first of their kind takes them.
void CanvasBatcher::Place(Batch key, bool wholeInClip, size_t first, size_t count, float pixelsPerUnit) {
    const std::span<const FlatVertex> vertices = std::span(m_arrived).subspan(first, count);
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const FlatVertex& vertex : vertices) {
        low = glm::min(low, ToVector2(vertex.position));
        high = glm::max(high, ToVector2(vertex.position));
    }
    // A pixel more all round, so that what only touches counts as overlapping.
    const Vector2 pixel(1 / pixelsPerUnit);
    const Rect cover = Rect::FromMinMax(low - pixel, high + pixel);
    const auto fits = [&](const Batch& batch) {
        // What the mask leaves whole looks the same drawn with or without it.
        const bool clipFits = batch.clip == key.clip || (wholeInClip && batch.clip == CanvasContents::kUnclipped);
        return batch.texture == key.texture && batch.material == key.material && batch.untextured == key.untextured &&
               clipFits;
    };
    const size_t oldest = m_batches.size() > kCallsLookedBack ? m_batches.size() - kCallsLookedBack : 0;
    for (size_t index = m_batches.size(); index-- > oldest;) {
        Batch& batch = m_batches[index];
        if (fits(batch)) {
            batch.covers.push_back(cover);
            m_pieces.push_back({index, first, count});
            return;
        }
        if (std::ranges::any_of(batch.covers, [&](const Rect& other) { return other.Overlaps(cover); })) break;
    }
    if (wholeInClip) key.clip = CanvasContents::kUnclipped;
    key.covers.push_back(cover);
    m_pieces.push_back({m_batches.size(), first, count});
    m_batches.push_back(std::move(key));
}

void CanvasBatcher::GatherBatches() {
    for (const Piece& piece : m_pieces) m_batches[piece.batch].count += piece.count;
    size_t next = 0;
    for (Batch& batch : m_batches) {
        batch.first = std::exchange(next, next + batch.count);
        batch.count = 0;
        batch.covers.clear();
    }
    m_vertices.resize(next);
    for (const Piece& piece : m_pieces) {
        Batch& batch = m_batches[piece.batch];
        std::copy_n(m_arrived.begin() + static_cast<std::ptrdiff_t>(piece.first), piece.count,
                    m_vertices.begin() + static_cast<std::ptrdiff_t>(batch.first + batch.count));
        batch.count += piece.count;
    }
}

void CanvasBatcher::Submit(DrawList& list, const Matrix4& canvasToWorld) const {
    for (const Batch& batch : m_batches) {
        const bool clipped = batch.clip != CanvasContents::kUnclipped;
        DrawCall call;
        call.material = batch.material.Get();
        call.texture = batch.texture.Get();
        if (batch.untextured) {
            call.overrides = clipped ? &m_untexturedClipValues[batch.clip] : &m_untexturedValues;
        } else {
            call.overrides = clipped ? &m_clipValues[batch.clip] : nullptr;
        }
        call.toWorld = canvasToWorld;
        call.vertices = std::span(m_vertices).subspan(batch.first, batch.count);
        list.Add(call);
    }
}

}  // namespace engine
