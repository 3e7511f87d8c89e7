#pragma once

#include "engine/core/Curve.h"
#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
}  // namespace engine

/// One pooled sprite of a `UIParticlesSystem`. It is free while its object is inactive.
class UIParticle : public Component {
public:
    void Play();

    float m_lifeTime = 0;
    Vector3 m_direction;
    float m_speed = 0;
    bool m_speedOverTime = false;
    Curve m_speedCurve;
    Handle<Image> m_image;
    bool m_sizeOverTime = false;
    float m_size = 0;
    Curve m_sizeCurve;

private:
    void Awake() override { GetGameObject()->SetActive(false); }
    void Update() override;

    float m_currentTime = 0;

    REGISTERED(UIParticle, Component);
};

/// Launches sprites from a fixed pool, in straight lines and at a fixed rate. Weak devices do without it.
class UIParticlesSystem : public Component {
public:
    CLASS_ENUM(ShapeType, Circle, Rectangle, Cone);
    CLASS_ENUM(EmissionType, Constant, RandomTwoValues);

    bool IsPlaying() const { return m_isPlaying; }
    void Play();
    /// Hides the flying particles too.
    void Stop();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { RemoveParticles(); }
    void CreateParticles();
    void ApplyChanges();
    void RemoveParticles();
    void LaunchPartile();
    void Place(UIParticle& particle) const;

    ShapeType m_currentShapeType = ShapeType::Circle;
    Ref<Sprite> m_sprite;
    float m_lifeTime = 2;
    EmissionType m_speedEmission = EmissionType::Constant;
    float m_speed = 1;
    float m_speedMin = 1;
    float m_speedMax = 1;
    bool m_speedOverTime = false;
    Curve m_speedOverTimeCurve = Curve::Constant(1);
    EmissionType m_sizeEmission = EmissionType::Constant;
    float m_size = 1;
    float m_sizeMin = 1;
    float m_sizeMax = 1;
    bool m_sizeOverTime = false;
    Curve m_sizeOverTimeCurve = Curve::Constant(1);
    int m_numParticles = 10;
    float m_emissionOverTime = 3;  // launches a second
    float m_timeToSpawn = 0;
    float m_currentSpawnTime = 0;
    std::vector<Handle<UIParticle>> m_particles;
    float m_scaleFactor = 1;
    float m_circleRadius = 1;
    float m_rectWidth = 100;
    float m_rectHeight = 100;  // also the cone's
    float m_coneBaseWidth = 100;
    float m_coneTopWidth = 200;
    bool m_playOnAwake = true;
    bool m_isPlaying = false;
    Handle<Canvas> m_canvas;

    REGISTERED(UIParticlesSystem, Component);
};
