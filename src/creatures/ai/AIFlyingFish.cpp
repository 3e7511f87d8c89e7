/*
 * Switches a fish between a swimming and a flying model by its height, and makes it flee upwards
 * out of the water. Tick applies the base behaviour first, then sets the bubbles and the model
 * from the resulting state and position. The edible uses the same water height to choose the
 * points.
 */
#include "creatures/ai/AIFlyingFish.h"

#include "app/boot/App.h"
#include "creatures/ai/MovementControl.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "foundation/utilities/UtilScene.h"
#include "run/state/GameLogic.h"

REGISTER(AIFlyingFish) {
    FIELD(m_modelNameSwim);
    FIELD(m_modelNameFly);
    OPTIONAL_FIELD(m_bubbleEmitter);
}

REGISTER(FlyingFishEdible) { FIELD(m_pointsForKillingAboveWater); }

namespace {
constexpr float kLeapHeight = 4;
}

void AIFlyingFish::Start() {
    AIGenericFish::Start();
    m_objSwim = Util::FindSubObject(GetGameObject(), m_modelNameSwim);
    m_objFly = Util::FindSubObject(GetGameObject(), m_modelNameFly);
    // On low-end devices m_emitter stays null, which turns off the bubble code here and in Tick.
    if (!App::LowDevice()) m_emitter = m_bubbleEmitter;
    if (m_emitter) m_emitter->emissionEnabled = false;
    // Now, while both models are still active.
    if (m_edible) m_edible->SetModelRenderersEarly();
    SetMode(Mode::swim);
}

void AIFlyingFish::SetMode(Mode mode) {
    // Calling this every frame is cheap, as an unchanged mode returns at once. The initial mode is
    // none, so the first call from Start does take effect and hides the flying model.
    if (std::exchange(m_mode, mode) == mode) return;
    Tarvo::TarvoUtilities::PurposefullySetActiveRecursively(m_objSwim, mode == Mode::swim);
    Tarvo::TarvoUtilities::PurposefullySetActiveRecursively(m_objFly, mode == Mode::fly);
}

void AIFlyingFish::Tick() {
    AIGenericFish::Tick();
    if (m_emitter) m_emitter->emissionEnabled = m_state == State::evade;
    SetMode(Position().y > GameLogic::WaterHeight ? Mode::fly : Mode::swim);
}

void AIFlyingFish::UpdateEvade() {
    if (m_targetObject) {
        const Vector3 away = FleePoint();
        // Only the height is replaced: a flee point of (10, -5, 0) becomes (10, 4, 0).
        m_movementControl->MoveTowardsPoint({away.x, kLeapHeight, away.z});
    }
    // Fleeing ends when the pursuer is gone, the fish has risen above height 0, or the time is up.
    if (!m_targetObject || Position().y > 0 || m_stateTime > m_evadeTimeout) SetStateWander();
}

int FlyingFishEdible::GetPointsForKillingInCurrentState() {
    const bool flying = position().y > GameLogic::WaterHeight;
    // The state multiplier applies to either value: 100 points in the air with a multiplier of 2
    // give 200.
    return (flying ? m_pointsForKillingAboveWater : m_pointsForKilling) * GetStatePointsMultiplier();
}
