/*
 * Runs the stream of fish that passes the screen in hyperspace. Awake derives the range of speeds,
 * and an unpaused Update then adds at most one fish before it removes those behind the left edge.
 * m_fishes links the steps: its size limits the stream, and a handle in it turns empty once its
 * fish is destroyed. Outside hyperspace the list is emptied instead.
 */
#include "run/areas/FishCannon.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/Hyperspace.h"
#include "creatures/ai/MovementControl.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/FastBounds2D.h"
#include "run/spawning/Variant.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/SharkType.h"

namespace {
constexpr float kSlowestShare = 0.25f;  // of the sea serpent's slowest speed
constexpr float kFastestShare = 0.5f;
}  // namespace

REGISTER(FishCannon::Fish) {
    FIELD(m_fishPrefab);
    FIELD(m_chance);
}

REGISTER(FishCannon) {
    FIELD(m_fishTypes);
    FIELD(m_maxFishes);
}

void FishCannon::Awake() {
    const Ref<SharkStats>& stats = App::sharkStats();
    // Without stats both bounds stay 0 and new fish get no speed. A slowest speed of 20 gives a
    // range of 5 to 10.
    const float slowest = stats ? stats->GetStats(SharkType::devada)->speedMin() : 0;
    m_speedMin = kSlowestShare * slowest;
    m_speedMax = kFastestShare * slowest;
}

void FishCannon::Update() {
    if (App::paused()) return;
    if (!IsInHyperspace()) {
        ForgetStream();
        return;
    }
    // A full stream skips the attempt but still drops fish. A failed draw leaves the dropping to a
    // later frame.
    if (static_cast<int>(m_fishes.size()) < m_maxFishes && !TrySpawn()) return;
    DropBehind();
}

bool FishCannon::TrySpawn() {
    if (m_fishTypes.empty() || !GameLogic::gameCamera()) return true;
    const FastBounds2D& screen = GameLogic::gameCamera()->ScreenWorldBounds();
    // On a screen from y -10 to 10 the fish appear between -7.5 and 7.5.
    const float height = Random::Range(screen.y0 + kHeightMargin, screen.y1 - kHeightMargin);
    const Fish& kind = m_fishTypes[Random::Range(0, static_cast<int>(m_fishTypes.size()))];
    if (Random::Value() > kind.m_chance) return false;
    Spawn(kind, height);
    return true;
}

void FishCannon::Spawn(const Fish& kind, float height) {
    const FastBounds2D& screen = GameLogic::gameCamera()->ScreenWorldBounds();
    const Handle<GameObject> fish = Instantiate(kind.m_fishPrefab, {screen.x1 + kSpawnAhead, height, 0}, kIdentity);
    m_fishes.push_back(fish);
    // The fish starts off screen and has to swim in on its body's velocity, so this flag must be
    // off from the start.
    if (const Handle<MovementControl> movement = fish->GetComponent<MovementControl>()) {
        movement->m_noPhysicsOffScreen = false;
    }
    if (const Handle<Variant> variant = fish->GetComponentInChildren<Variant>()) variant->InitHyperSpace();
    if (const Handle<RigidBody> body = fish->GetComponent<RigidBody>()) {
        body->SetVelocity({Random::Range(m_speedMin, m_speedMax), 0, 0});
    }
    if (fish->Name().find("Clown") != std::string::npos) {
        fish->GetTransform()->SetLocalScale({kClownScale, kClownScale, kClownScale});
    }
}

// A fish behind the screen goes at once; its empty entry is dropped on the next frame.
void FishCannon::DropBehind() {
    // Empty handles have to go first, because the loop below uses each entry unchecked.
    std::erase_if(m_fishes, [](const Handle<GameObject>& fish) { return !fish; });
    const float left = GameLogic::gameCamera() ? GameLogic::gameCamera()->ScreenWorldBounds().x0 : 0;
    for (const Handle<GameObject>& fish : m_fishes) {
        if (fish->GetTransform()->Position().x < left) DestroyImmediate(fish);
    }
}

// Leaving hyperspace forgets the stream; the fish still on screen swim on by themselves.
void FishCannon::ForgetStream() {
    if (m_fishes.empty()) return;
    const float left = GameLogic::gameCamera() ? GameLogic::gameCamera()->ScreenWorldBounds().x0 : 0;
    for (const Handle<GameObject>& fish : m_fishes) {
        // Nothing has removed the empty handles here, hence the check on each fish.
        if (fish && fish->GetTransform()->Position().x < left) DestroyImmediate(fish);
    }
    m_fishes.clear();
}
