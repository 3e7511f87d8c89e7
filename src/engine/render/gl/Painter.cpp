#include "engine/render/gl/Painter.h"
#include "engine/core/Timeline.h"

#include <GLES3/gl3.h>

#include <bit>
#include <set>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/resources/Preparation.h"

namespace engine {
namespace {

const PropertyId kOpaque = "u_opaque";
constexpr size_t kMostOwedDepthClears =
    4;  // of parts of the screen, which cameras with moving rectangles could pile up
constexpr int kFramesBeforeFreeingTheCompiler = 30;  // a warm-up makes its programs over a few frames
constexpr float kLongDraw = 2;                       // milliseconds: one draw that the timeline names by its shader

unsigned VariantCount(const Shader& shader) { return 1u << shader.variants.size(); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Opacity adds up as cover, so that a portrait drawn on nothing can be laid over a screen.
void SetBlending(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Opaque: break;
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

/// x, y, width and height, with each edge on its nearest pixel.
glm::ivec4 WholePixels(const Rect& area) {
    const Vector2Int min(RoundToInt(area.XMin()), RoundToInt(area.YMin()));
    const Vector2Int max(RoundToInt(area.XMax()), RoundToInt(area.YMax()));
    return {min, glm::max(max - min, 0)};
}

Rect OutToWholePixels(const Rect& area) { return Rect::FromMinMax(glm::floor(area.Min()), glm::ceil(area.Max())); }

/// Adds what lies in `whole` outside `part`, a rectangle within it, as up to four rectangles: below, above, left and
/// right of it.
void AddTheRest(const Rect& whole, const Rect& part, std::vector<Rect>& rest) {
    if (!(part.width > 0 && part.height > 0)) return rest.push_back(whole);
    const Rect pieces[] = {
        Rect::FromMinMax(whole.Min(), {whole.XMax(), part.YMin()}),
        Rect::FromMinMax({whole.XMin(), part.YMax()}, whole.Max()),
        Rect::FromMinMax({whole.XMin(), part.YMin()}, {part.XMin(), part.YMax()}),
        Rect::FromMinMax({part.XMax(), part.YMin()}, {whole.XMax(), part.YMax()}),
    };
    for (const Rect& piece : pieces) {
        if (piece.width > 0 && piece.height > 0) rest.push_back(piece);
    }
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.XMin() <= inner.XMin() && outer.YMin() <= inner.YMin() && outer.XMax() >= inner.XMax() &&
           outer.YMax() >= inner.YMax();
}

const std::array<PosedVertex, 4> kPoses;

/// Squares laid out in the driver as models' meshes are, with and without texture coordinates: one only drawn at rest,
/// whose copy holds its positions and normals, and one only drawn posed, whose copy does not.
struct WarmUpMeshes {
    Ref<Mesh> still;
    Ref<Mesh> posed;

    static const WarmUpMeshes& WithUvs() {
        static const WarmUpMeshes meshes = Of(Mesh::Quad()->Geometry());
        return meshes;
    }
    static const WarmUpMeshes& WithoutUvs() {
        static const WarmUpMeshes meshes = [] {
            MeshData plain = Mesh::Quad()->Geometry();
            plain.uvs.clear();
            return Of(plain);
        }();
        return meshes;
    }
    /// A square laid out as ground is.
    static const Ref<Mesh>& Packed() {
        static const Ref<Mesh> packed = New<Mesh>(PackedMesh::Pack(Mesh::Quad()->Geometry()));
        return packed;
    }

private:
    static WarmUpMeshes Of(const MeshData& geometry) { return {New<Mesh>(geometry), New<Mesh>(geometry)}; }
};

/// The software driver makes a program's vertex code anew for each layout of the vertices that it is first drawn with,
/// some 0.1 s each, and keeps it in its cache on disk. The helpers that fill that cache draw with every layout that
/// meshes come in; the game's own warm-ups draw with one or two, and the driver takes the others from its cache, in
/// about a millisecond each, as they are first drawn with.
void DrawEveryLayout(bool still, bool posed) {
    if (still) DrawTriangles({.mesh = WarmUpMeshes::Packed().Get()});
    for (const WarmUpMeshes* meshes : {&WarmUpMeshes::WithUvs(), &WarmUpMeshes::WithoutUvs()}) {
        if (still) DrawTriangles({.mesh = meshes->still.Get()});
        if (posed) DrawTriangles({.mesh = meshes->posed.Get(), .posed = kPoses});
    }
}

const PropertyId kAlpha = "_Alpha";
constexpr int kEvenSide = 4;  // pixels, a power of two
constexpr int kOddSide = 3;

/// The states in which draws with a shader come to the driver, which makes its code for each apart: `own`, the state
/// of the shader or of a material of it; blended, for a material of an opaque one that is fading out or for the
/// see-through parts of a model, which write no depth; and without the depth test of one that writes no depth, which
/// `Draw` spares where nothing has drawn depth yet, as under the sky or a screen's canvases.
std::vector<RenderState> StatesMet(const Shader& shader, const RenderState& own) {
    std::vector<RenderState> states{own};
    if (own.blend == BlendMode::Opaque && shader.defaults.FindNumbers(kAlpha)) {
        RenderState fading = own;
        fading.blend = BlendMode::Alpha;
        states.push_back(fading);
        fading.depthWrite = false;
        states.push_back(fading);
    }
    for (size_t index = 0, count = states.size(); index < count; ++index) {
        if (!states[index].depthTest || states[index].depthWrite) continue;
        RenderState spared = states[index];
        spared.depthTest = false;
        states.push_back(spared);
    }
    return states;
}

}  // namespace

/// Signalled once the driver has finished the draws that were made before it.
struct HandedOver {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);

    HandedOver() { glFlush(); }
    ~HandedOver() { glDeleteSync(fence); }
    HandedOver(const HandedOver&) = delete;
    HandedOver& operator=(const HandedOver&) = delete;

    bool IsFinished() const { return glClientWaitSync(fence, 0, 0) != GL_TIMEOUT_EXPIRED; }
};

Painter::Painter(bool handsOverEarly) : m_handsOverEarly(handsOverEarly) {}
Painter::~Painter() = default;

void Painter::Begin(const Surface& surface, const Matrix4& worldToClip, ShaderValues& shared) {
    m_surface = surface;
    m_worldToClip = worldToClip;
    m_shared = &shared;
    if (surface.texture) {
        surface.texture->Gpu().BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const glm::ivec4 area = WholePixels(surface.pixels);
    glViewport(area.x, area.y, area.z, area.w);
    glBindVertexArray(0);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    m_depthUntouched = false;
    m_drawnWithin.reset();
}

// A software driver fills every pixel of a cleared depth, as it does those of a colour: a camera that only clears
// depth under a layer that tests none, as one over the world may, would cost a screen's fill for nothing. Only the
// screen's depth waits, since another target may be gone before its clear is due.
void Painter::BeginFrame(const Texture* screen) {
    if (screen != m_screen) m_owedDepth.clear();  // what was the screen is no longer drawn
    m_screen = screen;
}

void Painter::Clear(std::optional<Color> color, std::optional<Rect> drawnWithin) {
    m_depthUntouched = true;
    if (m_surface.texture == m_screen) {
        std::erase_if(m_owedDepth, [&](const Rect& owed) { return Covers(m_surface.pixels, owed); });
        if (!color) {
            m_owedDepth.push_back(m_surface.pixels);
            if (m_owedDepth.size() > kMostOwedDepthClears) ClearOwedDepth();
            if (drawnWithin) m_drawnWithin = OutToWholePixels(*drawnWithin);
            return;
        }
    }
    Scissor(m_surface.pixels);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    CountDepthCleared(m_surface.pixels);
}

// Within the pixels that the pass draws on, when it says so: what it never draws on stays owed to a later pass.
void Painter::ClearOwedDepth() {
    if (m_surface.texture != m_screen) return;
    std::vector<Rect> stillOwed;
    for (const Rect& owed : m_owedDepth) {
        Rect cleared = owed;
        if (m_drawnWithin) {
            cleared = owed.Intersection(*m_drawnWithin);
            AddTheRest(owed, cleared, stillOwed);
            if (!(cleared.width > 0 && cleared.height > 0)) continue;
        }
        Scissor(cleared);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        CountDepthCleared(cleared);
    }
    m_owedDepth = std::move(stillOwed);
}

void Painter::CountDepthCleared(const Rect& pixels) {
    const glm::ivec4 area = WholePixels(pixels);
    ++stats.depthClears;
    stats.pixelsCleared += area.z * area.w;
}

// A software driver tests depth before it shades a pixel, and skips the shading of a block of pixels that all fail.
void Painter::LeaveOut(const std::vector<Rect>& paintedOver) {
    if (paintedOver.empty()) return;
    ClearOwedDepth();
    glDepthMask(GL_TRUE);
    glClearDepthf(0);
    for (const Rect& area : paintedOver) {
        const Rect inside = area.Intersection(m_surface.pixels);
        if (!(inside.width > 0 && inside.height > 0)) continue;
        Scissor(inside);
        glClear(GL_DEPTH_BUFFER_BIT);
        ++stats.areasLeftOut;
    }
    glClearDepthf(1);
    m_depthUntouched = false;
}

// Every point inside the view passes a test against a cleared depth, so until something writes depth the test only
// costs: a software driver reads and compares the depth of every pixel, as under a canvas drawn by a camera.
void Painter::Draw(const DrawCall& call, const RenderState& asked) {
    RenderState state = asked;
    if (state.depthTest && (state.depthWrite || !m_depthUntouched)) ClearOwedDepth();
    if (state.depthTest && m_depthUntouched) {
        if (state.depthWrite) {
            m_depthUntouched = false;
        } else {
            state.depthTest = false;
            ++stats.depthTestsSpared;
        }
    }
    Apply(state);
    Scissor(call.scissor);
    const bool mirrored = call.mirrored != (glm::determinant(glm::mat3(call.toWorld)) < 0);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    const Ref<Shader>& shader = call.material->GetShader();
    const unsigned variant = GpuProgram::VariantFor(call);
    if (variant != 0) m_drawn.emplace(shader.Get(), variant);
    const auto from =
        Timeline::IsRecording() ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    ProgramFor(shader, variant).Use(call, *m_shared, m_worldToClip);
    stats.triangles += DrawTriangles(call);
    // The driver makes its code for a shader drawn with settings that it has not met before in the draw itself; a
    // long draw later on is the game's thread losing its core to the driver's threads for a while.
    if (Timeline::IsRecording()) Timeline::Add(Timeline::Kind::Driver, shader->Name(), from, kLongDraw);
    ++stats.drawCalls;
    if (m_handsOverEarly && (!m_handedOver || m_handedOver->IsFinished())) HandOver();
}

// A software driver lays out each draw's triangles on the thread that draws, and its own threads fill in their pixels
// only once the draws are handed over to them, which would otherwise happen when a pass ends or the window's picture
// is shown. The world's pass into a texture would then wait to be filled in until the whole of it had been laid out,
// with the driver's threads idle. Handing over whenever they have finished what they were given keeps them busy while
// the rest is laid out, and never has the driver wait for them before it can take more.
void Painter::HandOver() {
    m_handedOver.reset();
    m_handedOver = std::make_unique<HandedOver>();
}

void Painter::Compile(const Ref<Shader>& shader, bool everyVariant) {
    for (unsigned variant = 0; variant < (everyVariant ? VariantCount(*shader) : 1); ++variant) {
        ProgramFor(shader, variant);
    }
}

void Painter::WarmUp(const Ref<Shader>& shader, const Texture* picture, std::optional<unsigned> only, bool everyLayout,
                     bool everyKind) {
    const std::vector<RenderState> states = everyKind ? StatesMet(*shader, shader->state) : std::vector{shader->state};
    std::vector<Ref<Material>> materials{New<Material>(shader)};
    for (const PictureKind& kind : everyKind ? shader->pictures : std::vector<PictureKind>()) {
        materials.push_back(New<Material>(shader));
        for (PropertyId texture : kind.textures) materials.back()->SetTexture(texture, StandIn(kind));
    }
    for (const Ref<Material>& material : materials) {
        for (const RenderState& state : states) WarmUp(shader, *material, state, picture, only, everyLayout);
    }
}

void Painter::WarmUp(const Ref<Shader>& shader, const Material& material, const RenderState& state,
                     const Texture* picture, std::optional<unsigned> only, bool everyLayout) {
    const std::array<FlatVertex, 4> flat;
    Apply(state);
    for (unsigned variant = 0; variant < VariantCount(*shader); ++variant) {
        if (only ? variant != *only : variant != 0 && !m_drawn.contains({shader.Get(), variant})) continue;
        GpuProgram& program = ProgramFor(shader, variant);
        program.Use({.material = &material, .texture = picture}, *m_shared, m_worldToClip);
        if (!program.ReadsNormals()) {
            DrawTriangles({.vertices = flat});
            continue;
        }
        const bool posed = shader->posed;
        if (everyLayout) {
            DrawEveryLayout(variant == 0, posed);
            continue;
        }
        if (variant == 0) DrawTriangles({.mesh = Mesh::Quad().Get()});
        // Posed vertices come in a layout of their own with texture coordinates and without, which a first creature's
        // draw in play would otherwise wait for when the helpers have not reached it yet.
        if (posed) DrawEveryLayout(false, true);
    }
}

// A material warmed up ahead is drawn with in play: its own variant is made with the rest, now and at later warm-ups.
void Painter::WarmUp(const Material& material, const Texture* picture, std::optional<unsigned> variant) {
    const Ref<Shader>& shader = material.GetShader();
    const unsigned own = GpuProgram::VariantFor({.material = &material, .texture = picture});
    if (!variant && own != 0) m_drawn.emplace(shader.Get(), own);
    for (const RenderState& state : StatesMet(*shader, material.EffectiveState())) {
        WarmUp(shader, material, state, picture, variant, false);
    }
}

// A picture of each kind is a small one, read as a larger one of that kind would be.
Ref<Texture> Painter::StandIn(const PictureKind& kind) {
    const auto side = [](int length) {
        return std::has_single_bit(static_cast<unsigned>(length)) ? kEvenSide : kOddSide;
    };
    const Vector2Int size(side(kind.size.x), side(kind.size.y));
    Ref<Texture>& picture = m_standIns[{size.x, size.y, kind.tiles}];
    if (!picture) {
        picture = New<Texture>(Bitmap(size.x, size.y));
        picture->wrap = kind.tiles ? TextureWrap::Repeat : TextureWrap::Clamp;
    }
    return picture;
}

void Painter::Forget(const std::function<bool(const Shader&)>& keeps) {
    std::erase_if(m_variants, [&](const auto& variant) { return !keeps(*variant.first.first); });
    std::set<const GpuProgram*> used;
    for (const auto& [variant, program] : m_variants) used.insert(program);
    std::erase_if(m_programs, [&](const auto& program) { return !used.contains(program.second.get()); });
}

GpuProgram& Painter::ProgramFor(const Ref<Shader>& shader, unsigned variant) {
    GpuProgram*& known = m_variants[{shader.Get(), variant}];
    if (!known) {
        auto& program = m_programs[GpuProgram::Signature(*shader, variant)];
        if (!program) {
            const Timeline::Span part(Timeline::Kind::Driver, "making a shader");
            Preparation::Note(Preparation::Work::CompilingShader, fmt::format("{} {}", shader->Name(), variant));
            program = std::make_unique<GpuProgram>(*shader, variant);
            m_framesSinceMaking = 0;
        }
        known = program.get();
    }
    return *known;
}

// The driver keeps what it has built for compiling, some 6 MB, until told that it is not needed; a later program
// builds it again, once.
void Painter::EndFrame() {
    if (m_framesSinceMaking < 0 || ++m_framesSinceMaking < kFramesBeforeFreeingTheCompiler) return;
    glReleaseShaderCompiler();
    m_framesSinceMaking = -1;
}

void Painter::Apply(const RenderState& state) {
    SetBlending(state.blend);
    m_shared->SetFloat(kOpaque, state.blend == BlendMode::Opaque ? 1 : 0);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
}

void Painter::Scissor(const std::optional<Rect>& pixels) const {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    const glm::ivec4 area = WholePixels(*pixels);
    glScissor(area.x, area.y, area.z, area.w);
}

}  // namespace engine
