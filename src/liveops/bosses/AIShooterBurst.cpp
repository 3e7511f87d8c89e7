/*
 * Update runs a cycle of rest, search and burst, held in m_state. The search fills the slots of
 * m_targets from the front and gives the spare slots an aim point in m_targetsPos; the two lists
 * run in parallel, with one slot for each shot. StartBurst then hands over to the Burst routine,
 * which times the shots against the animation and ends in OnFinishAnimation, where the slots are
 * emptied and the rest begins. The accurate shots call back into ShowScreenText, which shows at
 * most one text a burst.
 */
#include "liveops/bosses/AIShooterBurst.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "creatures/ai/AIAccurateProjectile.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/hazards/Projectile.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(AIShooterBurst::TextToShowOnCollide) {
    FIELD(text);
    FIELD(percentage);
}

REGISTER(AIShooterBurst) {
    FIELD(m_shotBy);
    FIELD(m_numShoots);
    FIELD(m_burstCoolDownTime);
    FIELD(m_findingRadius);
    FIELD(m_projectilePrefab);
    FIELD(m_projectileSpawnPoint);
    FIELD(m_projectileSpeed);
    FIELD(m_projectileSpawnByPlayer);
    FIELD(m_projectileDamage);
    FIELD(m_animTimeToShoot);
    FIELD(m_animTimeToFinish);
    FIELD(m_scale);
    FIELD(m_textToShowOnCollide);
}

namespace {

constexpr float kBurstBlendTime = 0.05f;
constexpr float kFanDegrees = 90;       // the spare shots spread over a quarter circle...
constexpr float kFanLeadDegrees = 45;   // ...that starts this far before the first target's direction
constexpr float kBurstTextRise = 0.5f;  // units a second
constexpr int kLeastDraw = 1;
constexpr int kMostDraw = 99;

}  // namespace

void AIShooterBurst::Awake() {
    // The gun sits below the baby, so its partners are looked up through the parents.
    m_baby = GetComponentInParent<BabyShark>();
    m_animControl = GetComponentInParent<AnimControl>();
    m_rigidBody = GetComponentInParent<RigidBody>();
}

void AIShooterBurst::OnEnable() {
    // The two adjustments below change the fields in place, so a second pass would compound them:
    // a radius of 50 at scale 2 becomes 100, and would become 200 when enabled again.
    if (m_prepared) return;
    m_prepared = true;
    m_findingRadius *= GetTransform()->LocalScale().x;
    // Burst waits for the two times one after the other, so the second must count from the shot:
    // 1.14 less 0.18 leaves 0.96 seconds.
    m_animTimeToFinish -= m_animTimeToShoot;
    // A negative count is raised to 0 first, since casting it to size_t would ask for a huge list.
    const auto slots = static_cast<size_t>(std::max(m_numShoots, 0));
    m_targets.assign(slots, nullptr);
    m_targetsPos.assign(slots, kZero3);
}

void AIShooterBurst::Update() {
    if (App::paused()) return;
    switch (m_state) {
        case State::CoolDown:
            m_currentTime += Time::Delta();
            if (m_currentTime < m_burstCoolDownTime) return;
            m_currentTime = 0;
            m_state = State::FindingTarget;
            return;
        case State::FindingTarget: return FindTargets();
        case State::Shooting: return StartBurst();
    }
}

void AIShooterBurst::FindTargets() {
    // The search is tried again on each unpaused frame until the baby may shoot and at least one
    // target turns up; the rest isn't repeated in between.
    if (!m_baby || !m_baby->CanShoot()) return;
    m_targetsCount = 0;
    FindBestTarget();
    if (m_targetsCount < 1) return;
    m_state = State::Shooting;
    if (m_targetsCount < m_numShoots) SetupShootsWithoutTarget();
}

