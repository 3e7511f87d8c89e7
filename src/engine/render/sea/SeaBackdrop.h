#pragma once

#include "engine/render/sea/SeaRenderer.h"

namespace engine {

/// What lies behind everything under water: endless water in the fog's colour, and the silhouettes of far ridges.
class SeaBackdrop : public SeaRenderer {
public:
    /// One layer of ridges. They repeat downwards, each fading into the water at its foot.
    struct Ridges {
        float z = 150;
        float crest = -20;    // the mean height of the topmost ridge, from the surface
        float spacing = 100;  // between a ridge and the next below
        float height = 10;    // of the peaks
        float width = 40;     // of a peak
        Color shade{0.8f, 0.88f, 0.93f};

        REGISTERED_STRUCT(Ridges);
    };

    void Submit(DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Sea/Water"; }
    void WarmUp() const override;
    void AddWater(const Viewpoint& view);
    void AddRidges(const Viewpoint& view, const Ridges& layer);

    std::vector<Ridges> m_ridges;  // from far to near
    FlatBatch m_water;
    FlatBatch m_silhouettes;

    REGISTERED(SeaBackdrop, SeaRenderer);
};

}  // namespace engine
