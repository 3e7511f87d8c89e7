#pragma once

#include "engine/render/sea/SeaRenderer.h"

namespace engine {

/// The sky: a panorama that stands on the water line, and clouds that drift before it. The panorama is the material's
/// "_MainTex", blended into "_NextTex" by "_BlendValue".
class SeaSky : public SeaRenderer {
public:
    void Submit(DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Sea/Sky"; }
    bool IsInSight(const Viewpoint& view) const override;
    /// The top of the sky's picture, the water line or the camera's height where that is higher.
    static float Horizon(const Viewpoint& view);
    void AddClouds(const Viewpoint& view, const Rect& pane, float z);
    void ListPictures(std::vector<const Texture*>& pictures) const override;
    void WarmUp() const override;

    Vector2 m_panoramaSize{1.4f, 0.42f};  // as tangents of the angles that it spans
    Ref<Texture> m_clouds;                // four clouds, two by two
    FlatBatch m_panorama;
    FlatBatch m_cloudQuads;

    REGISTERED(SeaSky, SeaRenderer);
};

}  // namespace engine