void AIShooterBurst::FindBestTarget() {
    const float reach = m_findingRadius / 2;
    // The sphere has half the radius and its centre lies that far ahead, so it begins at the gun
    // and covers only what is in front. A radius of 50 puts the centre 25 units ahead and reaches
    // from 0 to 50.
    const Vector3 centre = GetTransform()->Position() + Normalized(GetTransform()->Right()) * reach;
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(centre, reach, GameLogic::layerBitsEdible);
    if (overlap.CollidersCount() == 0) return;
    std::vector<Handle<Collider>> found;
    for (const Handle<Collider>& collider : overlap.GetColliders()) found.push_back(collider);
    if (m_shotBy == ShotBy::EnemyDangerPriority) return FillByDanger(found);
    FillByDistance(found);
}

void AIShooterBurst::FillByDanger(const std::vector<Handle<Collider>>& found) {
    std::vector<Handle<Edible>> edibles;
    for (const Handle<Collider>& collider : found) edibles.push_back(collider->GetComponentInParent<Edible>());
    std::ranges::stable_sort(edibles, [](const Handle<Edible>& a, const Handle<Edible>& b) {
        return a && b && TypeAttributes::GetTypeDanger(a->TypeID()) < TypeAttributes::GetTypeDanger(b->TypeID());
    });
    for (const Handle<Edible>& edible : edibles) {
        if (m_targetsCount >= m_numShoots) return;
        // One creature can be found through several colliders, and the slot check keeps it from
        // taking more than one shot.
        if (!m_baby->CanShootThis(edible) || IsInASlot(edible->GetGameObject())) continue;
        // Slots fill without gaps, so the count is also the index of the next free slot.
        m_targets[static_cast<size_t>(m_targetsCount++)] = edible->GetGameObject();
    }
}

void AIShooterBurst::FillByDistance(const std::vector<Handle<Collider>>& found) {
    const Vector3 gun = GetTransform()->Position();
    // Each pass picks the nearest creature that has no slot yet: those at 10, 20 and 30 units land
    // in slots 0, 1 and 2. A pass that finds nothing leaves its slot empty, and the later ones
    // then find nothing either, so the filled slots stay at the front.
    for (size_t slot = 0; slot < m_targets.size(); ++slot) {
        Handle<GameObject> best;
        float bestDistance = kInfinity;
        for (const Handle<Collider>& collider : found) {
            const Handle<Transform> root = Util::GetRootPrefab(collider->GetTransform());
            const float distance = SqrMagnitude(root->Position() - gun);
            // The cheap distance test comes first and spares the component lookup for creatures
            // that can't win.
            if (distance >= bestDistance) continue;
            const Handle<Edible> edible = root->GetComponent<Edible>();
            if (!edible || !m_baby->CanShootThis(edible) || IsInASlot(root->GetGameObject())) continue;
            best = root->GetGameObject();
            bestDistance = distance;
        }
        m_targets[slot] = best;
        if (best) ++m_targetsCount;
    }
}

bool AIShooterBurst::IsInASlot(const Handle<GameObject>& object) const {
    return std::ranges::any_of(m_targets, [&](const Handle<GameObject>& slot) { return slot && slot == object; });
}

void AIShooterBurst::SetupShootsWithoutTarget() {
    if (m_targets.empty() || !m_targets[0]) return;
    const Vector3 gun = GetTransform()->Position();
    const Vector3 first = m_targets[0]->GetTransform()->Position() - gun;
    const float theta = std::atan2(first.y, first.x);
    // With three shots and one target, slot 1 aims 15 degrees before the target's direction (-45 +
    // 1 * 30) and slot 2 aims 15 degrees past it (-45 + 2 * 30). These points are fixed during the
    // search, while real targets are followed until the shot leaves.
    for (int slot = m_targetsCount; slot < m_numShoots; ++slot) {
        const float angle =
            theta + (-kFanLeadDegrees + static_cast<float>(slot) * (kFanDegrees / m_numShoots)) * kDegToRad;
        m_targetsPos[static_cast<size_t>(slot)] = gun + Vector3(std::cos(angle), std::sin(angle), 0) * m_findingRadius;
        m_targetsPos[static_cast<size_t>(slot)].z = 0;
    }
}

void AIShooterBurst::StartBurst() {
    // Update calls this on each frame of the Shooting state, and the flag keeps it from starting a
    // second routine during the animation.
    if (m_isShooting) return;
    // If the first target is gone before the animation starts, the burst is dropped and the gun
    // goes back to a full rest.
    if (m_targets.empty() || !m_targets[0]) return OnFinishAnimation();
    if (m_animControl) m_animControl->PlayShoot(kBurstBlendTime);
    m_currentTime = 0;
    m_isShooting = true;
    StartRoutine(Burst());
}

