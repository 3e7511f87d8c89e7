#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UIComponent.h"

namespace engine {

class Material;
class Sprite;
class Texture;
struct Glyph;
struct GraphicMesh;

/// Something that a canvas draws in its rectangle, and that the pointer can hit there.
class Graphic : public UIComponent {
public:
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
    /// Multiplies the colour without changing it: for a control's states and for fades. It is not cloned.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint);

    /// Empty for the plain look. A copy of "UI/UIImageHolder", "UI/UIImageHolder_Ramp" or "UI/UIFontHolder" gives the
    /// colour effect (docs/content/ui.md); changes to its values show at once.
    const Ref<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material);

    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    /// Whether a screen point lies in the hit area. Masks and groups are the canvas's business: see Canvas::RaycastAll.
    bool Covers(Vector2 screenPoint, const Handle<Camera>& camera) const;

    /// The geometry in local space, for a screen that shows `pixelsPerUnit` pixels for each of its units.
    const GraphicMesh& CurrentMesh(float pixelsPerUnit);
    /// The pixels for each unit that a graphic shown at `pixelsPerUnit` builds its geometry for: rounded.
    static float DensityBuiltFor(float pixelsPerUnit);
    /// Adds the glyphs that the next mesh will draw when that mesh must be built anew, so that whoever draws many
    /// graphics can have the glyphs that the atlas lacks made all together.
    void ListNewGlyphs(std::vector<Glyph>& glyphs) const;
    /// The same for the pictures that it draws, so that those still to be painted can be painted all together.
    void ListNewPictures(std::vector<Texture*>& pictures) const;
    /// Builds the mesh that CurrentMesh would build anew and throws it away, for what it asks of the screens' atlas:
    /// see UIAtlas::PrepareSprites.
    void AskForSpritesAhead(float pixelsPerUnit);

    void OnFieldsRead() override;

protected:
    /// Fills an empty mesh, whose `rect` and `pixelsPerUnit` are set.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    /// Adds every glyph that the mesh draws.
    virtual void ListGlyphs(std::vector<Glyph>&) const {}
    /// Adds every picture that the mesh draws.
    virtual void ListPictures(std::vector<Texture*>&) const {}
    void SetMeshDirty();

    /// Stores a value that the mesh depends on.
    template <class T>
    void SetMeshField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetMeshDirty();
    }

private:
    void OnTransformChanged() override;
    bool MeshIsCurrent(const Rect& rect, float density, int atlasGeneration) const;

    Color m_color = Color::kWhite;
    Color m_tint = Color::kWhite;
    Ref<Material> m_material;
    bool m_raycastTarget = true;
    Insets m_hitInsets;  // negative to take hits beyond the rectangle

    std::unique_ptr<GraphicMesh> m_mesh;
    bool m_meshIsStale = true;

    REGISTERED(Graphic, UIComponent);
};

/// Takes hits and draws nothing.
class HitArea : public Graphic {
    void BuildMesh(GraphicMesh&) override {}

    REGISTERED(HitArea, Graphic);
};

}  // namespace engine
