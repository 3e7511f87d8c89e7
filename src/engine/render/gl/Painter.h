#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace engine {

class GpuProgram;
class Material;
struct HandedOver;

/// Where a pass is drawn: a rectangle of a render target, or of the window when there is no texture.
struct Surface {
    const Texture* texture = nullptr;
    Rect pixels;
};

/// Carries out draw calls. It is the only owner of OpenGL's drawing state, and keeps the compiled shaders.
class Painter {
public:
    /// `handsOverEarly` has each draw handed over to the driver once it has finished what it was given before, which
    /// keeps a software driver's threads at work while the rest of a pass is laid out.
    explicit Painter(bool handsOverEarly);
    ~Painter();

    /// Starts a pass. `shared` holds the u_... uniforms and must last until the pass ends.
    void Begin(const Surface& surface, const Matrix4& worldToClip, ShaderValues& shared);
    /// Says where this frame's picture is drawn: the window (null) or a render target.
    void BeginFrame(const Texture* screen);
    /// Clears the pass's depth, and its colour too when one is given. The screen's depth alone is cleared only once a
    /// draw needs it, which a pass that draws nothing solid never does, and only within `drawnWithin` when the pass
    /// draws nowhere else: the rest is cleared once a later pass needs it there.
    void Clear(std::optional<Color> color, std::optional<Rect> drawnWithin = std::nullopt);
    void Draw(const DrawCall& call, const RenderState& state);
    /// Has the driver start on all that has been drawn so far, without waiting for it.
    void HandOver();
    /// Sets the pass's depth nearest of all over these rectangles of the target's pixels, which a later pass paints
    /// over: the draws that test depth then leave them alone.
    void LeaveOut(const std::vector<Rect>& paintedOver);

    /// Compiles every variant of a shader, or its plain one alone.
    void Compile(const Ref<Shader>& shader, bool everyVariant);
    /// Deletes the programs of every shader that `keeps` does not name, with what the driver holds for them; a later
    /// draw with one of them compiles it again.
    void Forget(const std::function<bool(const Shader&)>& keeps);
    /// Draws once with `variant` when given, or else with the plain variant and those that have been drawn with
    /// before, and with the geometry that it is likely to get, or with `everyLayout` that it may get, as the helpers
    /// that fill the driver's cache do: drivers finish compiling only then. A flat draw reads `picture`, when there is
    /// one, as its main texture, as a pass over the screen does. With `everyKind` it draws in every state and with
    /// every kind of picture that draws with the shader may come in, as those helpers do too.
    void WarmUp(const Ref<Shader>& shader, const Texture* picture = nullptr,
                std::optional<unsigned> variant = std::nullopt, bool everyLayout = false, bool everyKind = false);
    /// Draws once with `material` in every state that its draws come in, with `picture` as its main texture when there
    /// is one, as a flat draw: with its own pictures, the driver's code for them is made now rather than in play. The
    /// variants are those of the shader's `WarmUp` and the one that the material itself draws with, or `variant` alone.
    void WarmUp(const Material& material, const Texture* picture, std::optional<unsigned> variant = std::nullopt);

    /// Comes at the end of each frame's drawing. Once a while has passed with no program made, the driver may let go
    /// of what its compiler keeps for the next one; it makes that again, once, for a later program.
    void EndFrame();

    DrawStats stats;

private:
    void WarmUp(const Ref<Shader>& shader, const Material& material, const RenderState& state, const Texture* picture,
                std::optional<unsigned> only, bool everyLayout);
    Ref<Texture> StandIn(const PictureKind& kind);
    GpuProgram& ProgramFor(const Ref<Shader>& shader, unsigned variant);
    void Apply(const RenderState& state);
    void Scissor(const std::optional<Rect>& pixels) const;
    void ClearOwedDepth();
    void CountDepthCleared(const Rect& pixels);

    std::map<std::string, std::unique_ptr<GpuProgram>> m_programs;  // by signature
    std::map<std::pair<const Shader*, unsigned>, GpuProgram*> m_variants;
    // The variants other than the plain ones that draws or a material's warm-up have used, forgotten or not. Most of a
    // shader's variants are combinations of keywords and textures that no material sets, and each program holds about a
    // megabyte in the driver, so a warm-up makes no more than these and the plain one; any other is made when first
    // drawn with.
    std::set<std::pair<const Shader*, unsigned>> m_drawn;
    std::map<std::tuple<int, int, bool>, Ref<Texture>> m_standIns;  // by width, height and whether it tiles
    Surface m_surface;
    Matrix4 m_worldToClip;
    ShaderValues* m_shared = nullptr;
    bool m_depthUntouched = false;  // the pass's depth holds only what it was cleared to
    const Texture* m_screen = nullptr;
    std::vector<Rect> m_owedDepth;      // where the screen's depth is still to be cleared, before anything reads it
    std::optional<Rect> m_drawnWithin;  // the whole pixels that the pass draws on, when it draws on no others
    int m_framesSinceMaking = -1;       // since a program was last made; none while the compiler holds nothing
    bool m_handsOverEarly;
    std::unique_ptr<HandedOver> m_handedOver;  // the last draws that the driver was given
};

}  // namespace engine
