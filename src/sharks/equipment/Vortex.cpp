/*
 * Charges a funnel effect, lets it loose and stuns edible creatures inside its cone. Two sets of
 * state run side by side: m_ready, m_activated and m_chargeLevel follow the charge cycle, while
 * m_state follows the fading and decides whether suction works. RequestEnable and RequestDisable
 * link the two. Each frame handles the control first, then the charge, the visuals and the
 * suction, so a press or an expiry takes effect on suction in the same frame. The bubbles read
 * their path and opacity back from the player's vortex.
 */
#include "sharks/equipment/Vortex.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {

const PropertyId kTintColor = "_TintColor";

constexpr float kRingSpinGrowth = 1.13f;
constexpr float kRingOffsetRange = 1.5f;
constexpr float kRingPhaseRate = 0.6f;
constexpr float kSuctionSpin = 400;  // degrees a second
constexpr float kSuctionStart = 10;  // units out from the suck point
// The sphere's radius as a share of the funnel's length. Centred halfway along, it reaches 0.2 of
// the length past either end.
constexpr float kSuctionSphereShare = 0.7f;
constexpr float kSamePlace = 0.00001f;
constexpr int kLightsInSections = 8;
constexpr int kBeepLevels = 4;

float Wrap360(float angle) { return Util::FixAngleDegrees(angle); }

}  // namespace

REGISTER(VortexBubble) {}

REGISTER(Vortex) {
    OPTIONAL_FIELD(m_effectPrefab);
    OPTIONAL_FIELD(m_bubblePrefab);
    FIELD(m_spinRateMain);
    FIELD(m_spinRateRings);
    FIELD(m_mainBitName);
    FIELD(m_ringNames);
    FIELD(m_chargeUpTime);
    FIELD(m_activeTime);
    FIELD(m_flashRate);
    FIELD(m_outerRingExtraScale);
    FIELD(m_numLights);
    FIELD(m_ringHeightScaler);
    FIELD(m_activatedByShark);
    OPTIONAL_FIELD(m_vortexParent);
    FIELD(m_layerToCheck);
    FIELD(m_isVoidMouth);
}

// The effect must be attached before its parts are looked up, and the renderers gathered before
// ApplyAlpha can tint them. It ends hidden and uncharged, in the off state, without which
// RequestEnable would ignore a normal request.
void Vortex::Start() {
    m_transform = GetTransform();
    if (m_effectPrefab) {
        AttachEffect(SpawnerManager::Spawn(m_effectPrefab, nullptr, m_transform->Position(), m_transform->Rotation()));
    }
    if (m_effectRootTrans) {
        m_transMainBit = m_effectRootTrans->FindDescendant(m_mainBitName);
        // A name that isn't found still takes a slot, so the ring arrays keep matching indexes;
        // later uses check for null.
        for (const std::string& name : m_ringNames) m_transRings.push_back(m_effectRootTrans->FindDescendant(name));
    }
    m_numRings = static_cast<int>(m_transRings.size());
    for (int i = 0; i < m_numRings; ++i) {
        const float angle = Random::Range(0.0f, 360.0f);
        m_ringRot.push_back(angle);
        if (m_transRings[i]) m_transRings[i]->SetLocalEulerAngles({angle, 0, 0});
        // Spreads the rings evenly over the cycle: five get 0, 0.25, 0.5, 0.75 and 1. A lone ring
        // gets 0, which avoids dividing by zero.
        m_ringPosPhase.push_back(m_numRings > 1 ? static_cast<float>(i) / static_cast<float>(m_numRings - 1) : 0);
        m_ringOffset.push_back({0, Random::Range(-kRingOffsetRange, kRingOffsetRange),
                                Random::Range(-kRingOffsetRange, kRingOffsetRange)});
    }
    FindEffectPoints();
    if (m_effectRootTrans) {
        Tarvo::RendererMaterialAccessor::Generate(
            m_effectRootTrans->GetComponentsInChildren<Renderer>(Inactive::Include), m_renderers);
    }
    if (m_numLights > 0) {
        for (int i = 0; i < m_numLights; ++i) {
            // The names count from 1 and the list from 0. Lights not found are kept as null so
            // that SetLightSection's indexes still fit.
            const auto light = m_transform->FindDescendant("vortex_collar_additive" + std::to_string(i + 1));
            m_lightObjects.push_back(light ? light->GetGameObject() : nullptr);
        }
        for (int section = 1; section <= m_numLightSections; ++section) SetLightSection(section, false);
    }
    // Bubbles are left out in the shop demo and on low devices. As children of the effect they are
    // hidden along with it.
    if (App::instance() && !App::LowDevice() && m_bubblePrefab && m_effectRootTrans) {
        for (int i = 0; i < m_numBubbles; ++i) Instantiate(m_bubblePrefab, m_effectRootTrans);
    }
    m_state = State::off;
    m_fadeAlpha = 0;
    ApplyAlpha(0);
    ShowRenderers(false);
    // Half of the 80 degree cone: cos 40 is about 0.766, and a larger dot product means closer to
    // the axis.
    m_suctionMinDot = std::cos(m_suctionFOV / 2 * kDegToRad);
    // Charge gained a second: 10 seconds give 0.1. The time must not be zero.
    m_chargeUpRate = 1 / m_chargeUpTime;
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    if (!sources.empty()) m_audioReady = sources[0];
    if (sources.size() > 1) m_audioActivated = sources[1];
    m_shopDemo = !App::instance();
}

