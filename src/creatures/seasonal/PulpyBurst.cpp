/*
 * Spawns a burst of gibs from a coroutine, one piece a frame, which spreads the spawning over
 * several frames. SpawnPulpyGibs checks the host and the templates, then the particle manager runs
 * the routine. The pieces drift without gravity, and the whole burst shares one fade record.
 */
#include "creatures/seasonal/PulpyBurst.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/ParticleManager.h"
#include "run/spawning/SpawnerManager.h"

namespace {

constexpr int kPieces = 15;
constexpr float kLife = 2;  // seconds
constexpr float kFade = 1;
constexpr float kStartDistance = 0.5f;
constexpr float kSpeedScale = 2;
constexpr float kMostSpin = 150;  // degrees a second
constexpr float kShortestDirection = 0.00001f;

// Both arguments are taken by value because the routine goes on across frames, when the caller's
// own list may have gone.
Routine Burst(Vector3 position, std::vector<Handle<GameObject>> templates) {
    const Ref<AutoDeleter::SharedData> fade = New<AutoDeleter::SharedData>(kLife, kFade);
    for (int index = 0; index < kPieces; ++index) {
        const Vector3 push = Random::InsideUnitSphere();
        // A push of almost no length has no usable direction, so that piece starts at the centre.
        const Vector3 direction = Magnitude(push) > kShortestDirection ? Normalized(push) : kZero3;
        // With 4 templates, index 5 takes template 1; the caller has ruled out an empty list,
        // which would divide by zero.
        const Handle<GameObject>& piece = templates[static_cast<size_t>(index) % templates.size()];
        if (const Handle<GameObject> gib =
                SpawnerManager::Spawn(piece, nullptr, position + direction * kStartDistance, kIdentity)) {
            gib->GetOrAddComponent<AutoDeleter>()->Initialize(fade);
            const Handle<RigidBody> body = gib->GetOrAddComponent<RigidBody>();
            body->SetUseGravity(false);
            body->SetVelocity(push * kSpeedScale);
            body->SetAngularVelocity(Random::OnUnitSphere() * Random::Range(-kMostSpin, kMostSpin) * kDegToRad);
        }
        co_await NextFrame();
    }
}

}  // namespace

void SpawnPulpyGibs(Vector3 position, const std::vector<Handle<GameObject>>& templates) {
    const Handle<ParticleManager>& host = App::particleManager();
    if (!host || templates.empty()) return;
    host->StartRoutine(Burst(position, templates));
}
