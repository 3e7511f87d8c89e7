#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/gl/Painter.h"

namespace engine {

class Material;
class Renderer;

/// Turns cameras and renderers into pictures: it culls, sorts, runs full-screen effects and draws the overlays.
class Pipeline {
public:
    /// `handsOverEarly` as `Painter` has it.
    Pipeline(bool antialiased, bool handsOverEarly) : m_antialiased(antialiased), m_painter(handsOverEarly) {}

    /// Compiles every shader, with every variant or with its plain one alone.
    void CompileShaders(bool everyVariant);
    void ForgetShaders(const std::function<bool(const Shader&)>& keeps) { m_painter.Forget(keeps); }
    /// Has the driver start on all that has been drawn so far, without waiting for it.
    void HandOver() { m_painter.HandOver(); }
    /// Has the driver finish every shader for drawing into `screen`, or into a texture, so that play does not stall
    /// for one: each shader's plain variant and those drawn with before, or `variant` alone when given, as
    /// `Painter::WarmUp` has it.
    void WarmUp(const Texture* screen, const std::vector<Ref<Shader>>& shaders, DrawTarget target,
                std::optional<unsigned> variant = std::nullopt, bool everyLayout = false, bool everyKind = false);
    /// The same for the draws of one material, with its own pictures, in every state that they come in.
    void WarmUp(const Texture* screen, const Material& material, const Texture* picture, DrawTarget target,
                std::optional<unsigned> variant = std::nullopt);
    /// Draws every enabled camera and then the overlays into `screen`, which is null for the window, and
    /// leaves it bound.
    void DrawFrame(const Texture* screen);
    /// Draws into the camera's own target if it has one, else into `screen`. What it would draw in `paintedOver`,
    /// rectangles of screen pixels that later passes paint over, may be left out. `whileFilledIn` runs once its world
    /// has gone to the driver, before anything waits for that to be filled in, and gives those rectangles for the
    /// passes through a picture that come after it.
    void DrawCamera(Camera& camera, const Texture* screen, const std::vector<Rect>& paintedOver = {},
                    const std::function<std::vector<Rect>()>& whileFilledIn = {});
    /// Draws over `screen` what `submit` adds, in screen pixels and in the order added, with no depth test.
    void DrawLayer(const Texture* screen, const std::function<void(DrawList&)>& submit);
    void CopyToWindow(const Texture& picture);
    /// Clears the window to black and draws a picture over the rectangle of screen pixels `where`.
    void ShowInWindow(const Texture& picture, const Rect& where);

    DrawStats Stats() const { return m_painter.stats; }

    /// Runs before each pass into the window: what the window still waits to show must be out of the way by then.
    std::function<void()> beforeWindowPass;

private:
    struct SortedCall {
        bool transparent;
        int sortingOrder;
        float distance;  // negated where far things come first
        size_t index;
        RenderState state;
    };

    void DrawWorld(const Camera& camera, const Surface& surface, const std::vector<Rect>& paintedOver = {});
    void DrawOverlays(const Surface& surface);
    /// Over a grid (none: one quad), at whose corners the material's vertex program may move the picture. The cells
    /// of a grid that lie wholly in `paintedOver` are left out.
    void DrawThrough(const Material& material, const Texture& picture, const Surface& surface,
                     const EffectGrid& grid = {}, const std::vector<Rect>& paintedOver = {});
    /// The indices of the cells of the grid's rows from `firstRow` to `endRow` that do not lie wholly in `paintedOver`.
    std::span<const uint32_t> CellsShown(const Surface& surface, const std::vector<Rect>& paintedOver, size_t firstRow,
                                         size_t endRow);
    void BeginPass(const Surface& surface, const Viewpoint& view, bool useAtmosphere);
    /// A pass into a corner of `screen`, or into a small texture, which the next frame paints over.
    void BeginWarmUp(const Texture* screen, DrawTarget target);
    void Collect(Renderer& renderer, DrawList& list, float distance);
    /// Takes the calls of the list from `first` on, which the renderer added, in order to be sorted.
    void Sort(const Renderer& renderer, const DrawList& list, size_t first, float distance);
    void DrawCollected(const DrawList& list);
    const Texture& Scratch(size_t index, Vector2Int size);

    bool m_antialiased;
    Painter m_painter;
    ShaderValues m_shared;
    std::vector<SortedCall> m_sorted;
    std::array<Ref<Texture>, 2> m_scratch;
    Ref<Texture> m_warmUpTarget;
    Ref<Texture> m_warmUpPicture;
    EffectGrid m_gridLines;  // in shares of the picture's width and height
    std::vector<FlatVertex> m_grid;
    std::vector<uint32_t> m_gridIndices;
    std::vector<uint32_t> m_gridIndicesShown;  // this frame's, band after band
    /// Whether screens that have changed are laid out before the world that a camera's passes read, as they are when
    /// they have not: the last that had took next to nothing to lay out, and let that world leave something out.
    bool m_changedScreensGoFirst = false;
};

}  // namespace engine
