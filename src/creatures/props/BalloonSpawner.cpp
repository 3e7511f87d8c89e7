/*
 * Keeps a bunch of balloons above the player and replaces those that are destroyed. SpawnBallon
 * adds to m_balloons, LateUpdate places each entry around the shark, and OnBallonDestroyed removes
 * one and schedules its successor. When the player dies the bunch is let go and waiting spawns are
 * cancelled; OnPlayerRevive fills it up again. The transition methods shrink the balloons and
 * bring them back without touching the list.
 */
#include "creatures/props/BalloonSpawner.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Geometry.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/TriggerKillEnemies.h"

REGISTER(BalloonSpawner) {
    FIELD(m_maxBallons);
    FIELD(m_timeToSpawn);
    FIELD(m_balloonPrefab);
    FIELD(m_sharkHeight);
    MESSAGE(SpawnBallon);
}

namespace {

constexpr float kCameraZoom = 1.025f;
constexpr float kSpawnHeight = 2;
constexpr float kStringWidth = 0.1f;
constexpr float kFirstLift = 0.01f;  // of the shark's size
constexpr float kTiltAtFullSpeed = 25;
constexpr float kTiltStep = 1;  // degrees a frame
constexpr float kVanishedScale = 0.00001f;
/// The places of the first balloons in the bunch, in half sizes of a balloon.
constexpr Vector3 kBunch[] = {{0, 1.3f, 0}, {0, -1.3f, 0}, {1.1f, 0, 0}, {-1.1f, 0, 0}};

}  // namespace

void BalloonSpawner::Start() {
    // The other methods use the player without asking, so the component switches itself off when
    // there is none.
    if (!GameLogic::player()) return SetEnabled(false);
    OnPlayerRevive();
    if (GameLogic::player()->CameraZoom() <= 1) GameLogic::player()->SetCameraZoom(kCameraZoom);
}

void BalloonSpawner::OnPlayerRevive() {
    while (std::ssize(m_balloons) < m_maxBallons) SpawnBallon();
}

void BalloonSpawner::SpawnBallon() {
    const Handle<Transform> transform =
        Instantiate(m_balloonPrefab, GetTransform()->Position() + kUp * kSpawnHeight, kIdentity)->GetTransform();
    // A prefab without this point has its string tied to the balloon's own origin.
    const Handle<Transform> knot = transform->FindDescendant("RopePoint");
    const Balloon balloon{transform, knot ? knot : transform, transform->GetComponent<LineRenderer>(),
                          transform->GetComponentInChildren<MeshRenderer>()};
    if (balloon.line) {
        balloon.line->startWidth = balloon.line->endWidth = kStringWidth;
        balloon.line->positions = {balloon.ropePoint->Position(), GameLogic::player()->position()};
    }
    if (const auto trigger = transform->GetComponent<TriggerKillEnemies>())
        trigger->m_callback = {this, &BalloonSpawner::OnBallonDestroyed};
    // Only a starting place: LateUpdate moves the balloon to its spot in the bunch while the
    // player lives.
    transform->SetLocalPosition(GameLogic::player()->GetTransform()->Up() * kFirstLift * App::sharkStats()->sharkSize);
    m_balloons.push_back(balloon);
}

void BalloonSpawner::OnBallonDestroyed(Handle<GameObject> object) {
    // An object that is not in the list schedules nothing. That also holds for balloons already
    // released by DropBalloons, which empties the list first.
    if (std::erase_if(m_balloons,
                      [&](const Balloon& balloon) { return balloon.transform == object->GetTransform(); }) == 0)
        return;
    CallLater({this, &BalloonSpawner::SpawnBallon}, m_timeToSpawn);
    m_isInvoking = true;
}

void BalloonSpawner::LateUpdate() {
    if (GameLogic::player()->isDead()) return DropBalloons();
    for (size_t index = 0; index < m_balloons.size(); ++index) Place(m_balloons[index], index);
}

void BalloonSpawner::DropBalloons() {
    // Empties the member before the loop, so the triggers are called while m_balloons is no longer
    // being walked. Later frames with a dead player find nothing to do.
    for (const Balloon& balloon : std::exchange(m_balloons, {})) {
        if (const auto trigger = balloon.transform->GetComponent<TriggerKillEnemies>())
            trigger->OnPlayerDead(balloon.ropePoint->Position());
    }
    // A spawn still waiting would otherwise add a balloon to a dead player.
    if (std::exchange(m_isInvoking, false)) CancelCalls();
}

void BalloonSpawner::Place(const Balloon& balloon, size_t index) const {
    const Tarvo::Player& shark = *GameLogic::player();
    // Offsets scale with the balloon's size: with extents of 0.5 the first sits 0.65 above the
    // centre. Balloons beyond the fourth all share the centre.
    const Vector3 spread = index < std::size(kBunch) ? kBunch[index] * balloon.renderer->WorldBounds().extents : kZero3;
    // Facing right at full speed gives 25 degrees, at half speed 12.5, and facing left turns the
    // sign.
    const float tilt = Magnitude(shark.velocity()) * kTiltAtFullSpeed / App::sharkStats()->sharkSpeed *
                       shark.GetTransform()->Right().x;
    const Quaternion rotation =
        RotateTowards(balloon.transform->Rotation(), Euler(0, 0, Clamp(tilt, -90, 90)), kTiltStep);
    balloon.transform->SetPositionAndRotation(shark.position() + kUp + spread, rotation);
    // Has to follow the move above, since the rope point travels with the balloon.
    if (balloon.line) balloon.line->positions = {balloon.ropePoint->Position(), shark.position()};
}

void BalloonSpawner::BeginTransition() {
    for (const Balloon& balloon : m_balloons)
        Tweens::Scale(balloon.transform, kVanishedScale, 1)->SetEase(Ease::Linear);
}

void BalloonSpawner::EndTransition() {
    for (const Balloon& balloon : m_balloons) {
        // A tween still running would go on shrinking the balloon after the reset, so it is
        // stopped first.
        Tweens::Kill(balloon.transform);
        balloon.transform->SetLocalScale(kOne3);
    }
}
