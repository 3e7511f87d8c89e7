/*
 * Throws coins, event points and gems out of a position to show a reward. Coins and event points
 * come from two fixed rings of objects, filled with inactive instances in Awake, and one running
 * index picks the next slot in either ring. A slot is taken again when its turn comes, whether or
 * not its last throw is over. Gems are not pooled: each one is a new instance.
 */
#include "run/eating/CoinsDealer.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/eating/CoinPrize.h"
#include "run/kills/KillFeedback.h"
#include "run/state/GameCamera.h"

namespace {

constexpr float kMaxTilt = 15;  // degrees
constexpr float kMinPush = 600;
constexpr float kMaxPush = 750;

/// Fans out sideways, and always upwards.
Vector3 RandomPush() {
    const Vector2 point = Random::InsideUnitCircle();
    const float strength = Random::Range(kMinPush, kMaxPush);
    // With the weakest push of 600 the lift is still at least 300, because the vertical share
    // never drops below 0.5. The sideways push stays within 375 either way, half of 750.
    return {strength * 0.5f * point.x, strength * std::max(std::abs(point.y), 0.5f), Random::Range(-1.0f, 1.0f)};
}

}  // namespace

REGISTER(CoinsDealer) {}

Handle<CoinsDealer> CoinsDealer::Instance() {
    if (!instance) instance = GameObject::Create("CoinDealer")->AddComponent<CoinsDealer>();
    return instance;
}

void CoinsDealer::Awake() {
    CoinPrefab = Resources::Load<CoinPrize>("GoldCoin");
    DiamondPrefab = Resources::Load<GameObject>("PF_Gem");
    TrashPrefab = Resources::Load<CoinPrize>(GameEventsManagersController::Instance()->GetEventPointPrefabName());
    Fill(mCoinsPool, CoinPrefab);
    Fill(mTrashPool, TrashPrefab);
}

void CoinsDealer::Fill(Ring& ring, const Handle<CoinPrize>& prefab) {
    for (Handle<CoinPrize>& slot : ring) {
        // Without a prefab the slot stays empty, and InstantiateCoins tries again when it reaches
        // that slot.
        slot = SpawnCoin(prefab, kZero3);
        if (slot) slot->GetGameObject()->SetActive(false);
    }
}

Handle<CoinPrize> CoinsDealer::SpawnCoin(const Handle<CoinPrize>& prefab, const Vector3& pos) {
    if (!prefab) return nullptr;
    const auto tilt = [] { return Random::Range(-kMaxTilt, kMaxTilt); };
    return Instantiate(prefab, pos, Euler(Vector3{tilt(), tilt(), tilt()}));
}

void CoinsDealer::InstantiateCoins(const Vector3& pos, int amount, bool isTrash) {
    Ring& ring = isTrash ? mTrashPool : mCoinsPool;
    // The cap of 20 is below the ring size of 25, so one call never takes the same slot twice. An
    // amount of 30 throws 20, and zero or less throws none.
    for (int i = 0; i < std::min(amount, MAX_COINS_PER_SHOOT); ++i) {
        mLastIndex = (mLastIndex + 1) % COINS_POOL_SIZE;
        Handle<CoinPrize>& coin = ring[mLastIndex];
        if (!coin) coin = SpawnCoin(isTrash ? TrashPrefab : CoinPrefab, pos);
        if (!coin) return;
        Tarvo::TarvoUtilities::PurposefullySetActiveRecursively(coin->GetGameObject(), true);
        coin->GetTransform()->SetPosition(pos);
        coin->rigidbody->AddForce(RandomPush());
    }
}

void CoinsDealer::InstantiateDiamonds(const Vector3& pos, int amount) {
    if (!DiamondPrefab) return;
    for (int i = 0; i < amount; ++i) {
        Instantiate(DiamondPrefab, pos, kIdentity);
        // Played at the camera, once for each gem.
        KillFeedback::PlayAt(SoundEffect::sfx_GemFound, GameCamera::position);
    }
}
