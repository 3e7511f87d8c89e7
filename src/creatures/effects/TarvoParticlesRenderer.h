#pragma once

#include "engine/render/MeshRenderer.h"
#include "foundation/Prelude.h"

/// Draws those squares of a particle field that may be in sight, in the order that its mesh holds them, so that the
/// ones that overlap blend as they would with the whole mesh drawn. A field lies across the whole map and a camera
/// sees a few dozen of its thousands of squares, of which the driver would otherwise work out every corner each frame.
/// Its shader moves each square about where the mesh has it, by no more than the reach that it is given.
class TarvoParticlesRenderer : public MeshRenderer {
public:
    /// In world units, from where the mesh has a square.
    struct Reach {
        float sideways = 0;  // either way along x
        float down = 0;
        float up = 0;
    };

    /// Takes the squares of the mesh as it is now, four corners and two triangles each; a mesh changed after that is
    /// drawn whole.
    void TakeSquares(Reach reach);
    void Submit(DrawList& list) override;

private:
    /// Squares are grouped by where they lie along x, and a strip is tested for sight as one.
    static constexpr float kStripWidth = 8;  // units of the mesh

    Reach m_reach;
    std::vector<Bounds> m_strips;                    // round the squares of each, in the mesh's units
    std::vector<uint32_t> m_stripOfSquare;           // in the mesh's order
    std::vector<std::array<uint32_t, 6>> m_corners;  // of each square's two triangles
    size_t m_indicesTaken = 0;
    std::vector<char> m_stripSeen;
    std::vector<uint32_t> m_shown;  // this frame's triangles

    REGISTERED(TarvoParticlesRenderer, MeshRenderer);
};
