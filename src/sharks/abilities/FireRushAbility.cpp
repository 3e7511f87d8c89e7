/*
 * Runs an endless routine that wakes at a fixed rate and either drops a meteor or, while idle,
 * draws the slant for the next shower. Start picks the pool and launches the routine; IsRushing
 * decides at every tick which of the two happens. The drawn range in m_fallXMin and m_fallXMax is
 * what links idle ticks to the meteors that follow.
 */
#include "sharks/abilities/FireRushAbility.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "run/areas/Meteor.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/Poolers.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kDeepestViewTop = 10;  // below the surface, no meteor falls
constexpr float kSpread = 1.2f;        // screen widths either way
constexpr float kRangeMin = 10;
constexpr float kRangeMax = 20;
constexpr float kRangeWidth = 20;
constexpr float kTorque = 100;

}  // namespace

REGISTER(FireRushAbility) {
    OPTIONAL_FIELD(m_meteorPooler);
    FIELD(m_meteorsPerSecond);
    FIELD(m_damageToPlayer);
    FIELD(m_isMeteoriteZone);
    FIELD(m_throwMeteorites);
}

void FireRushAbility::Start() {
    if (const auto pools = Poolers::Instance()) {
        m_meteorPooler = m_damageToPlayer ? pools->VolcanoMeteorPooler() : pools->MeteorPooler();
    }
    StartRoutine(Rush());
}

bool FireRushAbility::IsRushing() const {
    if (m_isMeteoriteZone) return m_throwMeteorites;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && player->IsGoldRush;
}

Routine FireRushAbility::Rush() {
    // Worked out once, so a later change of m_meteorsPerSecond has no effect on a running routine.
    // The rate must be above zero; 3 gives a tick every third of a second.
    const Wait tick = Seconds(1 / m_meteorsPerSecond);
    while (true) {
        co_await tick;
        if (IsRushing()) {
            SpawnMeteor();
            continue;
        }
        // Only an idle tick looks at this, so a disabled component finishes its shower before the
        // routine ends.
        if (!Enabled()) co_return;
        // Drawing only between showers gives one shower a common slant. A shower that begins
        // before any idle tick uses the range the fields start with.
        DrawFallRange();
    }
}

void FireRushAbility::DrawFallRange() {
    m_fallXMin = Random::Range(kRangeMin, kRangeMax);
    m_fallXMax = m_fallXMin + kRangeWidth;
    // Half the showers lean the other way: a start of 12 gives 12 to 32, or -12 to -32 when
    // mirrored.
    if (Random::Value() < 0.5f) {
        m_fallXMin = -m_fallXMin;
        m_fallXMax = -m_fallXMax;
    }
}

void FireRushAbility::SpawnMeteor() {
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (!camera || !m_meteorPooler) return;
    const FastBounds2D& view = camera->ScreenWorldBounds();
    const Vector3 centre = view.GetCentre();
    const float top = centre.y + view.h() / 2;
    // With the surface at 0, a view whose top is at -11 gets no meteor, while one at -9 does.
    if (top < GameLogic::WaterHeight - kDeepestViewTop) return;
    // The spread is measured from the centre, so a view 50 wide gives up to 60 either way, well
    // past the visible edge at 25. Meteors that drift sideways can thus enter from outside.
    const float x = centre.x + Random::Range(-kSpread * view.w(), kSpread * view.w());
    // One number serves as both tilt and sideways speed, so a meteor that drifts faster also leans
    // further.
    const float s = Random::Range(m_fallXMin, m_fallXMax);
    const auto item = m_meteorPooler->SpawnObject({x, top, 0}, Euler(s, kTilt, 0));
    if (!item) return;
    if (const auto meteor = item->GetComponent<Tarvo::Meteor>()) meteor->SetPooler(m_meteorPooler);
    // A meteor comes back from the pool as large as it left: it is scaled from its size as made, never grown again.
    const Handle<Transform> pose = item->GetTransform();
    const Handle<GameObject>& made = m_meteorPooler->m_pooledPrefab;
    const Vector3 size = made ? made->GetTransform()->LocalScale() : pose->LocalScale();
    pose->SetLocalScale(size * static_cast<float>(Random::Range(2, 4)));
    if (const auto body = item->GetComponent<RigidBody>()) {
        body->AddRelativeTorque(kTorque * EulerAngles(Random::Rotation()));
        body->SetVelocity({s, -kFallSpeed, 0});
    }
}
