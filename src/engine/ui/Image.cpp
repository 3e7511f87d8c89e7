/*
 * Turns a sprite, or plain white without one, into quads for the canvas. BuildMesh picks one of
 * three ways: repeated tiles, a radial sector, or slices, which also serve simple and straight
 * filled images. Each asks the shared atlas for a region at a detail that suits the size shown,
 * then adds cropped geometry to the mesh. Areas known to be opaque are noted beside it.
 */
#include "engine/ui/Image.h"

#include "engine/core/Register.h"
#include "engine/ui/draw/GraphicMesh.h"
#include "engine/ui/draw/UIAtlas.h"

namespace engine {

namespace {

constexpr int kMostTiles = 4096;
constexpr float kQuarterTurn = 90;
constexpr float kFullTurn = 360;

/// How many of the sprite's pixels fall on one of the screen when all of it is shown at `shownSize`.
float Shrink(const Sprite& sprite, Vector2 shownSize, const GraphicMesh& mesh) {
    // A sprite 256 pixels wide, shown 64 units wide at 2 pixels per unit, gives 256 / 128 = 2. The
    // floor of one pixel keeps the division finite for an empty size.
    const Vector2 shrink = sprite.rect.Size() / glm::max(shownSize * mesh.pixelsPerUnit, kOne2);
    // The axis that shrinks less decides, so that neither loses detail.
    return std::min(shrink.x, shrink.y);
}

/// The sprite at the detail that suits showing all of it at `shownSize`.
AtlasRegion RegionFor(const Ref<Sprite>& sprite, Vector2 shownSize, const GraphicMesh& mesh) {
    if (!sprite) return UIAtlas::Shared().White();
    return UIAtlas::Shared().SpriteRegion(*sprite, Shrink(*sprite, shownSize, mesh));
}

/// The same without its clear margin.
TrimmedRegion TrimmedRegionFor(const Ref<Sprite>& sprite, Vector2 shownSize, const GraphicMesh& mesh) {
    if (!sprite) return {UIAtlas::Shared().White()};
    return UIAtlas::Shared().TrimmedSpriteRegion(*sprite, Shrink(*sprite, shownSize, mesh));
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.XMin() <= inner.XMin() && outer.YMin() <= inner.YMin() && outer.XMax() >= inner.XMax() &&
           outer.YMax() >= inner.YMax();
}

/// Where a hand at so many degrees clockwise from the top meets the edge of `area`.
Vector2 EdgePoint(const Rect& area, float degrees) {
    const Vector2 direction(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    // Dividing by the larger component puts the point on a square, which is then stretched to the
    // area. So 45 degrees meets the upper right corner whatever the proportions: on 200 by 100 it
    // lies (100, 50) from the centre.
    return area.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() * 0.5f;
}

}  // namespace

REGISTER(Image) {
    OPTIONAL_FIELD_AS(m_sprite, "sprite");
    FIELD_AS(m_type, "draw");
    FIELD_AS(m_preserveAspect, "preserveAspect");
    FIELD_AS(m_borderScale, "borderScale");
    FIELD_AS(m_fill, "fill");
    FIELD_AS(m_fillAmount, "fillAmount");
    FIELD_AS(m_fillArc, "fillArc");
}

void Image::SetSprite(Ref<Sprite> sprite) {
    if (sprite == m_sprite) return;
    // Measure takes its sizes from this sprite, so the layout must hear of the change as well as
    // the mesh.
    SetLayoutField(m_sprite, sprite);
    SetMeshDirty();
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) { SetMeshField(m_overrideSprite, sprite); }
// The comparison also turns NaN into 0; kept as it is, it would never equal itself and would spoil
// the mesh at every call.
void Image::SetFillAmount(float amount) { SetMeshField(m_fillAmount, amount > 0 ? Clamp01(amount) : 0.0f); }

void Image::SetNativeSize() {
    if (!ShownSprite()) return;
    const Handle<RectTransform> transform = GetRectTransform();
    // With both anchors at one point, the size delta is the whole size and no longer an addition
    // to the parent's stretch.
    transform->SetAnchorMax(transform->AnchorMin());
    transform->SetSizeDelta(ShownSprite()->Size());
}

/// Borders that do not fit shrink alike on both axes, so that round corners stay round.
Insets Image::BordersFor(Vector2 size) const {
    if (!UsesBorders()) return {};
    const Sprite& sprite = *ShownSprite();
    const Vector2 total(sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w);
    float scale = m_borderScale;
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Borders of 30 and 30 in a width of 40 give a scale of 40 / 60, so each becomes 20. An
        // axis without borders is skipped, as it would divide by zero.
        if (total[axis] > 0) scale = std::min(scale, std::max(size[axis], 0.0f) / total[axis]);
    }
    const Vector4 border = sprite.border * scale;
    return {.left = border.x, .right = border.z, .top = border.w, .bottom = border.y};
}

LayoutSizes Image::Measure(Axis axis) const {
    if (!m_sprite) return {};
    // The border holds left, bottom, right, top, so an axis and the one two further on are its
    // opposite sides.
    const float borders = (m_sprite->border[axis] + m_sprite->border[axis + 2]) * m_borderScale;
    return {.preferred = UsesBorders() ? borders : m_sprite->Size()[axis]};
}

void Image::ListPictures(std::vector<Texture*>& pictures) const {
    if (ShownSprite() && ShownSprite()->texture) pictures.push_back(ShownSprite()->texture.Get());
}

bool Image::UsesBorders() const {
    // A radial fill shows the sprite whole, since its sector cannot follow the nine cells.
    const bool sliced = m_type == Type::Sliced || (m_type == Type::Filled && m_fill != Fill::Radial);
    return sliced && ShownSprite() && ShownSprite()->HasBorder();
}

void Image::BuildMesh(GraphicMesh& mesh) {
    // Written as a negation so that a NaN size also leaves the mesh empty.
    if (!(mesh.rect.width > 0 && mesh.rect.height > 0)) return;
    const Rect area = DrawnArea(mesh.rect);
    if (m_type == Type::Tiled && ShownSprite()) {
        AddTiles(mesh);
    } else if (m_type == Type::Filled && m_fill == Fill::Radial) {
        AddSector(mesh, area);
    } else {
        // A straight fill passes the full area beside the visible part, so the picture is cut off
        // rather than squeezed. A tiled image without a sprite also ends here, as a plain
        // rectangle.
        AddSlices(mesh, area, m_type == Type::Filled ? FilledPart(area) : area);
    }
}

Rect Image::DrawnArea(const Rect& rect) const {
    if (!m_preserveAspect || !ShownSprite() || UsesBorders()) return rect;
    const Vector2 natural = ShownSprite()->Size();
    // A sprite of 100 by 50 in a square of 200 takes the smaller ratio, 2, and becomes 200 by 100.
    const Vector2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
    // Local space has its origin at the pivot, so the smaller area is laid out around that same
    // point.
    return {-size * GetRectTransform()->Pivot(), size};
}

Rect Image::FilledPart(const Rect& area) const {
    const Axis axis = m_fill == Fill::Right || m_fill == Fill::Left ? kHorizontal : kVertical;
    Vector2 size = area.Size();
    size[axis] *= Clamp01(m_fillAmount);
    // Filling to the right or up grows from the lower edge, the others from the upper: Left at
    // 0.25 over 0 to 100 shows 75 to 100.
    return {m_fill == Fill::Right || m_fill == Fill::Up ? area.Min() : area.Max() - size, size};
}

void Image::AddSlices(GraphicMesh& mesh, const Rect& area, const Rect& visible) const {
    const Ref<Sprite>& sprite = ShownSprite();
    // The alpha stays out of the vertices, which is why Graphic::SetColor can keep the mesh during
    // a fade.
    const Paint paint{GetColor().WithAlpha(1)};
    if (!UsesBorders()) {
        const TrimmedRegion trimmed = TrimmedRegionFor(sprite, area.Size(), mesh);
        // The trimmed part is a fraction of the whole sprite, so it is scaled to the area to keep
        // the picture in place without its margin.
        const Rect shown(area.Min() + trimmed.part.Min() * area.Size(), trimmed.part.Size() * area.Size());
        mesh.AddCroppedQuad(trimmed.region.texture, shown, trimmed.region.uv, paint, visible);
        if (!sprite) mesh.opaque.push_back(shown.Intersection(visible));
        return;
    }

    const Insets borders = BordersFor(area.Size());
    const Vector4& natural = sprite->border;
    // Recovers the one scale that BordersFor settled on: four borders of 30 drawn as 20 give 80 /
    // 120. Detail is chosen by this scale, not by the stretched middle.
    const float scale = (borders.Total().x + borders.Total().y) / (natural.x + natural.y + natural.z + natural.w);
    const AtlasRegion region = RegionFor(sprite, sprite->Size() * scale, mesh);
    const Vector2 uvPerUnit = region.uv.Size() / sprite->Size();
    const Rect center = borders.Shrink(area);
    // Four cut lines on each axis bound three columns and three rows.
    const std::array<Vector2, 4> cuts{area.Min(), center.Min(), center.Max(), area.Max()};
    const std::array<Vector2, 4> uvCuts{region.uv.Min(), region.uv.Min() + Vector2(natural.x, natural.y) * uvPerUnit,
                                        region.uv.Max() - Vector2(natural.z, natural.w) * uvPerUnit, region.uv.Max()};
    const auto cell = [](const std::array<Vector2, 4>& lines, int column, int row) {
        return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.AddCroppedQuad(region.texture, cell(cuts, column, row), cell(uvCuts, column, row), paint, visible);
        }
    }
    // Only the middle cell is claimed as opaque, and only as far as the fill shows it.
    if (Encloses(region.opaqueUv, cell(uvCuts, 1, 1))) mesh.opaque.push_back(center.Intersection(visible));
}

