#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/draw/CanvasContents.h"

namespace engine {

/// Joins the meshes of a canvas's graphics into one list of vertices in the canvas's space. A new draw call starts only
/// where the texture, the material or the mask changes, and a graphic goes back to an earlier call of its kind when
/// nothing drawn since then overlaps it, so that rows of boxes and labels take a call for the boxes and one for the
/// labels. Plain colour, which shows only the atlas's white pixel, is drawn without reading the texture.
class CanvasBatcher {
public:
    /// Draws once ahead, into the window and into a texture, in the ways that a screen's canvases draw: the plain look
    /// reading the atlas's page, the same written over what it covers wholly and inside a mask, as a list's rows are,
    /// and each of `looks` reading the page.
    /// The software driver makes its code for a look and the pictures that it reads in the first draw that meets them,
    /// which for a screen's first frame took some tens of milliseconds. Without a display it does nothing.
    static void WarmUp(std::span<const Ref<Material>> looks);
    /// The same, a draw at a time into one kind of target, for a caller with frames to spare to make one a frame: with
    /// an empty driver cache each takes the software driver some tens of milliseconds. Without a display each does
    /// nothing.
    static std::vector<std::function<void()>> WarmUpDraws(std::span<const Ref<Material>> looks);

    /// `upright`: the canvas is drawn on the screen with its axes along the screen's rows and columns.
    void Build(const CanvasContents& contents, float pixelsPerUnit, bool upright = false);
    void Submit(DrawList& list, const Matrix4& canvasToWorld) const;
    /// Of the last build, the rectangles in the canvas's space where its graphics leave no pixel less than wholly
    /// opaque, whatever lay there before the canvas was drawn.
    const std::vector<Rect>& OpaqueAreas() const { return m_opaqueAreas; }

private:
    struct Batch {
        Ref<Texture> texture;
        Ref<Material> material;
        int clip = CanvasContents::kUnclipped;
        bool untextured = false;
        std::vector<Rect> covers;  // of the pieces in it, in the canvas's space
        size_t first = 0;
        size_t count = 0;
    };

    /// So many vertices of a graphic, in the order the graphics are drawn, and the call that they went to.
    struct Piece {
        size_t batch = 0;
        size_t first = 0;
        size_t count = 0;
    };

    /// The plain look, written over what a graphic covers wholly, as blending it would come to the same.
    static Ref<Material> CoveringMaterial();
    std::vector<bool> HiddenItems(std::span<const CanvasContents::Item> items, const CanvasContents& contents,
                                  float pixelsPerUnit);
    /// `coveredLater`: the opaque rectangles of the graphics drawn after it.
    void AddItem(const CanvasContents& contents, const CanvasContents::Item& item, float pixelsPerUnit,
                 std::span<const Rect> coveredLater);
    /// The vertices that stand for `count` from `first` of the arrived ones: those, or their plain quads cut round
    /// `coveredLater`, added after them.
    std::pair<size_t, size_t> CutAround(std::span<const Rect> coveredLater, size_t first, size_t count,
                                        float pixelsPerUnit);
    void Place(Batch key, bool wholeInClip, size_t first, size_t count, float pixelsPerUnit);
    bool ShowsOnlyWhite(const Ref<Texture>& texture, const Ref<Material>& material, size_t first, size_t count) const;
    void GatherBatches();

    std::vector<FlatVertex> m_vertices;
    std::vector<FlatVertex> m_arrived;  // in the graphics' order, before they are gathered by call
    std::vector<Piece> m_pieces;
    std::vector<Batch> m_batches;
    std::vector<Rect> m_opaqueAreas;    // from the last graphic back
    std::vector<size_t> m_coversAfter;  // for each item shown, how many of those its later graphics gave
    bool m_upright = false;
    std::vector<ShaderValues> m_clipValues;
    std::vector<ShaderValues> m_untexturedClipValues;
    ShaderValues m_untexturedValues;
    Ref<Material> m_plainMaterial;
    Ref<Material> m_coveringMaterial;  // the plain one, drawn with blending off
};

}  // namespace engine