// Sets position and scale but not rotation, which FollowPlayerRotation sets later while there is a
// player with an animated root bone.
void Vortex::AttachEffect(const Handle<GameObject>& effect) {
    if (!effect) return;
    m_effectRootTrans = effect->GetTransform();
    m_effectRootTrans->SetParent(m_vortexParent ? m_vortexParent : m_transform, false);
    m_effectRootTrans->SetLocalPosition(kZero3);
    m_effectRootTrans->SetLocalScale(kOne3);
}

// The suck point is sought under the vortex itself, the others under the effect. Spline points are
// read once, as local positions, so moving them later has no effect; one that is missing stays at
// the origin.
void Vortex::FindEffectPoints() {
    m_suckPoint = m_transform->FindDescendant("SuckPoint");
    if (!m_effectRootTrans) return;
    m_transSizePoint = m_effectRootTrans->FindDescendant("SizePoint");
    Vector3* points[] = {&m_splinePoint0, &m_splinePoint1, &m_splinePoint2};
    for (int i = 0; i < 3; ++i) {
        if (const auto point = m_effectRootTrans->FindDescendant("SplinePoint" + std::to_string(i))) {
            *points[i] = point->LocalPosition();
        }
    }
}

void Vortex::Update() {
    UpdateControl();
    UpdateChargeLevel();
    UpdateVisualEffect();
    UpdateSuction();
}

void Vortex::UpdateControl() {
    if (m_shopDemo) {
        ShowRenderers(false);
        return;
    }
    if (!m_ready || m_dead || m_activatedByShark) return;
    // A held control fires once: the press clears m_pressReady, and a frame with the control up
    // has to come before it is set again. A control held down since before the first charge was
    // full doesn't fire either.
    if (m_controlPressed && m_pressReady) {
        m_activated = true;
        RequestEnable();
        StopOn(m_audioReady);
        PlayOn(SoundEffect::sfx_VortexActive, m_audioActivated);
    }
    m_pressReady = !m_controlPressed;
}

