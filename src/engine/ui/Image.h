#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a sprite, or a plain rectangle of its colour when it has none.
class Image : public Graphic {
public:
    /// `Sliced` keeps the sprite's borders at their size; for a sprite without any it is the same as `Simple`.
    CLASS_ENUM(Type, Simple, Sliced, Tiled, Filled);
    /// The first four grow towards that side, and keep the sprite's borders. `Radial` sweeps round the centre.
    CLASS_ENUM(Fill, Right, Left, Up, Down, Radial);

    const Ref<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in place of the sprite until it is set to nothing.
    void SetOverrideSprite(Ref<Sprite> sprite);
    const Ref<Sprite>& ShownSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }

    Type ImageType() const { return m_type; }
    void SetImageType(Type type) { SetMeshField(m_type, type); }
    bool PreservesAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { SetMeshField(m_preserveAspect, preserve); }

    float FillAmount() const { return m_fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
    Fill FillMethod() const { return m_fill; }
    void SetFillMethod(Fill fill) { SetMeshField(m_fill, fill); }
    /// Where a radial fill starts, in degrees clockwise from the top, and how far a full one turns; negative for
    /// counter-clockwise.
    void SetFillArc(float start, float sweep) { SetMeshField(m_fillArc, Vector2(start, sweep)); }

    /// Gives the rectangle the sprite's own size, and stops it stretching with its parent.
    void SetNativeSize();
    /// The sprite's borders as they are drawn in a rectangle of this size.
    Insets BordersFor(Vector2 size) const;

    LayoutSizes Measure(Axis axis) const override;

private:
    void BuildMesh(GraphicMesh& mesh) override;
    void ListPictures(std::vector<Texture*>& pictures) const override;
    void AddSlices(GraphicMesh& mesh, const Rect& area, const Rect& visible) const;
    void AddTiles(GraphicMesh& mesh) const;
    void AddSector(GraphicMesh& mesh, const Rect& area) const;
    Rect DrawnArea(const Rect& rect) const;
    Rect FilledPart(const Rect& area) const;
    bool UsesBorders() const;

    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    Type m_type = Type::Sliced;
    bool m_preserveAspect = false;
    float m_borderScale = 1;
    Fill m_fill = Fill::Right;
    float m_fillAmount = 1;
    Vector2 m_fillArc{0, 360};

    REGISTERED(Image, Graphic);
};

}  // namespace engine
