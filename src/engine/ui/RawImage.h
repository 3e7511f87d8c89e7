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

private:
    void BuildMesh(GraphicMesh& mesh) override;
    void ListPictures(std::vector<Texture*>& pictures) const override;

    Ref<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};

    REGISTERED(RawImage, Graphic);
};

}  // namespace engine