// The lights are set from the state the last frame left, then the timers move on. Of the three
// branches, only the last adds charge, so charging waits while the vortex is ready or in use.
void Vortex::UpdateChargeLevel() {
    if (m_shopDemo) {
        SetLightLevel(m_numLightSections);
        return;
    }
    if (m_dead) return;
    // When ready, the lights are dark for the first half of each flash cycle and full for the
    // second. Once activated they stay lit, since the charge remains at 1 until the active time
    // ends.
    const bool dark = m_ready && !m_activated && m_flashTimer < 0.5f;
    // Whole sections only: a charge of 0.5 gives 2 of the 5.
    const int level = dark ? 0 : Clamp(FloorToInt(m_numLightSections * m_chargeLevel), 0, m_numLightSections);
    if (level != m_lightLevel) {
        SetLightLevel(level);
        // Beeps for levels 1 to 4. The fifth is left out because flashing returns to it again and
        // again; the beep for a full charge is played once, below.
        if (level >= 1 && level <= kBeepLevels && App::soundPlayer()) {
            App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_VortexBeep, m_transform->Position());
        }
    }
    const float dt = Time::Delta();
    if (m_activated) {
        m_activeTimer += dt;
        // A vortex switched by the shark's own code has no time limit here and runs until that
        // code disables it.
        if (m_activeTimer >= m_activeTime && !m_activatedByShark) {
            m_chargeLevel = 0;
            m_ready = m_activated = false;
            RequestDisable();
            StopOn(m_audioActivated);
        }
    } else if (m_ready) {
        m_flashTimer += dt * m_flashRate;
        if (m_flashTimer > 1) m_flashTimer -= 1;
    } else {
        m_chargeLevel += dt * m_chargeUpRate;
        if (m_chargeLevel >= 1) {
            m_chargeLevel = 1;
            m_ready = true;
            // Reset here rather than at the press; it only advances while activated, so it is
            // still 0 when the press comes.
            m_activeTimer = 0;
            PlayOn(SoundEffect::sfx_VortexCharge, m_audioReady);
            if (App::soundPlayer()) {
                App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_VortexBeep, m_transform->Position());
            }
        }
    }
}

// Draws each part from its stored angle and phase, then advances them for the next frame. It takes
// no notice of m_dead, so a fade begun by the player's death still runs to its end.
void Vortex::UpdateVisualEffect() {
    const float dt = Time::Delta();
    if (m_transMainBit) m_transMainBit->SetLocalEulerAngles({m_mainRot, 0, 0});
    m_mainRot = Wrap360(m_mainRot + dt * m_spinRateMain);
    float rate = m_spinRateRings;
    for (int i = 0; i < m_numRings; ++i) {
        const Handle<Transform>& ring = m_transRings[i];
        if (ring) ring->SetLocalEulerAngles({m_ringRot[i], 0, 0});
        m_ringRot[i] = Wrap360(m_ringRot[i] + dt * rate);
        // Each further ring turns faster: at 123.4 degrees a second for the first, the next two
        // turn at about 139.4 and 157.6.
        rate *= kRingSpinGrowth;
        // The sine carries a ring to and fro along the spline without a jump: phase 0 gives 0.5,
        // 0.25 gives 1 and 0.75 gives 0. A full cycle takes about 1.7 seconds.
        const float t = (std::sin(2 * kPi * m_ringPosPhase[i]) + 1) / 2;
        const Vector3 p = Util::GetSimpleSplinePoint(m_splinePoint0, m_splinePoint1, m_splinePoint2, t);
        if (ring) {
            // Only x comes from the spline. The sideways offset grows with t, so a ring is centred
            // on the axis at the spline's start and furthest off it at the end.
            ring->SetLocalPosition(Vector3(p.x, 0, 0) + t * m_ringOffset[i]);
            // The spline's y serves as the funnel's width. At the default scalers, a y of 3.4
            // gives a scale of about 1.3.
            const float h = p.y * m_ringHeightScaler * m_outerRingExtraScale;
            ring->SetLocalScale({1, h, h});
        }
        m_ringPosPhase[i] += kRingPhaseRate * dt;
        if (m_ringPosPhase[i] > 1) m_ringPosPhase[i] -= 1;
    }
    // A full fade takes one second. The exact comparisons with 0 and 1 work because max and min
    // clamp to those very values.
    if (m_state == State::fadingOut) {
        m_fadeAlpha = std::max(m_fadeAlpha - dt, 0.0f);
        ApplyAlpha(m_fadeAlpha);
        if (m_fadeAlpha == 0) {
            m_state = State::off;
            ShowRenderers(false);
        }
    } else if (m_state == State::fadingIn) {
        m_fadeAlpha = std::min(m_fadeAlpha + dt, 1.0f);
        ApplyAlpha(m_fadeAlpha);
        if (m_fadeAlpha == 1) m_state = State::on;
    }
}

