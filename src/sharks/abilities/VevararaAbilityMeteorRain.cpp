/*
 * Drops rocks at random points along the top edge of the camera's view for a limited time.
 * Activation starts a clock that Update advances on unpaused frames, rolling a chance for each
 * rock until time runs out or the view's top sinks to the water. DropMeteor takes its rocks from
 * the pool looked up in Awake, so without a pool the ability runs its time and drops nothing.
 */
#include "sharks/abilities/VevararaAbilityMeteorRain.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/FastBounds2D.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/areas/Meteor.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/Poolers.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kDropChance = 0.2f;  // a frame
constexpr float kFallSpeed = -40;
constexpr float kTilt = -40;  // degrees about y
constexpr float kUnderWaterTop = 2;
constexpr float kAboveTop = 2;

}  // namespace

REGISTER(VevararaAbilityMeteorRain) { FIELD(m_duration); }

void VevararaAbilityMeteorRain::Awake() {
    if (const auto pools = Poolers::Instance()) m_meteorPooler = pools->VevararaMeteorPooler();
}

void VevararaAbilityMeteorRain::OnActivateAbility() {
    if (m_isActive) return;
    Tarvo::AbilityHelpers::ShowBigInfo("IG_TEXTPULSE_VEVARARA_METEORRAIN");
    m_isActive = true;
    m_currentTime = 0;
}

void VevararaAbilityMeteorRain::Update() {
    if (App::paused()) return;
    if (m_isActive) {
        m_currentTime += Time::Delta();
        if (m_currentTime >= m_duration) m_isActive = false;
    }
    const FastBounds2D& view = GameLogic::gameCamera()->ScreenWorldBounds();
    // This ends the rain rather than pausing it: a view that rises again needs a new activation.
    if (view.y1 <= kUnderWaterTop) {
        m_isActive = false;
        return;
    }
    if (m_isActive && Tarvo::AbilityHelpers::Chance(kDropChance)) DropMeteor();
}

void VevararaAbilityMeteorRain::DropMeteor() {
    if (!m_meteorPooler) return;
    const FastBounds2D& view = GameLogic::gameCamera()->ScreenWorldBounds();
    const float a = Random::Range(10.0f, 20.0f);
    // One number serves as both tilt and sideways speed, so faster rocks lean more: a = 12 puts b
    // between 12 and 32.
    const float b = Random::Range(a, a + 20);
    const Vector3 at{view.x0 + (view.x1 - view.x0) * Random::Value(), view.y1 + kAboveTop, 0};
    const auto item = m_meteorPooler->SpawnObject(at, Euler(b, kTilt, 0));
    if (!item) return;
    if (const auto body = item->GetComponent<RigidBody>()) body->SetVelocity({b, kFallSpeed, 0});
    if (const auto meteor = item->GetComponent<Tarvo::Meteor>()) meteor->SetPooler(m_meteorPooler);
}