Routine AIShooterBurst::Burst() {
    co_await Seconds(m_animTimeToShoot);
    OnShoot();
    co_await Seconds(m_animTimeToFinish);
    OnFinishAnimation();
}

float AIShooterBurst::ShotScale() const { return m_scale == 0 ? GetTransform()->LocalScale().x : m_scale; }

void AIShooterBurst::OnShoot() {
    // Each burst allows one text again, however many of its shots report a kill.
    m_allowShowText = true;
    const Vector3 gun = GetTransform()->Position();
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    for (size_t slot = 0; slot < m_targets.size(); ++slot) {
        const Handle<GameObject>& target = m_targets[slot];
        const Vector3 aim = target ? target->GetTransform()->Position() : m_targetsPos[slot];
        const float angle = std::atan2(aim.y - gun.y, aim.x - gun.x) * kRadToDeg;
        const Vector3 from = m_projectileSpawnPoint ? m_projectileSpawnPoint->Position() : gun;
        // The shot is put on the z = 0 plane and turned about z toward its aim, wherever the spawn
        // point lies in depth.
        const Handle<GameObject> shot =
            SpawnerManager::Spawn(m_projectilePrefab, nullptr, {from.x, from.y, 0}, Euler(0, 0, angle), ShotScale());
        // A failed spawn costs only its own slot; the remaining shots still leave.
        if (!shot) continue;
        if (const Handle<Collider> collider = shot->GetComponent<Collider>(); collider && shark) {
            // The shots start close to the player's shark and must pass through it.
            if (shark->CachedCollider()) collider->IgnoreCollision(shark->CachedCollider());
        }
        if (const Handle<AIAccurateProjectile> accurate = shot->GetComponent<AIAccurateProjectile>()) {
            if (target) {
                // An accurate shot gets the target's transform when there is one, and a fixed
                // point when its slot is a spare.
                accurate->Init(gun, target->GetTransform(), m_projectileDamage, m_projectileSpawnByPlayer);
            } else {
                accurate->Init(gun, aim, m_projectileDamage, m_projectileSpawnByPlayer);
            }
            accurate->OnShowText = {this, &AIShooterBurst::ShowScreenText};
        } else if (const Handle<Projectile> projectile = shot->GetComponent<Projectile>(); projectile && m_rigidBody) {
            projectile->Init(Normalized(GetTransform()->Right()) * m_projectileSpeed + m_rigidBody->Velocity(),
                             m_projectileDamage, m_projectileSpawnByPlayer);
        }
    }
}

void AIShooterBurst::OnFinishAnimation() {
    m_isShooting = false;
    m_currentTime = 0;
    m_state = State::CoolDown;
    if (m_animControl) m_animControl->PlaySwim(0);
    // Emptied slots matter for the next search, because IsInASlot would otherwise turn away
    // creatures picked in this burst.
    std::ranges::fill(m_targets, nullptr);
}

void AIShooterBurst::ShowScreenText(Vector3 position) {
    // The permission is spent by the first call, even when the draw below ends up showing nothing.
    if (!std::exchange(m_allowShowText, false) || m_textToShowOnCollide.empty()) return;
    const int draw = Random::Range(kLeastDraw, kMostDraw + 1);
    int sum = 0;
    for (const TextToShowOnCollide& entry : m_textToShowOnCollide) {
        // The weights are added up until they reach the draw. With weights 30 and 50, a draw of 20
        // picks the first text, 60 picks the second, and 90 passes both and shows none.
        sum += entry.percentage;
        if (sum < draw) continue;
        const std::string text = entry.text.empty() ? "" : Localization::instance()->Get(entry.text);
        const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
        if (text.empty() || !messages) return;
        return messages->ShowMessage(ScreenMessage::EPresetStyle::Floating, text, messages->m_defaultColor,
                                     messages->m_defaultMaterial, kUp * kBurstTextRise, position);
    }
}
