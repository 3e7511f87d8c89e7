#pragma once

#include "engine/render/sea/SeaRenderer.h"

namespace engine {

/// Shafts of sunlight that hang from the surface behind the play plane, shimmering and swinging slowly.
class SeaShafts : public SeaRenderer {
public:
    void Submit(DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Sea/Shaft"; }
    void AddShaft(int slot, int layer);

    std::vector<float> m_depths{22, 6};  // the z of each row of shafts
    float m_spacing = 10;
    float m_length = 38;
    float m_width = 2.4f;
    FlatBatch m_shafts;

    REGISTERED(SeaShafts, SeaRenderer);
};

}  // namespace engine
