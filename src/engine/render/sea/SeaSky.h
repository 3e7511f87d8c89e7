#pragma once

#include <chrono>

#include "engine/render/sea/SeaRenderer.h"

namespace engine {

/// The sky: a panorama that stands on the water line, and clouds that drift before it. The panorama is the material's
/// "_MainTex", blended into "_NextTex" by "_BlendValue".
class SeaSky : public SeaRenderer {
public:
    void Submit(DrawList& list) override;

    /// Puts into the driver, a band of rows at a time for as long as `until` leaves, the pictures of each sky that a
    /// camera is about to see, and keeps them there while it is that near: the first frame that shows the sky after a
    /// dive would otherwise unpack them and hand them over, some 3 ms for the panorama and 2 for the clouds. From
    /// deeper, the driver lets go of them once they have gone unseen for a second, as of any large picture, so they
    /// are not held through a dive. Without a display it does nothing.
    static void PutPicturesInDriverAsItNears(std::chrono::steady_clock::time_point until);

private:
    std::string_view DefaultShader() const override { return "Sea/Sky"; }
    void OnEnable() override;
    void OnDisable() override;
    bool IsInSight(const Viewpoint& view) const override;
    /// How far below the bottom of the sky's picture the top of what a camera at `view` sees lies: none or less once
    /// the sky is in sight.
    float DepthBelowSight(const Viewpoint& view) const;
    /// Whether a camera at `view` is near enough to the sky's coming into sight to have its pictures ready.
    bool IsNearSight(const Viewpoint& view) const;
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
