#include "engine/ui/draw/CanvasBatcher.h"

#include <algorithm>
#include <span>

#include "engine/ui/Graphic.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/draw/GraphicMesh.h"
#include "engine/ui/draw/UIAtlas.h"
#include "engine/ui/text/Font.h"

namespace engine {

namespace {

constexpr float kFaintest = 0.5f / 255;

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

}  // namespace

void CanvasBatcher::Build(const CanvasContents& contents, float pixelsPerUnit) {
    if (!m_plainMaterial) m_plainMaterial = Material::Default("UI/Default");
    m_vertices.clear();
    m_batches.clear();
    m_clipValues.clear();
    for (const CanvasContents::Clip& clip : contents.Clips()) m_clipValues.push_back(ClipValues(clip, pixelsPerUnit));
    std::vector<Glyph> glyphs;
    for (const CanvasContents::Item& item : contents.Items()) {
        if (item.graphic) item.graphic->ListNewGlyphs(glyphs);
    }
    if (!glyphs.empty()) UIAtlas::Shared().PrepareGlyphs(glyphs);
    for (const CanvasContents::Item& item : contents.Items()) {
        if (item.graphic) AddItem(contents, item, pixelsPerUnit);
    }
}

void CanvasBatcher::AddItem(const CanvasContents& contents, const CanvasContents::Item& item, float pixelsPerUnit) {
    Graphic& graphic = *item.graphic;
    const Color tint = graphic.Tint() * Color(1, 1, 1, graphic.Alpha() * item.alpha);
    if (tint.a < kFaintest) return;

    const Handle<RectTransform> transform = graphic.GetRectTransform();
    const Matrix4 toCanvas = contents.WorldToCanvas() * transform->LocalToWorld();
    const float scale = std::max(Magnitude(Vector3(toCanvas[0])), Magnitude(Vector3(toCanvas[1])));
    if (!(scale > 0)) return;
    if (item.clip != CanvasContents::kUnclipped) {
        // A label may write beyond its rectangle.
        constexpr float kOverhang = 200;
        const Rect reach = Insets{-kOverhang, -kOverhang, -kOverhang, -kOverhang}.Shrink(transform->LocalRect());
        if (!CanvasContents::BoxAround(reach, toCanvas).Overlaps(contents.Clips()[item.clip].rect)) return;
    }

    const GraphicMesh& mesh = graphic.CurrentMesh(pixelsPerUnit * scale);
    const ShineEffect* shine = item.shine.Get();
    const size_t first = m_vertices.size();
    for (FlatVertex vertex : mesh.vertices) {
        if (shine) {
            vertex.extra.z = shine->DistanceFromBand(mesh.rect, ToVector2(vertex.position));
            vertex.extra.w = shine->Brightness();
        }
        vertex.position = toCanvas[3] + toCanvas[0] * vertex.position.x + toCanvas[1] * vertex.position.y;
        vertex.color = vertex.color * tint;
        m_vertices.push_back(vertex);
    }
    const Ref<Material>& material = graphic.GetMaterial() ? graphic.GetMaterial() : m_plainMaterial;
    const bool whole = item.clip != CanvasContents::kUnclipped &&
                       WhollyInside(std::span(m_vertices).subspan(first), contents.Clips()[item.clip], pixelsPerUnit);
    for (const GraphicMesh::Run& run : mesh.runs)
        ExtendBatches(run.texture, material, item.clip, whole, run.vertexCount);
}

void CanvasBatcher::ExtendBatches(const Ref<Texture>& texture, const Ref<Material>& material, int clip,
                                  bool wholeInClip, size_t count) {
    Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    // What the mask leaves whole looks the same drawn with or without it, so it goes with the batch before it.
    const bool clipFits = last && (last->clip == clip || (wholeInClip && last->clip == CanvasContents::kUnclipped));
    if (last && last->texture == texture && last->material == material && clipFits) {
        last->count += count;
    } else {
        const int drawnClip = wholeInClip ? CanvasContents::kUnclipped : clip;
        m_batches.push_back({texture, material, drawnClip, last ? last->first + last->count : 0, count});
    }
}

void CanvasBatcher::Submit(DrawList& list, const Matrix4& canvasToWorld) const {
    for (const Batch& batch : m_batches) {
        DrawCall call;
        call.material = batch.material.Get();
        call.texture = batch.texture.Get();
        call.overrides = batch.clip == CanvasContents::kUnclipped ? nullptr : &m_clipValues[batch.clip];
        call.toWorld = canvasToWorld;
        call.vertices = std::span(m_vertices).subspan(batch.first, batch.count);
        list.Add(call);
    }
}

}  // namespace engine