// Gathers colliders in a sphere round the funnel, then keeps those within the cone about the line
// from the vortex to its size point. Without a size point there is no cone and nothing is stunned.
void Vortex::UpdateSuction() {
    if (m_shopDemo || m_dead || !suctionEnabled() || !m_transSizePoint) return;
    const Vector3 from = m_transform->Position();
    const Vector3 size = m_transSizePoint->Position();
    const float length = Distance(from, size);
    // A funnel of no length gets a zero axis, whose dot product of 0 never passes the cone test.
    // An edible right at the vortex's position is passed over in the same way.
    const Vector3 axis = length > kSamePlace ? (size - from) / length : kZero3;
    for (const Handle<Collider>& collider :
         Physics::OverlapSphere((from + size) / 2.0f, kSuctionSphereShare * length, m_layerToCheck)) {
        const Handle<Edible> edible = collider ? collider->GetComponentInParent<Edible>() : nullptr;
        if (!edible) continue;
        const Vector3 toIt = edible->GetTransform()->Position() - from;
        const Vector3 e = Magnitude(toIt) < kSamePlace ? kZero3 : Normalized(toIt);
        // Compares directions by x and y only. In the plane, something 30 degrees off the axis
        // scores about 0.87 and passes, while 45 degrees scores 0.71 and doesn't.
        if (axis.x * e.x + axis.y * e.y <= m_suctionMinDot) continue;
        // With exactly the garbage mask set, things that can't be bitten are taken too, but they
        // must still allow the stun.
        const bool eatable = edible->CanBeBitten() || m_layerToCheck == kGarbageLayerMask;
        if (eatable && edible->CanBeVortexStunned()) edible->OnVortexStun(m_isVoidMouth);
    }
}

void Vortex::LateUpdate() {
    if (!m_shopDemo) FollowPlayerRotation();
}

// The effect takes the player's rotation. During a turn, its right axis is then set to the root
// bone's up axis; this must come second, as SetRotation would undo it.
void Vortex::FollowPlayerRotation() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const Handle<AnimControl> animation = player ? player->animControl() : nullptr;
    if (!animation || !m_effectRootTrans || !animation->rootBone()) return;
    m_effectRootTrans->SetRotation(player->GetTransform()->Rotation());
    if (animation->state() == AnimControl::State::turn) m_effectRootTrans->SetRight(animation->rootBone()->Up());
}

// Switched by the shark's code, the effect appears at full strength at once. Otherwise it fades
// in, and a request during a fade-out carries on from the alpha reached rather than from 0.
void Vortex::RequestEnable() {
    if (m_activatedByShark) {
        if (m_state == State::on) return;
        m_state = State::on;
        ShowRenderers(true);
        ApplyAlpha(1);
        return;
    }
    if (m_state != State::off && m_state != State::fadingOut) return;
    m_state = State::fadingIn;
    ShowRenderers(true);
}

// In the normal case the effect stays visible here; UpdateVisualEffect hides it when the fade
// ends. Suction stops at once, since fadingOut doesn't count as enabled.
void Vortex::RequestDisable() {
    if (m_activatedByShark) {
        m_state = State::off;
        ShowRenderers(false);
        return;
    }
    if (m_state == State::fadingIn || m_state == State::on) m_state = State::fadingOut;
}

