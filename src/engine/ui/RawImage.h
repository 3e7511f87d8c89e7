#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a texture as it is: a camera's picture, a photo, a download. Each costs a draw call.
class RawImage : public Graphic {
public:
    const Ref<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Ref<Texture> texture) { SetMeshField(m_texture, texture); }
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect uvRect) { SetMeshField(m_uvRect, uvRect); }
    /// One unit for each pixel shown, no longer stretching with the parent.
    void SetNativeSize();
    /// The copy of `texture` that one draws over `size` units of a screen that shows `pixelsPerUnit` pixels for each:
    /// for a screen to come, to paint ahead (see Texture::PaintAhead).
    static Ref<Texture> PictureShown(const Ref<Texture>& texture, Vector2 size, float pixelsPerUnit,
                                     Rect uvRect = {0, 0, 1, 1});

private:
    /// The same for geometry built for `density` pixels a unit.
    static Ref<Texture> PictureDrawn(const Ref<Texture>& texture, Vector2 size, float density, Rect uvRect);
    void BuildMesh(GraphicMesh& mesh) override;
    void ListPictures(std::vector<Texture*>& pictures) const override;

    Ref<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};

    REGISTERED(RawImage, Graphic);
};

}  // namespace engine
