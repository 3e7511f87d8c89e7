#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

class AIEnemyPlayers;
class Emitter;
class LightningRenderer;
namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// The helmet that holds an enemy shark under control. A spark arcs across it while the wearer roams; its lights blink
/// while it hunts or flees; each hit makes it short-circuit in sparks and smoke for a moment.
class MindControlHelmet : public Component {
public:
    CLASS_ENUM(EState, Normal, Warning, ShortCircuit);

    static constexpr float kRunningBlinkTime = 0.2f;  // seconds, from the first frame
    static constexpr float kLightningWidth = 0.1f;
    static constexpr float kLightningVibrato = 0.01f;

    void EnableLights(bool on);
    /// For each hit that the wearer takes.
    void TriggerShortCircuit();

    EState state() const { return m_state; }
    bool lightsOn() const { return m_lightsOn; }
    bool shortCircuited() const { return m_shortCircuited; }

    std::vector<Handle<GameObject>> m_lights;
    Color m_colorLightOn = Color::kWhite;
    Color m_colorLightOff = Color::kGray;
    Handle<Renderer> m_bulbsRenderer;
    Handle<Transform> m_lightningStart;
    Handle<Transform> m_lightningEnd;
    float m_shortCircuitTime = 0.5f;  // seconds of sparks after the last hit

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FollowWearer();
    bool InGame() const;

    Ref<Material> m_bulbsMaterial;
    Handle<LightningRenderer> m_lightning;
    Handle<Emitter> m_particleSystemEmitterShock;
    Handle<Emitter> m_particleSystemEmitterSmoke;
    EState m_state = EState::Normal;
    float m_blinkTime = 0.1f;
    float m_currenTBlinkTime = 0;
    bool m_lightsOn = false;
    float m_currentshortCircuitTime = 0;
    bool m_shortCircuited = false;
    Handle<AIEnemyPlayers> m_aiEnemy;

    REGISTERED(MindControlHelmet, Component);
};