// Drops the charge and blocks control, charging and suction until OnPlayerCameBackToLife, after
// which charging starts again from 0. The lights are put out here because UpdateChargeLevel no
// longer runs for a dead player.
void Vortex::OnPlayerDead() {
    StopOn(m_audioReady);
    StopOn(m_audioActivated);
    m_chargeLevel = 0;
    m_ready = m_activated = false;
    m_dead = true;
    for (int section = 1; section <= m_numLightSections; ++section) SetLightSection(section, false);
    RequestDisable();
}

Vector3 Vortex::GetSplinePoint(float t) const {
    return Util::GetSimpleSplinePoint(m_splinePoint0, m_splinePoint1, m_splinePoint2, Clamp01(t));
}

// The distance shrinks evenly with time while the point circles at 400 degrees a second. With a
// timeScale of 2, a radiusScale of 1 and a randomizer of 0, time 1 gives r = 5, an angle of 40
// degrees and a circle of radius 2.5. A randomizer from 0 to 1 sets the starting angle, which
// keeps objects from sharing one path.
Vector3 Vortex::GetSuctionPos(float time, float randomizer, float radiusScale, float timeScale) const {
    const float angle = Repeat(time * kSuctionSpin + randomizer * 360, 360) * kDegToRad;
    const float r = Util::Remap(time, 0, timeScale, kSuctionStart, 0);
    const Vector3 local{r, 0.5f * radiusScale * std::sin(angle) * r, 0.5f * radiusScale * std::cos(angle) * r};
    const Handle<Transform>& point = m_suckPoint ? m_suckPoint : m_transform;
    return point->TransformPoint(local);
}

void Vortex::MoveObjectToSuctionPos(const Handle<RigidBody>& body, float moveSpeed, float time, float randomizer,
                                    float radiusScale, float timeScale) const {
    if (!body) return;
    const Vector3 target = GetSuctionPos(time, randomizer, radiusScale, timeScale);
    const Vector3 toTarget = target - body->GetTransform()->Position();
    const float d = Magnitude(toTarget);
    const Vector3 direction = d > kSamePlace ? toTarget / d : kZero3;
    // Within one unit the speed falls with the distance, so the body settles instead of shooting
    // past: at a moveSpeed of 8, a gap of 0.25 gives a speed of 2.
    body->SetVelocity(direction * (d < 1 ? d * moveSpeed : moveSpeed));
    body->SetAngularVelocity(kZero3);
}

void Vortex::SetLightLevel(int level) {
    m_lightLevel = level;
    for (int section = 1; section <= m_numLightSections; ++section) SetLightSection(section, section <= level);
}

// Section 1 lights index 4 and section 5 index 0. Sections 2 to 4 light a second one as well, at 5
// to 7, so the five sections cover eight lights in all. Indexes outside the list are ignored, so
// fewer lights will do.
void Vortex::SetLightSection(int section, bool on) {
    if (m_lightObjects.empty()) return;
    const auto show = [&](int index) {
        if (index >= 0 && index < std::ssize(m_lightObjects) && m_lightObjects[index]) {
            m_lightObjects[index]->SetActive(on);
        }
    };
    show(m_numLightSections - section);
    if (section >= 2 && section <= 4) show(section + 3);
    static_assert(kLightsInSections == 8);
}

// The fade is carried by the colour, from black to white, while the alpha channel stays at 1.
void Vortex::ApplyAlpha(float alpha) {
    for (const Ref<Tarvo::RendererMaterialAccessor>& accessor : m_renderers) {
        accessor->GetMaterial()->SetColor(kTintColor, Color(alpha, alpha, alpha, 1));
    }
}

// Switches the whole effect object, so everything parented to it goes too.
void Vortex::ShowRenderers(bool show) {
    m_renderersEnabled = show;
    if (m_effectRootTrans) m_effectRootTrans->GetGameObject()->SetActive(show);
}

