#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;

/// Draws all particles of the system on its object in one call, as squares that face the camera. A material with a
/// texture of its own replaces the system's built-in picture.
class ParticleRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    bool IsSeenBy(const Camera& camera, const Frustum& frustum) const override;

private:
    void Awake() override;
    std::string_view DefaultShader() const override;
    const ParticleSystem* System() const;

    mutable Handle<ParticleSystem> m_system;
    std::vector<FlatVertex> m_vertices;

    REGISTERED(ParticleRenderer, Renderer);
};

}  // namespace engine
