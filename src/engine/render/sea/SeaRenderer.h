#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Flat geometry that is made anew for each camera.
struct FlatBatch {
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();
    void AddTo(DrawList& list, const Material& material, const Texture* texture = nullptr) const;

    /// Adds a sheet of vertices. `vertexAt` takes a column and a row.
    template <class VertexAt>
    void AddGrid(int columns, int rows, VertexAt vertexAt) {
        JoinGrid(columns, rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) vertices.push_back(vertexAt(column, row));
        }
    }
    /// Adds an upright quad at depth `z`, like `look` in all but position and texture coordinates.
    void AddQuad(const Rect& area, float z, const FlatVertex& look, const Rect& uv = {0, 0, 1, 1});

private:
    void JoinGrid(int columns, int rows);
};

/// A part of the endless sea. It has no place of its own: it is laid out round whichever camera looks into the sea,
/// which must face roughly along +z.
class SeaRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    bool IsSeenBy(const Camera& camera, const Frustum& frustum) const override;

    /// Puts into the graphics driver now the pictures of every enabled part of the sea that a camera has in sight, and
    /// draws once ahead with what each part draws with. A picture in sight would otherwise be unpacked and uploaded at
    /// its first draw, as play begins, and a large one could still be painting then; and the driver would make its
    /// code for reading any of them in its first draw. One out of sight stays out of the driver: the driver lets go of
    /// a large picture that no frame draws for a second, so it would go again before it is seen, and meanwhile hold
    /// the sky's several megabytes beside the first frame's. Without a display it does nothing.
    static void PreparePictures();

protected:
    /// Whether a camera at `view` sees any of it: all but the sky are round the camera wherever it is.
    virtual bool IsInSight(const Viewpoint& view) const;
    /// What it draws with: its materials' textures, unless it says more.
    virtual void ListPictures(std::vector<const Texture*>& pictures) const;
    /// Draws ahead with what it draws with: its materials, unless it says more.
    virtual void WarmUp() const;

    /// Columns across the screen for whatever follows the waves.
    static constexpr int kWaveColumns = 72;
    /// No wave in sea.glsl is higher or deeper.
    static constexpr float kWaveReach = 0.35f;

    /// The z of the pane at which the sea is cut open.
    static float FrontOf(const Viewpoint& view);
    /// What a camera sees of the upright plane at `z`, with a small margin.
    static Rect VisibleAt(const Viewpoint& view, float z);
    static float WaterHeight();

    REGISTERED(SeaRenderer, Renderer);
};

/// Where item `index` of `count` lies from 0 to 1.
inline float Fraction(int index, int count) { return static_cast<float>(index) / static_cast<float>(count - 1); }

}  // namespace engine