void Vortex::OnDestroy() {
    for (const Ref<Tarvo::RendererMaterialAccessor>& accessor : m_renderers) accessor->Dispose();
    m_renderers.clear();
}

void Vortex::PlayOn(SoundEffect sfx, const Handle<AudioSource>& source) {
    if (!m_shopDemo && source && App::soundPlayer()) App::soundPlayer()->PlaySoundEffectFromSource(sfx, source);
}

void Vortex::StopOn(const Handle<AudioSource>& source) {
    if (source && App::soundPlayer()) App::soundPlayer()->StopSoundEffect(source);
}

void VortexBubble::Awake() {
    m_transform = GetTransform();
    if (const Handle<Renderer> renderer = GetComponentInChildren<Renderer>()) {
        m_renderer = New<Tarvo::RendererMaterialAccessor>(renderer);
    }
}

void VortexBubble::Start() {
    m_vortex = GameLogic::player() ? GameLogic::player()->vortex() : nullptr;
    m_transform->SetLocalPosition(Random::InsideUnitSphere() * 5.0f);
    // Divided by the shark's scale so that bubbles don't grow with the shark: at a scale of 2 the
    // range is 0.1 to 0.25.
    const float size = Random::Range(0.2f, 0.5f) / App::sharkStats()->sharkScale;
    m_transform->SetLocalScale({size, size, 0.01f});
    m_rotPhase = Random::Value();
    m_movePhase = Random::Value();
    m_rotRate = Random::Range(m_rotRateMin, m_rotRateMax);
    m_moveRate = Random::Range(m_moveRateMin, m_moveRateMax);
}

// Gives a bubble a new angle and new speeds for its next trip, so it doesn't repeat the last one.
void VortexBubble::NewRates() {
    m_rotPhase = Random::Value();
    m_rotRate = Random::Range(m_rotRateMin, m_rotRateMax);
    m_moveRate = Random::Range(m_moveRateMin, m_moveRateMax);
}

void VortexBubble::Update() {
    const Handle<Renderer> renderer = m_renderer ? m_renderer->Renderer() : nullptr;
    const bool underWater = m_transform->Position().y <= GameLogic::WaterHeight;
    if (renderer) renderer->SetEnabled(underWater);
    // Above the water a bubble stops where it is within the effect, and moves on once the effect
    // carries it under again.
    if (!underWater || !m_vortex) return;
    const float dt = Time::Delta();
    // Counting down from 1 makes the bubble travel from the spline's end to its start.
    const Vector3 p = m_vortex->GetSplinePoint(1 - m_movePhase);
    const float turn = 2 * kPi * m_rotPhase;
    // Circles the x axis at 1.4 times the spline's y, so the path narrows or widens with the
    // funnel.
    m_transform->SetLocalPosition({p.x, std::sin(turn) * m_radiusScale * p.y, std::cos(turn) * m_radiusScale * p.y});
    m_rotPhase = Repeat(m_rotPhase + dt * m_rotRate, 1);
    m_movePhase += dt * m_moveRate;
    // New rates are drawn when this first advance completes a trip; a wrap in the second advance
    // below keeps the current ones.
    if (m_movePhase >= 1) {
        m_movePhase -= 1;
        NewRates();
    }
    m_movePhase = Repeat(m_movePhase + dt * m_moveRate, 1);  // so it advances twice a frame
    if (m_renderer) {
        m_renderer->GetMaterial()->SetColor(kTintColor, Color(1, 1, 1, m_fixedAlphaScale * m_vortex->fadeAlpha()));
    }
}

// Overrides the rotation inherited from the effect, so the bubble, flattened along z, keeps facing
// the same way while the funnel turns.
void VortexBubble::LateUpdate() { m_transform->SetRotation(kIdentity); }

void VortexBubble::OnDestroy() {
    if (m_renderer) m_renderer->Dispose();
}
