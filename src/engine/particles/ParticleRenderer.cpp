/*
 * Builds one list of camera-facing quads from the live particles of the ParticleSystem on the same
 * object and submits it as a single draw call. Submit chooses the picture and the space first,
 * then asks Turned or Stretched for each particle's half axes and adds its four corners. The
 * system is looked up on first need and kept in a mutable handle that the const queries share.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Half of a particle's width and height, as vectors in the world.
struct HalfAxes {
    Vector3 right, up;
};

// Positive degrees turn the square from the view's right towards its up. With size 2 and 90
// degrees, sine is 1 and cosine 0, so right becomes view.up and up becomes minus view.right.
HalfAxes Turned(const Viewpoint& view, float degrees, float size) {
    if (degrees == 0) return {view.right * (size / 2), view.up * (size / 2)};
    const float sine = std::sin(degrees * kDegToRad) * size / 2;
    const float cosine = std::cos(degrees * kDegToRad) * size / 2;
    return {view.right * cosine + view.up * sine, view.up * cosine - view.right * sine};
}

// Only the part of the motion that lies across the view counts. If that is (3, 4) and size is 1,
// along is (0.6, 0.8) and the up half axis is 3 long, so the quad measures 1 by 6. Motion straight
// at the camera leaves nothing to divide by, hence kUp2.
HalfAxes Stretched(const Viewpoint& view, const Vector3& motion, float size) {
    const Vector2 seen{Dot(motion, view.right), Dot(motion, view.up)};
    const Vector2 along = SqrMagnitude(seen) > 0 ? seen / Magnitude(seen) : kUp2;
    return {(view.right * along.y - view.up * along.x) * (size / 2),
            (view.right * along.x + view.up * along.y) * ((size + Magnitude(seen)) / 2)};
}

}  // namespace

REGISTER(ParticleRenderer) {}

// Effects are made while a scene loads, which is a better time to paint the atlas than their first frame on screen.
void ParticleRenderer::Awake() {
    if (Display::IsOpen()) PictureFor(*Material::Default(ParticleShader(false)), ParticlePicture::Dot);
}

const ParticleSystem* ParticleRenderer::System() const {
    // An empty handle is looked up again on the next call, so a system that is added later is
    // still found.
    if (!m_system) m_system = GetComponent<ParticleSystem>();
    return m_system.Get();
}

std::string_view ParticleRenderer::DefaultShader() const { return ParticleShader(System() && System()->additive); }

Bounds ParticleRenderer::WorldBounds() const {
    return System() ? System()->WorldBounds() : Bounds(GetTransform()->Position(), kZero3);
}

bool ParticleRenderer::IsSeenBy(const Camera& camera, const Frustum& frustum) const {
    return System() && System()->ParticleCount() > 0 && Renderer::IsSeenBy(camera, frustum);
}

void ParticleRenderer::Submit(DrawList& list) {
    const ParticleSystem* system = System();
    if (!system || system->ParticleCount() == 0) return;
    const PictureSource picture = PictureFor(ShownMaterial(), system->picture);
    const Matrix4 toWorld = system->localSpace ? GetTransform()->LocalToWorld() : Matrix4(1);
    // The length of the second column is the world length of the local y axis, so that axis alone
    // sets the size. In world space the matrix is the identity and the scale is 1.
    const float scale = Magnitude(Vector3(toWorld[1]));
    const Rect& cell = picture.cell;

    m_vertices.clear();
    for (const Particle& particle : system->Particles()) {
        const float age = particle.Age();
        const float size =
            particle.startSize * scale * (system->sizeOverLife.Empty() ? 1 : system->sizeOverLife.Evaluate(age));
        const Color color = particle.startColor * system->colorOverLife.Evaluate(age);
        const Vector3 centre = MultiplyPoint(toWorld, particle.position);
        // A stretched particle ignores its rotation, since its motion already sets its direction.
        const auto [right, up] =
            system->stretch > 0
                ? Stretched(list.View(), MultiplyVector(toWorld, particle.velocity) * system->stretch, size)
                : Turned(list.View(), particle.rotation, size);
        // The corners go round the quad from the lower left by way of the upper left, and each
        // takes the matching corner of the picture's cell.
        m_vertices.push_back({centre - right - up, {cell.XMin(), cell.YMin()}, color});
        m_vertices.push_back({centre - right + up, {cell.XMin(), cell.YMax()}, color});
        m_vertices.push_back({centre + right + up, {cell.XMax(), cell.YMax()}, color});
        m_vertices.push_back({centre + right - up, {cell.XMax(), cell.YMin()}, color});
    }
    DrawCall call;
    call.material = &ShownMaterial();
    call.texture = picture.texture;
    call.vertices = m_vertices;
    list.Add(call);
}

}  // namespace engine