void Image::AddTiles(GraphicMesh& mesh) const {
    Vector2 tile = glm::max(ShownSprite()->Size() * m_borderScale, kOne2);
    const float count = mesh.rect.width / tile.x * mesh.rect.height / tile.y;
    // Tiles grow alike on both sides to hold the number down: a count of 16384 is four times the
    // limit, so they double in size.
    if (count > kMostTiles) tile *= std::sqrt(count / kMostTiles);
    const AtlasRegion region = RegionFor(ShownSprite(), tile, mesh);
    // Rounded up, so the last row and column may stick out; cropping to the rectangle trims them.
    const Vector2Int tiles(glm::ceil(mesh.rect.Size() / tile));
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Rect area(mesh.rect.Min() + Vector2(column, row) * tile, tile);
            mesh.AddCroppedQuad(region.texture, area, region.uv, {GetColor().WithAlpha(1)}, mesh.rect);
        }
    }
}

/// A fan of triangles about the centre, split at the rectangle's corners.
void Image::AddSector(GraphicMesh& mesh, const Rect& area) const {
    const AtlasRegion region = RegionFor(ShownSprite(), area.Size(), mesh);
    const float sweep = Clamp(m_fillArc.y, -kFullTurn, kFullTurn) * Clamp01(m_fillAmount);
    // A negative sweep starts at its far end and runs clockwise: an arc of (0, -360) at 0.25 gives
    // a sweep of -90, from 270 to 360.
    float angle = Repeat(m_fillArc.x + std::min(sweep, 0.0f), kFullTurn);
    const float end = angle + std::abs(sweep);
    // Corners lie at 45, 135, 225 and so on, and may pass 360 when the arc wraps round. From 270
    // to 360 the first two steps that draw are 270 to 315 and 315 to 360.
    for (float corner = kQuarterTurn / 2; angle < end; corner += kQuarterTurn) {
        if (corner <= angle) continue;
        const Vector2 from = EdgePoint(area, angle);
        angle = std::min(corner, end);
        const Vector2 to = EdgePoint(area, angle);
        // The last point is given twice, which makes a triangle of the four corners.
        mesh.AddCorners(region.texture, {area.Center(), from, to, to}, area, region.uv, {GetColor().WithAlpha(1)});
    }
}

}  // namespace engine
